#pragma once

class QWidget;

namespace tarivo {

// Prints the bill when the user asks for it: picks a printer, then prints the
// window's client area on it. The program's printer lives in a module of its
// own, loaded at the first print; tests give their own.
class BillPrinter {
public:
    // Defined here so that the printing module needs nothing from the program.
    virtual ~BillPrinter() = default;
    virtual void print(QWidget &window) = 0;
};

} // namespace tarivo
