#pragma once

#include "billprinter.h"
#include "printfailure.h"

class QPrinter;
class QWidget;

namespace tarivo {

class PrintSetup;
class PrintSystem;
class UserNotifier;

// How many times the page is sent to the printer for the copy count the user
// chose. A printer that makes the copies itself gets the page once; otherwise
// it is sent once per copy. Nothing is printed for a count below one or one
// beyond a 16-bit count.
int printPassCount(bool printerMakesCopies, int copyCount);

// Prints the window's client area as it is shown, at its physical size from
// the top-left corner of the page, one page per pass. Hidden children are not
// printed. A failure stops the printing; pages already made stay, and the
// outcome tells from which copy on nothing came out.
PrintOutcome printClientArea(QWidget &window, QPrinter &printer);

// Prints on the printer that `setup` chooses, at high resolution, as a job
// named `documentName`; nothing when the user cancels. A print that fails is
// reported through `notifier`, with the print system's reason when it gives
// one. All three must outlive it.
class SetupBillPrinter final : public BillPrinter {
public:
    SetupBillPrinter(PrintSetup &setup, PrintSystem &system, UserNotifier &notifier)
        : m_setup(setup), m_system(system), m_notifier(notifier)
    {
    }
    void print(QWidget &window, const QString &documentName) override;

private:
    PrintSetup &m_setup;
    PrintSystem &m_system;
    UserNotifier &m_notifier;
};

} // namespace tarivo
