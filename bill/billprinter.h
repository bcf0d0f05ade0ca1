#pragma once

class QString;
class QWidget;

// The function the printing module exports, taking the UserNotifier that the
// printer reports through and returning a new BillPrinter. Its name carries
// the version of this interface, so that a module built against another one
// is refused instead of called.
#define TARIVO_BILL_PRINTER_FACTORY tarivo_create_bill_printer_v2

namespace tarivo {

class UserNotifier;

// Prints the bill when the user asks for it: picks a printer, then prints the
// window's client area on it, as a job named `documentName`; a print that
// fails is reported to the user. The program's printer lives in a module of its
// own, loaded at the first print; tests give their own.
class BillPrinter {
public:
    // Defined here so that the printing module needs nothing from the program.
    virtual ~BillPrinter() = default;
    virtual void print(QWidget &window, const QString &documentName) = 0;
};

} // namespace tarivo
