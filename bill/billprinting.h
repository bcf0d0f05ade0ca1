#pragma once

#include "billprinter.h"
#include "printfailure.h"

#include <QObject>
#include <QPicture>
#include <QPointF>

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

// A window's client area as it is shown, recorded as drawing commands, and
// the scale that brings it from the screen's resolution to the layout's.
// Hidden children are not recorded.
struct RecordedPage {
    QPicture picture;
    QPointF scale;
};
RecordedPage recordClientArea(QWidget &window);

// Prints the page at its physical size from the top-left corner of the
// paper, one page per pass, and ends the painting, which finishes the file
// or hands the job to the print system. A failure stops the printing; pages
// already made stay, and the outcome tells from which copy on nothing came
// out.
PrintOutcome printPage(const RecordedPage &page, QPrinter &printer);

// Prints on the printer that `setup` chooses, at high resolution, as a job
// named `documentName`; nothing when the user cancels. The job is handed over
// off the window's thread (PrintHandOver), so print() returns before its
// outcome; a print that fails is reported through `notifier`, with the print
// system's reason when it gives one. All three must outlive it; `system` must
// outlive any hand-over it answers for.
class SetupBillPrinter final : public BillPrinter {
public:
    SetupBillPrinter(PrintSetup &setup, PrintSystem &system, UserNotifier &notifier);
    ~SetupBillPrinter() override;
    void print(QWidget &window, const QString &documentName) override;

    // Whether a job is still being handed over, its outcome not yet told.
    bool isHandingOver() const;

private:
    PrintSetup &m_setup;
    PrintSystem &m_system;
    UserNotifier &m_notifier;
    // The hand-overs in progress; those it outlives go with it, untold.
    QObject m_handOvers;
};

} // namespace tarivo
