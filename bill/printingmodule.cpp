// The printing module: the printer dialog and the printing, with the
// toolkit's printing library they need. The program loads it only when the
// user prints, so that starting the program neither loads nor binds that
// library.
#include "billprinter.h"
#include "billprinting.h"
#include "printsetup.h"

#include <QtGlobal>

namespace {

class DialogBillPrinter final : public tarivo::BillPrinter {
public:
    void print(QWidget &window) override { m_printer.print(window); }

private:
    tarivo::DialogPrintSetup m_setup;
    tarivo::SetupBillPrinter m_printer{m_setup};
};

} // namespace

extern "C" Q_DECL_EXPORT tarivo::BillPrinter *TARIVO_BILL_PRINTER_FACTORY()
{
    return new DialogBillPrinter;
}
