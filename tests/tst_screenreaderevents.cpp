// The order of what the main window tells a screen reader as the Tab key
// moves the focus. Qt says nothing to assistive technology on the offscreen
// platform, so this test runs the window on a virtual X screen and a session
// bus of its own, with Qt's AT-SPI bridge switched on; it skips where Xvfb,
// dbus-daemon or the accessibility bus is missing. All are stopped by the
// pids it started.

#include "mainwindowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace tarivo;
using namespace tarivo::testing;

namespace {

// What reached the screen reader, in order.
QList<QPair<QAccessible::Event, QObject *>> heard;

void hear(QAccessibleEvent *event)
{
    heard.append({event->type(), event->object()});
}

bool screenStarted = false;

} // namespace

class TstScreenReaderEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusComesBeforeCaretAndSelection_data();
    void focusComesBeforeCaretAndSelection();
};

void TstScreenReaderEvents::initTestCase()
{
    if (!screenStarted)
        QSKIP("Xvfb, dbus-daemon or at-spi-bus-launcher is not installed");
    // The bridge switches itself on once it has found the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    // Before the first window: the program's own handler, installed with it,
    // passes on to whatever handler was there, here this recorder.
    QAccessible::installUpdateHandler(hear);
}

void TstScreenReaderEvents::focusComesBeforeCaretAndSelection_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("text");

    QTest::newRow("into an empty field") << "txtVT1" << "txtMT1" << "";
    QTest::newRow("into a filled field") << "txtVT1" << "txtMT1" << "1000";
    QTest::newRow("into a year field") << "Command3" << "Text1" << "";
    QTest::newRow("into a drop-down") << "txtMT1" << "Combo1" << "01";
}

// Orca takes a caret move or selection that comes before the focus news for
// the focus, moves there silently, and then has nothing to say about the
// field: an empty field tabbed into was not announced at all.
void TstScreenReaderEvents::focusComesBeforeCaretAndSelection()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, text);

    WindowFixture main;
    main.window->setFieldText(to, text);
    main.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    main.control(from)->setFocus(Qt::TabFocusReason);
    QWidget *target = main.control(to);

    heard.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()));

    QStringList told;
    for (const auto &[type, object] : std::as_const(heard)) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || (widget != target && !target->isAncestorOf(widget)))
            continue;
        if (type == QAccessible::Focus)
            told << u"focus"_s;
        else if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged)
            told << u"caret"_s;
    }
    QVERIFY2(!told.isEmpty() && told.first() == u"focus", qPrintable(told.join(u' ')));
}

namespace {

// Starts `program` and returns the first line it prints, or nothing.
QByteArray firstLineOf(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments);
    QByteArray line;
    while (!line.endsWith('\n') && process.waitForReadyRead(10000))
        line += process.readAllStandardOutput();
    return line.trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    // A screen and a session bus of its own, stopped by their pids.
    std::unique_ptr<QProcess> screen;
    std::unique_ptr<QProcess> bus;
    std::unique_ptr<QProcess> accessibilityBus;
    const QTemporaryDir runtimeFolder;
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    const QString dbus = QStandardPaths::findExecutable(u"dbus-daemon"_s);
    const QString launcher = u"/usr/libexec/at-spi-bus-launcher"_s;
    if (!xvfb.isEmpty() && !dbus.isEmpty() && QFileInfo(launcher).isExecutable()) {
        screen = std::make_unique<QProcess>();
        const QByteArray display = firstLineOf(*screen, xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s,
                                                               u"1280x1024x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (display.isEmpty())
            qFatal("Xvfb did not start");
        qputenv("DISPLAY", ":" + display);
        // Everything after this sees only that screen and that folder: the
        // accessibility bus marks the root window of the screen it starts on
        // and puts its socket in the runtime folder, where a desktop's own is.
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
        bus = std::make_unique<QProcess>();
        const QByteArray address = firstLineOf(*bus, dbus, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (address.isEmpty())
            qFatal("dbus-daemon did not start");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // The accessibility bus, there before the program looks for it.
        accessibilityBus = std::make_unique<QProcess>();
        accessibilityBus->start(launcher, {u"--launch-immediately"_s});
        if (!accessibilityBus->waitForStarted())
            qFatal("at-spi-bus-launcher did not start");
        QThread::sleep(1);
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        screenStarted = true;
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        TstScreenReaderEvents test;
        result = QTest::qExec(&test, argc, argv);
    }
    for (QProcess *server : {screen.get(), accessibilityBus.get(), bus.get()}) {
        if (server) {
            server->terminate();
            server->waitForFinished(5000);
        }
    }
    return result;
}

#include "tst_screenreaderevents.moc"
