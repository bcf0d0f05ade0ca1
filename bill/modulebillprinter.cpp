#include "modulebillprinter.h"

#include "usernotifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

constexpr char factoryName[] = QT_STRINGIFY(TARIVO_BILL_PRINTER_FACTORY);

} // namespace

QString printingModulePath()
{
    // TARIVO_PRINTING_MODULE: the module's path relative to the program's
    // folder, set by the build from the installation layout.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QString::fromUtf8(TARIVO_PRINTING_MODULE));
}

ModuleBillPrinter::ModuleBillPrinter(QString modulePath, UserNotifier &notifier)
    : m_modulePath(std::move(modulePath)), m_notifier(notifier)
{
}

// The module stays loaded: the printer it made is deleted here, with code
// that lives in the module.
ModuleBillPrinter::~ModuleBillPrinter() = default;

bool ModuleBillPrinter::ensureLoaded()
{
    if (m_loaded)
        return true;
    // Only the program's own module, by its full path: never a file found
    // through the library search path or the working folder.
    QLibrary module(m_modulePath);
    QString problem;
    if (!QDir::isAbsolutePath(m_modulePath)) {
        problem = u"%1: nije puna putanja"_s.arg(m_modulePath);
    } else if (!module.load()) {
        problem = module.errorString();
    } else {
        using Factory = BillPrinter *(*)(UserNotifier &);
        if (const auto create = reinterpret_cast<Factory>(module.resolve(factoryName)))
            m_loaded.reset(create(m_notifier));
        if (!m_loaded)
            problem = u"%1: nema funkcije %2"_s.arg(m_modulePath, QLatin1StringView(factoryName));
    }
    if (m_loaded)
        return true;
    m_notifier.warn(u"Štampanje nije moguće: modul za štampu se ne može učitati.\n%1"_s.arg(problem),
                    WarningIcon::Stop);
    return false;
}

void ModuleBillPrinter::print(QWidget &window, const QString &documentName)
{
    if (ensureLoaded())
        m_loaded->print(window, documentName);
}

} // namespace tarivo
