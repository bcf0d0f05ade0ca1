#pragma once

#include <QtPlugin>

class QString;
class QWidget;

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

// What the printing module offers the program: a printer that reports
// through the program's notifier. The module is a Qt plug-in, so that the
// toolkit's loader checks that the file is one, built with a toolkit that
// fits; the interface's name carries its version, so that a module built
// against another one is refused instead of called.
class BillPrinterFactory {
public:
    virtual ~BillPrinterFactory() = default;
    virtual BillPrinter *createPrinter(UserNotifier &notifier) = 0;
};

} // namespace tarivo

#define TARIVO_BILL_PRINTER_FACTORY_IID "org.example.tarivo.BillPrinterFactory/3"
Q_DECLARE_INTERFACE(tarivo::BillPrinterFactory, TARIVO_BILL_PRINTER_FACTORY_IID)
