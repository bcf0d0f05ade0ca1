// The program's printer: the printing module is loaded at the first print,
// not at start, and a module that cannot be loaded is reported, not fatal.
#include "modulebillprinter.h"
#include "usernotifier.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace tarivo;

namespace {

class RecordingNotifier final : public UserNotifier {
public:
    void warn(const QString &text, WarningIcon icon) override
    {
        texts << text;
        icons << icon;
    }
    void beep() override {}
    void announce(const QString &) override {}

    QStringList texts;
    QList<WarningIcon> icons;
};

bool printingLibraryLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6PrintSupport");
}

const QString builtModule = QString::fromUtf8(TARIVO_BUILT_PRINTING_MODULE);
const QString refusal = u"Štampanje nije moguće: deo programa za štampanje ne može da se učita.\n"_s;

} // namespace

class TstModuleBillPrinter : public QObject {
    Q_OBJECT
private slots:
    void moduleIsFoundBesideTheProgram();
    void printingLibraryLoadsWithTheModuleOnly();
    void unloadableModuleIsReported_data();
    void unloadableModuleIsReported();
};

void TstModuleBillPrinter::moduleIsFoundBesideTheProgram()
{
    // The tests sit in a folder beside the program's, so the program's
    // relative path leads them to the same module.
    QCOMPARE(printingModulePath(), QFileInfo(builtModule).absoluteFilePath());
}

void TstModuleBillPrinter::printingLibraryLoadsWithTheModuleOnly()
{
    QWidget window;
    RecordingNotifier notifier;
    ModuleBillPrinter printer(builtModule, notifier);
    QVERIFY(!printingLibraryLoaded());

    QVERIFY(printer.ensureLoaded());
    QVERIFY(printingLibraryLoaded());
    QVERIFY(printer.ensureLoaded());
    QCOMPARE(notifier.texts, QStringList());
}

void TstModuleBillPrinter::unloadableModuleIsReported_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("missing") << u"/nonexistent/libtarivo_printing.so"_s;
    QTest::newRow("not a library") << u"TEMP/libtarivo_printing.so"_s;
    QTest::newRow("library, no plug-in") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u"/libQt6Core.so.6"_s;
    // A plug-in that offers something else, as a module of another version would.
    QTest::newRow("plug-in of another kind")
        << QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqoffscreen.so"_s;
    QTest::newRow("relative path") << u"lib/tarivo/libtarivo_printing.so"_s;
}

void TstModuleBillPrinter::unloadableModuleIsReported()
{
    QFETCH(QString, path);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    if (path.startsWith(u"TEMP/")) {
        path.replace(u"TEMP"_s, temp.path());
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a library\n");
    }

    QWidget window;
    RecordingNotifier notifier;
    ModuleBillPrinter printer(path, notifier);
    QVERIFY(!printer.ensureLoaded());
    QCOMPARE(notifier.texts.size(), 1);
    // The program's words and the file, nothing of the toolkit's English.
    QCOMPARE(notifier.texts[0], refusal + path);
    QCOMPARE(notifier.icons, QList<WarningIcon>{WarningIcon::Stop});

    // Printing does nothing then, and says so again each time it is asked.
    printer.print(window, u"Račun"_s);
    QCOMPARE(notifier.texts.size(), 2);
}

QTEST_MAIN(TstModuleBillPrinter)
#include "tst_modulebillprinter.moc"
