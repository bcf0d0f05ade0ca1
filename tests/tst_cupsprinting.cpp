// Printing against a real print server: a cupsd of the test's own, in a
// temporary folder, reached through a Unix socket, with one queue that takes
// jobs and one that refuses them. The bill is printed through the program's
// printing code and its CUPS print system; the printer dialog alone is
// answered by the test.
#include "billprinting.h"
#include "billwindow.h"
#include "cupsprintsystem.h"
#include "printhandover.h"
#include "printsetup.h"
#include "usernotifier.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cups/cups.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace tarivo;

namespace {

// Every queue takes PDF and sends it through the PDF filter into a file.
constexpr char queueDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEST.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test PDF"
*ShortNickName: "Test PDF"
*NickName: "Test PDF"
*PSVersion: "(3010.000) 0"
*ColorDevice: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: ""
*CloseUI: *PageSize
*DefaultPageRegion: A4
*PageRegion A4: ""
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
)ppd";

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A cupsd with its own configuration, state and spool in `folder`, listening
// on `socket` only; run as root it hands filters to its usual unprivileged
// user, otherwise it runs everything as the user running the test.
class PrintServer {
public:
    PrintServer(const QString &folder, const QString &socket) : m_folder(folder), m_socket(socket) {}
    ~PrintServer() { stop(); }

    bool start(QString &problem)
    {
        const QDir base(m_folder);
        for (const char *sub : {"spool/temp", "log", "out", "cache", "ppd"})
            base.mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QByteArray b = m_folder.toUtf8();
        QByteArray files = "FileDevice Yes\nServerRoot " + b + "\nStateDir " + b + "\nCacheDir " + b
            + "/cache\nRequestRoot " + b + "/spool\nTempDir " + b + "/spool/temp\nPrintcap " + b
            + "/printcap\nAccessLog " + b + "/log/access_log\nErrorLog " + b + "/log/error_log\nPageLog " + b
            + "/log/page_log\n";
        if (geteuid() != 0)
            files += QByteArray("User ") + getpwuid(geteuid())->pw_name + "\n";
        const QByteArray server = "Listen " + m_socket.toUtf8() + "\nBrowsing Off\nLogLevel info\n"
            "<Policy default>\n<Limit All>\nOrder Allow,Deny\nAllow all\n</Limit>\n</Policy>\n";
        QByteArray printers;
        for (const char *queue : {"accepting", "refusing"}) {
            const QByteArray name(queue);
            printers += "<Printer " + name + ">\nAccepting " + (name == "accepting" ? "Yes" : "No")
                + "\nDeviceURI file:" + b + "/out/" + name + ".pdf\nState Idle\n</Printer>\n";
            if (!writeFile(base.filePath(u"ppd/%1.ppd"_s.arg(QLatin1StringView(queue))), queueDescription))
                problem = u"cannot write the queue's description"_s;
        }
        if (!writeFile(base.filePath(u"cups-files.conf"_s), files) || !writeFile(base.filePath(u"cupsd.conf"_s), server)
            || !writeFile(base.filePath(u"printers.conf"_s), printers))
            problem = u"cannot write the server's configuration"_s;
        if (!problem.isEmpty())
            return false;

        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(m_binary, {u"-f"_s, u"-c"_s, base.filePath(u"cupsd.conf"_s), u"-s"_s,
                                   base.filePath(u"cups-files.conf"_s)});
        if (!m_process.waitForStarted()) {
            problem = u"cupsd does not start: "_s + m_process.errorString();
            return false;
        }
        // Ready once it takes connections on its socket.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QLocalSocket probe;
            probe.connectToServer(m_socket);
            if (probe.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        problem = u"cupsd does not listen: "_s + QString::fromUtf8(m_process.readAll())
            + QString::fromUtf8(readLog());
        return false;
    }

    // Ends the server by the process id it was started with, and waits for it.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
        QLocalServer::removeServer(m_socket);
    }

