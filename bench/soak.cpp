// Soak benchmark: the program left open all day, in two of its everyday
// actions, repeated a few hundred times each in one process on a real X
// server, with the program's own settings and the desktop's warning box:
//   bill     open the bill from the calculated form (ŠTAMPA), let it show,
//            close it with its close box
//   warning  calculate with a wrong reading, let the warning box show,
//            press its OK
//   typing   type all twelve fields over their old texts, key by key, and
//            calculate (not run unless asked: it grows with the fields' undo
//            history, which the toolkit keeps so that Ctrl+Z reaches back)
// After a warm-up, it prints how much the heap grew per repetition: the
// bytes malloc has handed out and not had back (mallinfo2), and the
// process's anonymous memory (/proc/self/smaps_rollup), which also holds
// what malloc keeps for reuse.
//
//   tarivo_soak [--repeat N] [--warm-up N] [--settle-ms N] [bill|warning|typing ...]
//
// Defaults: 300 repetitions after 20 of warm-up, 60 ms for a window to show,
// both actions. Needs an X server: bench/soak.sh starts Xvfb when no display
// is set. A benchmark, not a test: it prints figures and judges nothing.

#include "mainwindow.h"
#include "programsettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace tarivo;

namespace {

struct Heap {
    qint64 mallocBytes = 0; // handed out by malloc, not yet freed
    qint64 anonymousBytes = 0; // the process's anonymous pages
};

qint64 anonymousBytes()
{
    QFile rollup(u"/proc/self/smaps_rollup"_s);
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Anonymous:"))
            return line.mid(10).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

Heap heapNow()
{
    const struct mallinfo2 info = mallinfo2();
    return {qint64(info.uordblks + info.hblkhd), anonymousBytes()};
}

// Runs the event loop for `ms`, so that windows show, paint and go.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAbstractButton *command(MainWindow &window, const QString &name)
{
    return qobject_cast<QAbstractButton *>(window.control(name));
}

void openAndCloseBill(MainWindow &window, int settleMs)
{
    command(window, u"Command3"_s)->click();
    settle(settleMs);
    if (QWidget *bill = window.sideWindow(u"Form6"_s))
        bill->close();
    settle(1);
}

void warnAndAnswer(MainWindow &window, int settleMs)
{
    // The box is modal: its OK is pressed from the event loop it runs.
    QTimer::singleShot(settleMs, &window, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    command(window, u"Command1"_s)->click();
    settle(1);
}

// The household's worked example.
const std::pair<const char16_t *, const char16_t *> workedExample[] = {
    {u"txtVT1", u"0"},         {u"txtMT1", u"0"},   {u"Combo1", u"01"},  {u"Combo2", u"jan"},
    {u"txtVT2", u"1500"},      {u"txtMT2", u"500"}, {u"Combo3", u"31"},  {u"Combo4", u"jan"},
    {u"Combo5", u"monofazno"}, {u"Text1", u"2008"}, {u"Text2", u"2008"}, {u"Combo6", u"bez limitatora"}};

void typeInto(QWidget *field, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        edit = combo->lineEdit();
    if (!edit)
        return;
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

void typeFormAndCalculate(MainWindow &window, int settleMs)
{
    for (const auto &[field, text] : workedExample)
        typeInto(window.control(QString::fromUtf16(field)), QString::fromUtf16(text));
    command(window, u"Command1"_s)->click();
    settle(settleMs);
}

void soak(const char *what, int warmUp, int repeat, const std::function<void()> &once)
{
    for (int i = 0; i < warmUp; ++i)
        once();
    const Heap before = heapNow();
    QElapsedTimer clock;
    clock.start();
    std::printf("%s, %d times after %d of warm-up\n", what, repeat, warmUp);
    std::printf("  %6s %14s %14s\n", "done", "malloc KiB", "anonymous KiB");
    for (int i = 1; i <= repeat; ++i) {
        once();
        if (i % 50 == 0 || i == repeat) {
            const Heap now = heapNow();
            std::printf("  %6d %+14.1f %+14.1f\n", i, (now.mallocBytes - before.mallocBytes) / 1024.0,
                        (now.anonymousBytes - before.anonymousBytes) / 1024.0);
        }
    }
    const Heap after = heapNow();
    std::printf("  per repetition: malloc %+.0f B, anonymous %+.0f B (%.1f s)\n\n",
                double(after.mallocBytes - before.mallocBytes) / repeat,
                double(after.anonymousBytes - before.anonymousBytes) / repeat, clock.elapsed() / 1000.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyProgramSettings();

    int repeat = 300, warmUp = 20, settleMs = 60;
    QStringList actions;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const auto number = [&] { return i + 1 < arguments.size() ? arguments.at(++i).toInt() : 0; };
        if (argument == u"--repeat")
            repeat = number();
        else if (argument == u"--warm-up")
            warmUp = number();
        else if (argument == u"--settle-ms")
            settleMs = number();
        else if (argument == u"bill" || argument == u"warning" || argument == u"typing")
            actions << argument;
        else {
            std::fprintf(stderr,
                         "usage: tarivo_soak [--repeat N] [--warm-up N] [--settle-ms N] [bill|warning|typing ...]\n");
            return 2;
        }
    }
    if (repeat <= 0 || warmUp < 0 || settleMs <= 0) {
        std::fprintf(stderr, "tarivo_soak: counts must be positive\n");
        return 2;
    }
    if (actions.isEmpty())
        actions = {u"bill"_s, u"warning"_s};

    MainWindow window;
    window.show();
    settle(300);

    // The worked example, calculated once: the bill shows figures.
    for (const auto &[field, text] : workedExample)
        window.setFieldText(QString::fromUtf16(field), QString::fromUtf16(text));
    command(window, u"Command1"_s)->click();
    settle(settleMs);

    for (const QString &action : actions) {
        if (action == u"bill") {
            soak("bill opened and closed", warmUp, repeat, [&] { openAndCloseBill(window, settleMs); });
        } else if (action == u"typing") {
            soak("form typed and calculated", warmUp, repeat, [&] { typeFormAndCalculate(window, settleMs); });
        } else {
            // A letter in the new VT reading: refused with the warning box.
            window.setFieldText(u"txtVT2"_s, u"15OO"_s);
            soak("warning box shown and answered", warmUp, repeat, [&] { warnAndAnswer(window, settleMs); });
            window.setFieldText(u"txtVT2"_s, u"1500"_s);
        }
    }
    return 0;
}
