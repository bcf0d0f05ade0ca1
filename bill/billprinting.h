#pragma once

#include "billprinter.h"

class QPrinter;
class QWidget;

namespace tarivo {

class PrintSetup;

// How many times the page is sent to the printer for the copy count the user
// chose. A printer that makes the copies itself gets the page once; otherwise
// it is sent once per copy. Nothing is printed for a count below one or one
// beyond a 16-bit count.
int printPassCount(bool printerMakesCopies, int copyCount);

// Prints the window's client area as it is shown, at its physical size from
// the top-left corner of the page, one page per pass. Hidden children are not
// printed. A failure stops the printing quietly; pages already made stay.
void printClientArea(QWidget &window, QPrinter &printer);

// Prints on the printer that `setup` chooses, at high resolution; nothing
// when the user cancels. `setup` must outlive it.
class SetupBillPrinter final : public BillPrinter {
public:
    explicit SetupBillPrinter(PrintSetup &setup) : m_setup(setup) {}
    void print(QWidget &window) override;

private:
    PrintSetup &m_setup;
};

} // namespace tarivo