    QString output(const QString &queue) const { return QDir(m_folder).filePath(u"out/%1.pdf"_s.arg(queue)); }
    QByteArray readLog() const
    {
        QFile log(QDir(m_folder).filePath(u"log/error_log"_s));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    static QString binary()
    {
        const QString found = QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
        return found.isEmpty() ? QStandardPaths::findExecutable(u"cupsd"_s) : found;
    }

private:
    QString m_folder;
    QString m_socket;
    QString m_binary = binary();
    QProcess m_process;
};

// The jobs the server knows of, finished ones too: title and state.
QList<QPair<QString, ipp_jstate_t>> serverJobs(const QString &socket)
{
    QList<QPair<QString, ipp_jstate_t>> jobs;
    http_t *http = httpConnect2(socket.toUtf8().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000,
                                nullptr);
    if (!http)
        return jobs;
    cups_job_t *list = nullptr;
    const int count = cupsGetJobs2(http, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i)
        jobs.append({QString::fromUtf8(list[i].title), list[i].state});
    cupsFreeJobs(count, list);
    httpClose(http);
    return jobs;
}

// What happens to the server around the printer's choice.
enum class AfterChoice { Nothing, ServerEnds, ServerHangs, ServerEndedBefore };

// The printer dialog's part: the queue is chosen, with the server there or
// just ended; then the server goes on, ends, or gives way to one that takes
// connections and never answers.
class ChosenQueue final : public PrintSetup, public UserNotifier {
public:
    ChosenQueue(PrintServer &server, const QString &socket) : m_server(server), m_socket(socket) {}

    QString queue;
    AfterChoice after = AfterChoice::Nothing;
    QString nativeAfterChoice;
    QStringList warnings;
    QLocalServer hungServer;
    bool hangs = false;

    bool choose(QPrinter &printer, QWidget *) override
    {
        if (after == AfterChoice::ServerEndedBefore)
            m_server.stop();
        printer.setPrinterName(queue);
        nativeAfterChoice = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
        if (after == AfterChoice::ServerEnds || after == AfterChoice::ServerHangs)
            m_server.stop();
        if (after == AfterChoice::ServerHangs)
            hangs = hungServer.listen(m_socket);
        return true;
    }
    void warn(const QString &text, WarningIcon) override { warnings << text; }
    void beep() override {}
    void announce(const QString &) override {}

private:
    PrintServer &m_server;
    QString m_socket;
};

// Asked on threads that a hung server may keep past a test function.
CupsPrintSystem cupsPrintSystem;

QHash<QString, QString> calculatedBillCells()
{
    return {{u"Combo1"_s, u"01"_s}, {u"Combo2"_s, u"jan"_s}, {u"Combo3"_s, u"01"_s}, {u"Combo4"_s, u"feb"_s},
            {u"Label32"_s, u"2024"_s}, {u"Label33"_s, u"2024"_s}, {u"Label28"_s, u"13.213,78"_s}};
}

const QString reopen = u"\nZatvorite račun i ponovo ga otvorite: komanda „Štampaj račun“ će se ponovo pojaviti."_s;

} // namespace

Q_DECLARE_METATYPE(AfterChoice)

class TstCupsPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsThroughTheServer_data();
    void printsThroughTheServer();
    void toolkitHandsTheJobOverInsidePainterEnd_data();
    void toolkitHandsTheJobOverInsidePainterEnd();

private:
    QTemporaryDir m_folder;
    QString m_socket;
    std::unique_ptr<PrintServer> m_server;
};

void TstCupsPrinting::initTestCase()
{
    if (PrintServer::binary().isEmpty())
        QSKIP("cupsd is not installed (Debian package cups): printing is not tried against a print server");
    QVERIFY(m_folder.isValid());
    // The server's filters, run as another user when the test runs as root,
    // read the spooled jobs inside.
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void TstCupsPrinting::init()
{
    // A socket of its own for each server, so that a thread that a hung
    // server held cannot reach the next one. The client library reads where
    // its server is once per thread: new threads read the environment.
    static int run = 0;
    const QString folder = m_folder.filePath(u"server%1"_s.arg(++run));
    m_socket = folder + u"/cups.sock"_s;
    qputenv("CUPS_SERVER", m_socket.toUtf8());
    cupsSetServer(m_socket.toUtf8().constData());
    m_server = std::make_unique<PrintServer>(folder, m_socket);
    QString problem;
    QVERIFY2(m_server->start(problem), qPrintable(problem));
}

void TstCupsPrinting::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << m_server->readLog();
    m_server.reset();
}

