#include "modulebillprinter.h"

#include "usernotifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace tarivo {

QString printingModulePath()
{
    // TARIVO_PRINTING_MODULE: the module's path relative to the program's
    // folder, set by the build from the installation layout.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(TARIVO_PRINTING_MODULE));
}

ModuleBillPrinter::ModuleBillPrinter(QString modulePath, UserNotifier &notifier)
    : m_modulePath(std::move(modulePath))
    , m_notifier(notifier)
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
    if (QDir::isAbsolutePath(m_modulePath)) {
        // The loader keeps the module loaded, and the factory with it, for
        // the rest of the run.
        QPluginLoader module(m_modulePath);
        if (auto *factory = qobject_cast<BillPrinterFactory *>(module.instance()))
            m_loaded.reset(factory->createPrinter(m_notifier));
        else if (module.isLoaded())
            qWarning().noquote() << m_modulePath << u"is no"_s << TARIVO_BILL_PRINTER_FACTORY_IID;
        else
            qWarning().noquote() << module.errorString();
    } else {
        qWarning().noquote() << m_modulePath << u"is not a full path"_s;
    }
    if (m_loaded)
        return true;
    // The toolkit's reason is in English and speaks of symbols: the user is
    // told in the program's words, with the file to reinstall; the reason
    // goes to the log.
    m_notifier.warn(u"Štampanje nije moguće: deo programa za štampanje ne može da se učita.\n%1"_s.arg(m_modulePath),
                    WarningIcon::Stop);
    return false;
}

void ModuleBillPrinter::print(QWidget &window, const QString &documentName)
{
    if (ensureLoaded())
        m_loaded->print(window, documentName);
}

} // namespace tarivo
