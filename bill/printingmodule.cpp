// The printing module: the printer dialog and the printing, with the
// toolkit's printing library they need. The program loads it only when the
// user prints, so that starting the program neither loads nor binds that
// library.
#include "billprinter.h"
#include "billprinting.h"
#include "cupsprintsystem.h"
#include "printsetup.h"

#include <QObject>

namespace tarivo {

namespace {

DialogPrintSetup dialogPrintSetup;
// Asked on the threads that hand jobs over, which a server that hangs can
// keep past the printer's end: it lives as long as the module.
CupsPrintSystem cupsPrintSystem;

} // namespace

class PrintingModule final : public QObject, public BillPrinterFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARIVO_BILL_PRINTER_FACTORY_IID)
    Q_INTERFACES(tarivo::BillPrinterFactory)

public:
    BillPrinter *createPrinter(UserNotifier &notifier) override
    {
        return new SetupBillPrinter(dialogPrintSetup, cupsPrintSystem, notifier);
    }
};

} // namespace tarivo

#include "printingmodule.moc"