void TstCupsPrinting::printsThroughTheServer_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<AfterChoice>("after");
    QTest::addColumn<QString>("warning"); // empty: printed

    const QString notPrinted = u"Račun nije odštampan.\n"_s;
    QTest::newRow("accepting queue") << u"accepting"_s << AfterChoice::Nothing << QString();
    QTest::newRow("refusing queue") << u"refusing"_s << AfterChoice::Nothing
                                    << notPrinted + u"Štampač trenutno ne prima zadatke za štampanje."_s + reopen;
    QTest::newRow("server ended after the dialog") << u"accepting"_s << AfterChoice::ServerEnds
                                                   << notPrinted + u"Sistem za štampanje ne odgovara."_s + reopen;
    QTest::newRow("server ended before the printer was chosen")
        << u"accepting"_s << AfterChoice::ServerEndedBefore << notPrinted + u"Sistem za štampanje ne odgovara."_s + reopen;
    QTest::newRow("server hangs after the dialog") << u"accepting"_s << AfterChoice::ServerHangs
                                                   << notPrinted + u"Sistem za štampanje ne odgovara."_s + reopen;
}

void TstCupsPrinting::printsThroughTheServer()
{
    QFETCH(QString, queue);
    QFETCH(AfterChoice, after);
    QFETCH(QString, warning);

    ChosenQueue setup(*m_server, m_socket);
    setup.queue = queue;
    setup.after = after;
    SetupBillPrinter printer(setup, cupsPrintSystem, setup);
    const auto cells = calculatedBillCells();
    BillWindow bill([&](const QString &name) { return cells.value(name); }, printer);
    bill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bill));
    QWidget *picture = bill.findChild<QWidget *>(u"Picture1"_s);
    QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), 5000);

    // Another window of the program, typed into while the job is handed over.
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(setup.nativeAfterChoice, queue);
    QVERIFY(printer.isHandingOver());
    QTest::keyClicks(&other, u"12"_s);
    QCoreApplication::processEvents();
    if (after == AfterChoice::ServerHangs) {
        QVERIFY2(setup.hangs, qPrintable(setup.hungServer.errorString()));
        // The window's thread still takes the keyboard while the server is asked.
        QVERIFY(printer.isHandingOver());
        QCOMPARE(other.text(), u"12"_s);
    }
    // A server that hangs would hold the client library for minutes.
    QTRY_VERIFY_WITH_TIMEOUT(!printer.isHandingOver(), int(PrintHandOver::answerBound.count()) + 5000);

    if (warning.isEmpty()) {
        QCOMPARE(setup.warnings, QStringList());
        const QString name = u"Račun za utrošak električne energije, 01 jan 2024 – 01 feb 2024"_s;
        QTRY_COMPARE_WITH_TIMEOUT(serverJobs(m_socket), (QList<QPair<QString, ipp_jstate_t>>{{name, IPP_JSTATE_COMPLETED}}),
                                  20000);
        QFile out(m_server->output(queue));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.read(5) == "%PDF-");
    } else {
        QCOMPARE(setup.warnings, QStringList{warning});
    }
    // The thread that a hung server held ends once the server goes.
    setup.hungServer.close();
}

void TstCupsPrinting::toolkitHandsTheJobOverInsidePainterEnd_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("status");

    QTest::newRow("accepting queue") << u"accepting"_s << int(IPP_STATUS_OK);
    QTest::newRow("refusing queue") << u"refusing"_s << int(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
}

// The printing relies on this in the toolkit (checked with Qt 6.4): its CUPS
// engine submits the job inside QPainter::end, on the thread that paints,
// and drops the answer, which the client library keeps for that thread.
void TstCupsPrinting::toolkitHandsTheJobOverInsidePainterEnd()
{
    QFETCH(QString, queue);
    QFETCH(int, status);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    printer.setDocName(u"Probe"_s);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    const ipp_status_t mainThreadStatus = cupsLastError();

    int endingStatus = -1;
    int jobsWhenEnded = -1;
    bool ended = false;
    std::unique_ptr<QThread> painting(QThread::create([&] {
        QPainter painter;
        if (!painter.begin(&printer))
            return;
        painter.drawText(100, 100, u"Probe"_s);
        ended = painter.end();
        endingStatus = cupsLastError();
        jobsWhenEnded = int(serverJobs(m_socket).size());
    }));
    painting->start();
    QVERIFY(painting->wait(QDeadlineTimer(30000)));

    QVERIFY(ended);
    QCOMPARE(endingStatus, status);
    QCOMPARE(jobsWhenEnded, status == IPP_STATUS_OK ? 1 : 0);
    // Another thread's answer is not this thread's.
    QCOMPARE(cupsLastError(), mainThreadStatus);
}

QTEST_MAIN(TstCupsPrinting)
#include "tst_cupsprinting.moc"
