#pragma once

class QPrintDialog;
class QPrinter;
class QWidget;

namespace tarivo {

// The printer dialog waits for the user, so the bill asks for its printer through this
// interface and tests answer without a dialog ever waiting on the screen.
class PrintSetup {
public:
    virtual ~PrintSetup();
    // Lets the user pick the printer and the number of copies into `printer`.
    // False when the user cancels; the printer must then not be used.
    virtual bool choose(QPrinter &printer, QWidget *parent) = 0;
};

// Offers in the printer dialog what a one-page bill can use, and holds up
// only the window it belongs to.
void setUpPrintDialog(QPrintDialog &dialog);

// Gives the printer dialog's output file the document's name, as the toolkit
// does by itself on X11 only: elsewhere it offers the bare folder. Leaves the
// printer that the dialog preselects as it was. Call before making the dialog.
void suggestOutputFile(QPrinter &printer);

// The system's printer dialog, modal to the bill window alone. On a machine
// without printers it still offers printing into a PDF file.
class DialogPrintSetup final : public PrintSetup {
public:
    bool choose(QPrinter &printer, QWidget *parent) override;
};

} // namespace tarivo
