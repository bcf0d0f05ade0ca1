// The windows on a Wayland desktop, for a user who asks for Wayland
// (QT_QPA_PLATFORM=wayland): a headless weston of the test's own is the
// desktop, with a title bar drawn by the toolkit as under GNOME. Also the
// default start on such a desktop, which goes through X11.
//
// weston is started before the application, which connects to it at once,
// and stopped by its process id at the end. Without weston or the toolkit's
// Wayland plugin the test says so and skips.

#include "billlayout.h"
#include "mainwindowfixture.h"
#include "platformchoice.h"
#include "printsetup.h"
#include "programsettings.h"
#include "usernotifier.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tarivo;
using namespace tarivo::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray probeArgument = "--report-platform";

// A weston with its headless back end, its own runtime folder and socket.
class HeadlessWeston {
public:
    HeadlessWeston()
    {
        const QString weston = QStandardPaths::findExecutable(u"weston"_s);
        if (weston.isEmpty()) {
            m_missing = "weston is not installed (Debian package weston)";
            return;
        }
        if (!m_runtimeDir.isValid()) {
            m_missing = "no runtime folder for weston";
            return;
        }
        const QByteArray program = QFile::encodeName(weston);
        const QByteArray socketArgument = QByteArray("--socket=") + socketName;
        const char *arguments[] = {program.constData(), "--backend=headless-backend.so", "--no-config",
                                   "--width=1280", "--height=1024", "--idle-time=0",
                                   socketArgument.constData(), nullptr};
        const QByteArray log = QFile::encodeName(m_runtimeDir.filePath(u"weston.log"_s));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
        m_pid = fork();
        if (m_pid == 0) {
            // It goes when the test goes, even when the test crashes, and
            // keeps its talk out of the test's output.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int logFile = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(logFile, STDOUT_FILENO);
            dup2(logFile, STDERR_FILENO);
            execv(program.constData(), const_cast<char **>(arguments));
            _exit(127);
        }
        if (m_pid < 0) {
            m_pid = 0;
            m_missing = "weston did not start";
            return;
        }
        // It is ready for clients once its socket is there.
        const QString socket = m_runtimeDir.filePath(QString::fromLatin1(socketName));
        for (int waited = 0; waited < 100 && !QFileInfo::exists(socket); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!QFileInfo::exists(socket)) {
            m_missing = "weston opened no socket";
            return;
        }
        qputenv("WAYLAND_DISPLAY", socketName);
    }
    ~HeadlessWeston()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    HeadlessWeston(const HeadlessWeston &) = delete;
    HeadlessWeston &operator=(const HeadlessWeston &) = delete;

    bool running() const { return m_missing.isEmpty(); }
    QByteArray missing() const { return m_missing; }

private:
    static constexpr const char *socketName = "tarivo-test";
    QTemporaryDir m_runtimeDir;
    pid_t m_pid = 0;
    QByteArray m_missing;
};

// In /usr/lib or one of its architecture folders, without loading it.
bool systemLibraryInstalled(const QString &fileName)
{
    const QDir lib(u"/usr/lib"_s);
    if (lib.exists(fileName))
        return true;
    for (const QString &folder : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(lib.filePath(folder + u'/' + fileName)))
            return true;
    return false;
}

// A window of its own shown and configured: weston answers it only after all
// that came before, so a connection it dropped meanwhile shows here.
bool compositorStillAnswers()
{
    QWindow probe;
    probe.resize(40, 30);
    probe.show();
    return QTest::qWaitForWindowExposed(&probe);
}

bool libraryLoaded(const QString &name)
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toUtf8());
}

// Types the readings with the old one above the new one for a register, so
// that the calculation asks for that meter's digit count.
void openDigitCount(WindowFixture &main, const QString &form)
{
    TypedFields input = workedExampleInput();
    for (auto &[field, text] : input)
        if (field == (form == u"Form4"_s ? u"txtVT1"_s : u"txtMT1"_s))
            text = u"98500"_s;
    main.fill(input);
    main.calculate();
}

void openBill(WindowFixture &main)
{
    main.calculateWorkedExample();
    main.click(u"Command3"_s);
}

