// The printing module: the printer dialog and the printing, with the
// toolkit's printing library they need. The program loads it only when the
// user prints, so that starting the program neither loads nor binds that
// library.
#include "billprinter.h"
#include "billprinting.h"
#include "cupsprintsystem.h"
#include "printsetup.h"

#include <QtGlobal>

namespace {

// Asked on the threads that hand jobs over, which a server that hangs can
// keep past the printer's end: it lives as long as the module.
tarivo::CupsPrintSystem cupsPrintSystem;

class DialogBillPrinter final : public tarivo::BillPrinter {
public:
    explicit DialogBillPrinter(tarivo::UserNotifier &notifier) : m_printer(m_setup, cupsPrintSystem, notifier) {}
    void print(QWidget &window, const QString &documentName) override { m_printer.print(window, documentName); }

private:
    tarivo::DialogPrintSetup m_setup;
    tarivo::SetupBillPrinter m_printer;
};

} // namespace

extern "C" Q_DECL_EXPORT tarivo::BillPrinter *TARIVO_BILL_PRINTER_FACTORY(tarivo::UserNotifier &notifier)
{
    return new DialogBillPrinter(notifier);
}
