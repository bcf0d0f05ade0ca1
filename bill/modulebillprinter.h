#pragma once

#include "billprinter.h"

#include <QString>

#include <memory>

namespace tarivo {

class UserNotifier;

// The installed printing module, found beside the program the way it is
// installed (and the way the build tree lays it out).
QString printingModulePath();

// The program's printer: the printing module, loaded at the first print and
// kept for the rest of the run. When it cannot be loaded the user is told so
// and nothing is printed; the next print tries again. The module reports a
// failed print through the same notifier.
class ModuleBillPrinter final : public BillPrinter {
public:
    // `notifier` must outlive the printer.
    ModuleBillPrinter(QString modulePath, UserNotifier &notifier);
    ~ModuleBillPrinter() override;

    void print(QWidget &window, const QString &documentName) override;

    // Loads the module unless it is loaded already; false (the user told
    // why) when it cannot be.
    bool ensureLoaded();

private:
    QString m_modulePath;
    UserNotifier &m_notifier;
    std::unique_ptr<BillPrinter> m_loaded;
};

} // namespace tarivo