// Shows the desktop's own warning box as the program does, for a reading
// that is no number (the run stops at the warning, without the beep that a
// later case wants to be the first), runs `whileOnScreen` on it once the
// compositor shows it, and answers it with its button.
void answerWarningBox(WindowFixture &main, const std::function<void(QMessageBox *)> &whileOnScreen)
{
    QTimer whileOpen;
    whileOpen.setInterval(50);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        whileOpen.stop();
        whileOnScreen(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    whileOpen.start();
    TypedFields input = workedExampleInput();
    input.first().second = u"12a"_s;
    main.fill(input);
    main.calculate();
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

public:
    explicit TestWayland(QByteArray westonMissing) : m_westonMissing(std::move(westonMissing)) {}

private Q_SLOTS:
    void initTestCase();
    void windowsOpenWithTheirOwner_data();
    void windowsOpenWithTheirOwner();
    void warningBoxBelongsToMainWindow();
    void billTitleShowsItsWordOnToolkitTitleBar();
    void maximizeBoxDoesNothing_data();
    void maximizeBoxDoesNothing();
    void maximizeBoxLeavesWarningBoxAlone();
    void printDialogOffersTheBillsFileName();
    void beepRingsTheDesktopBell();
    void defaultStartGoesThroughX11Silently();

private:
    QWidget *sideWindow(WindowFixture &main, const QString &form);

    QByteArray m_westonMissing;
};

void TestWayland::initTestCase()
{
    // The program's own settings, the undoing of a maximize among them.
    applyProgramSettings();
}

#define REQUIRE_WAYLAND()                                                                                \
    do {                                                                                                \
        if (!m_westonMissing.isEmpty())                                                                 \
            QSKIP(m_westonMissing.constData());                                                         \
        if (QGuiApplication::platformName() != u"wayland"_s)                                            \
            QSKIP("the toolkit's Wayland platform plugin is not installed (Debian package qt6-wayland)"); \
    } while (false)

QWidget *TestWayland::sideWindow(WindowFixture &main, const QString &form)
{
    if (form == u"Form6"_s)
        openBill(main);
    else if (form == u"Form4"_s || form == u"Form5"_s)
        openDigitCount(main, form);
    else if (form == u"Form7"_s)
        main.window->menuItem(u"mnuŠtednjaItem"_s)->trigger();
    else if (form == u"Form8"_s)
        main.click(u"Label35"_s);
    else if (form == u"Form1"_s)
        main.window->menuItem(u"mnuUputstvoItem"_s)->trigger();
    QWidget *window = main.window->sideWindow(form);
    if (!window || !QTest::qWaitForWindowExposed(window))
        qFatal("%s never appeared", qPrintable(form));
    return window;
}

void TestWayland::windowsOpenWithTheirOwner_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("tiedToMainWindow");
    QTest::newRow("bill") << "Form6" << true;
    QTest::newRow("saving advice") << "Form7" << true;
    QTest::newRow("billing-power rules") << "Form8" << true;
    QTest::newRow("VT digit count") << "Form4" << true;
    QTest::newRow("MT digit count") << "Form5" << true;
    // Listed in the task bar as a window of its own.
    QTest::newRow("instructions") << "Form1" << false;
}

void TestWayland::windowsOpenWithTheirOwner()
{
    REQUIRE_WAYLAND();
    QFETCH(QString, form);
    QFETCH(bool, tiedToMainWindow);
    WindowFixture main;
    QWidget *window = sideWindow(main, form);
    QCOMPARE(window->windowHandle()->transientParent() == main.window->windowHandle(), tiedToMainWindow);
    QVERIFY(main.window->isVisible());
}

// The desktop's own warning box, as the program shows it: on screen, tied to
// the main window, and answered here by its button.
void TestWayland::warningBoxBelongsToMainWindow()
{
    REQUIRE_WAYLAND();
    WindowFixture main(NumberLocale::serbianLatin(), WindowFixture::Warnings::OnDesktop);
    bool exposed = false;
    QWindow *owner = nullptr;
    answerWarningBox(main, [&](QMessageBox *box) {
        exposed = true;
        owner = box->windowHandle()->transientParent();
    });
    QVERIFY(exposed);
    QCOMPARE(owner, main.window->windowHandle());
}

void TestWayland::billTitleShowsItsWordOnToolkitTitleBar()
{
    REQUIRE_WAYLAND();
    WindowFixture main;
    QWidget *bill = sideWindow(main, u"Form6"_s);
    // weston leaves the frame to the client, as GNOME does.
    QVERIFY(bill->windowHandle()->frameMargins().top() > 0);
    QCOMPARE(bill->windowTitle(), "R a č u n   " + makerWebAddress());
    bill->hide();
    bill->show();
    QCOMPARE(bill->windowTitle(), "R a č u n   " + makerWebAddress());
}

void TestWayland::maximizeBoxDoesNothing_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("main window") << "";
    QTest::newRow("billing-power rules") << "Form8";
    QTest::newRow("digit count") << "Form4";
    // Of a fixed size: weston maximizes it all the same, and drops a program
    // that then shows the window at any other size than the maximized one.
    QTest::newRow("bill") << "Form6";
}

void TestWayland::maximizeBoxDoesNothing()
{
    REQUIRE_WAYLAND();
    QFETCH(QString, form);
    WindowFixture main;
    QWidget *window = form.isEmpty() ? main.window.get() : sideWindow(main, form);
    const QSize size = window->size();
    QSignalSpy states(window->windowHandle(), &QWindow::windowStateChanged);
    // What the toolkit's maximize box does.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(states.count() >= 2);
    QTRY_COMPARE(window->windowState() & Qt::WindowMaximized, Qt::WindowNoState);
    QTest::qWait(200);
    QCOMPARE(window->windowState() & Qt::WindowMaximized, Qt::WindowNoState);
    QCOMPARE(window->size(), size);
    // Not left for the user to stretch by its edges.
    QCOMPARE(window->windowHandle()->maximumSize(), window->maximumSize());
    QVERIFY(compositorStillAnswers());
}

// The warning box lays itself out to a fixed size.
void TestWayland::maximizeBoxLeavesWarningBoxAlone()
{
    REQUIRE_WAYLAND();
    WindowFixture main(NumberLocale::serbianLatin(), WindowFixture::Warnings::OnDesktop);
    QSize shown;
    QSize afterMaximize;
    Qt::WindowStates statesAfterMaximize;
    QSize greatestAfterMaximize;
    bool settled = false;
    answerWarningBox(main, [&](QMessageBox *box) {
        shown = box->size();
        QSignalSpy states(box->windowHandle(), &QWindow::windowStateChanged);
        box->windowHandle()->setWindowStates(Qt::WindowMaximized);
        settled = QTest::qWaitFor([&] { return states.count() >= 2 && !box->isMaximized(); }, 5000);
        QTest::qWait(200);
        afterMaximize = box->size();
        greatestAfterMaximize = box->windowHandle()->maximumSize();
        statesAfterMaximize = box->windowState();
    });
    QVERIFY(shown.isValid());
    QVERIFY(settled);
    QCOMPARE(statesAfterMaximize & Qt::WindowMaximized, Qt::WindowNoState);
    QCOMPARE(afterMaximize, shown);
    QCOMPARE(greatestAfterMaximize, shown);
    QVERIFY(compositorStillAnswers());
}

void TestWayland::printDialogOffersTheBillsFileName()
{
    REQUIRE_WAYLAND();
    WindowFixture main;
    QWidget *bill = sideWindow(main, u"Form6"_s);
    const QString name = u"Račun za utrošak električne energije, 01 jan 2008 – 31 jan 2008"_s;

    QPrinter plain(QPrinter::HighResolution);
    plain.setDocName(name);
    QPrintDialog plainDialog(&plain, bill);

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    suggestOutputFile(printer);
    QPrintDialog dialog(&printer, bill);
    setUpPrintDialog(dialog);

    auto *file = dialog.findChild<QLineEdit *>(u"filename"_s);
    QVERIFY(file);
    const QFileInfo offered(file->text());
    QCOMPARE(offered.fileName(), name + ".pdf");
    QVERIFY(offered.absoluteDir().exists());
    // The same printer is preselected as without the name.
    auto *printers = dialog.findChild<QComboBox *>(u"printers"_s);
    auto *plainPrinters = plainDialog.findChild<QComboBox *>(u"printers"_s);
    QVERIFY(printers && plainPrinters);
    QCOMPARE(printers->currentText(), plainPrinters->currentText());
}

void TestWayland::beepRingsTheDesktopBell()
{
    REQUIRE_WAYLAND();
    if (!systemLibraryInstalled(u"libcanberra.so.0"_s))
        QSKIP("libcanberra is not installed (Debian package libcanberra0)");
    // Loaded at the first beep, not at start.
    QVERIFY(!libraryLoaded(u"libcanberra.so"_s));
    DesktopNotifier notifier;
    notifier.beep();
    QVERIFY(libraryLoaded(u"libcanberra.so"_s));
}

// A Wayland desktop that sets nothing for the program, with XWayland: the
// program runs on X11 and starts without a word on its error output.
void TestWayland::defaultStartGoesThroughX11Silently()
{
    // Silent above all where the Wayland plugin is missing, so this needs
    // weston but not the plugin.
    if (!m_westonMissing.isEmpty())
        QSKIP(m_westonMissing.constData());
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    QProcess xServer;
    xServer.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
    QVERIFY(xServer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xServer.canReadLine(), 10000);
    const QString display = u":"_s + QString::fromLatin1(xServer.readLine().trimmed());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"DISPLAY"_s, display);
    environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(probeArgument)});
    QVERIFY(program.waitForFinished(20000));
    const QByteArray errors = program.readAllStandardError();
    xServer.terminate();
    xServer.waitForFinished();

    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput().trimmed(), "xcb");
    QCOMPARE(errors, QByteArray());
}

// Started as the program starts, reports the platform it got.
static int reportPlatform(int argc, char *argv[])
{
    requestPlatform();
    QGuiApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && probeArgument == argv[1])
        return reportPlatform(argc, argv);
    HeadlessWeston weston;
    // Without a Wayland platform the application starts offscreen and every
    // case says why it skips.
    qputenv("QT_QPA_PLATFORM", weston.running() ? "wayland;offscreen" : "offscreen");
    // The headless weston has no keyboard, and the toolkit's Wayland text
    // input then crashes on the typing the test simulates; the toolkit's
    // plain compose input does without one.
    qputenv("QT_IM_MODULE", "compose");
    QApplication app(argc, argv);
    TestWayland test(weston.missing());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
