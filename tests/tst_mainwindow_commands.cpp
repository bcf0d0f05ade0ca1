// How the main window answers everything but typing: its commands, menus and
// shortcuts, clicks on its hotspot and bare surface, pointer moves, the
// delayed exit, and the lives of the bill and the information windows.

#include "mainwindowfixture.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tarivo;
using namespace tarivo::testing;

namespace {


const QStringList sideForms{u"Form1"_s, u"Form2"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s};
const QStringList decorations{u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Image1"_s};

// One user action, written "menu:<item>", "click:<control>", "move:<control>",
// "drag:<control>" (all aimed at the control's centre, "surface" for the bare
// surface) or "type:<field>=<text>". A drag presses the button on the control
// and lets it go elsewhere: over the bare surface, or for the surface itself
// over a caption.
void perform(WindowFixture &f, const QString &step)
{
    // The kind is the text before the first colon and the target is everything after it, so a
    // typed text that contains a colon stays whole.
    const QString kind = step.section(u':', 0, 0);
    const QString what = step.section(u':', 1);
    // The point is looked up lazily, so "menu" and "type" steps, which name no control on the
    // surface, never ask the fixture for a centre.
    const auto point = [&] { return what == u"surface" ? bareSurfacePoint : f.centreOf(what); };
    if (kind == u"menu") {
        // A missing menu item stops the whole run through qFatal rather than failing one data row,
        // because every later step would be meaningless.
        QAction *item = f.window->menuItem(what);
        if (!item)
            qFatal("no menu item %s", qPrintable(what));
        // trigger() fires the action directly, as a shortcut or menu choice would, without opening
        // any menu.
        item->trigger();
    } else if (kind == u"click") {
        f.clickAt(point());
    } else if (kind == u"drag") {
        const QPoint from = point();
        // Press and release are never over the same widget. A control is let go over the bare
        // point. The bare surface is let go over the caption Label2(0), which lies on it.
        const QPoint to = what == u"surface" ? f.centreOf(u"Label2(0)"_s) : bareSurfacePoint;
        // The release goes to the control that had the press, wherever it is.
        QWidget *pressed = f.receiverAt(from);
        // Both points are given in surface coordinates and mapped into the pressed widget. The
        // release can therefore lie outside that widget's rectangle and still be delivered to it.
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(f.window->surface(), from));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(f.window->surface(), to));
    } else if (kind == u"move") {
        f.moveTo(point());
    } else if (kind == u"type") {
        // Only the first '=' splits, so "Text1= " types a single blank and "Text1=" would type
        // nothing.
        f.type(what.section(u'=', 0, 0), what.section(u'=', 1));
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

// Steps run strictly in order, and each one sees what the earlier steps left open, hidden or
// typed.
void performAll(WindowFixture &f, const QStringList &steps)
{
    for (const QString &step : steps)
        perform(f, step);
}

// The result keeps the order of names, not the order the windows were opened in. Instructions then
// saving, or saving then instructions, both give {"Form1", "Form7"}, so expected lists must follow
// sideForms or decorations.
QStringList visibleOf(const WindowFixture &f, const QStringList &names, bool sideWindows)
{
    QStringList visible;
    for (const QString &name : names)
        if (sideWindows ? f.sideWindowVisible(name) : f.control(name)->isVisible())
            visible << name;
    return visible;
}

// The bill's caption is read from the Form6 side window. Every caller has opened the bill before
// asking.
QString billFigure(const WindowFixture &f, const QString &name)
{
    return captionIn(f.window->sideWindow(u"Form6"_s), name);
}

void activate(QWidget *window)
{
    // Shortcuts typed with QTest::keyClick reach only an active window, so the wait must succeed.
    // A failure aborts the run instead of giving misleading key results.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window cannot be made active");
}

} // namespace

// All tests but the last build a fresh WindowFixture, so no side window, timer or count carries
// over between data rows. QtTest runs the slots in the order they are declared here.
class TestMainWindowCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sideWindows_data();
    void sideWindows();
    void markerClickCalculatesNothing();

    void ctrlOIsACalculationClick();
    void keys_data();
    void keys();

    void pointerEffects_data();
    void pointerEffects();

    void exitAfterOneSecond();
    void exitRequests_data();
    void exitRequests();
    void closingEndsAtOnce_data();
    void closingEndsAtOnce();

    void billLifecycle();
    void billFromWhatTheWindowHolds_data();
    void billFromWhatTheWindowHolds();
    void informationWindowLifecycle_data();
    void informationWindowLifecycle();

    // Last: it ends the program's event loops as the program does.
    void printerDialogHoldsUpTheBillOnly();
};

void TestMainWindowCommands::initTestCase()
{
    // Without this, closing the main window in closingEndsAtOnce, or the last visible window
    // anywhere, could quit the application before the remaining tests run.
    QApplication::setQuitOnLastWindowClosed(false);
    // The bare point used for surface clicks and moves must stay bare.
    WindowFixture f;
    // Checked once for every later row. If a control ever covered bareSurfacePoint, each "surface"
    // click and move would hit that control and the rows would test something else.
    QCOMPARE(f.window->surface()->childAt(bareSurfacePoint), nullptr);
}

// ---------------------------------------------------------------------------

void TestMainWindowCommands::sideWindows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("visible");

    // Step strings shared by the rows below. The menu names must match what menuItem looks up, or
    // perform aborts.
    const QString instructions = u"menu:mnuUputstvoItem"_s, about = u"menu:mnuProgramItem"_s,
                  saving = u"menu:mnuŠtednjaItem"_s, hotspot = u"click:Label35"_s, surface = u"click:surface"_s,
                  print = u"click:Command3"_s, printMenu = u"menu:mnuŠtampajItem"_s;
    const auto row = [](const char *name, const QStringList &steps, const QStringList &visible) {
        QTest::newRow(name) << steps << visible;
    };
    row("instructions", {instructions}, {u"Form1"_s});
    row("about", {about}, {u"Form2"_s});
    row("about replaces instructions", {instructions, about}, {u"Form2"_s});
    row("instructions replace about", {about, instructions}, {u"Form1"_s});
    row("saving beside instructions", {instructions, saving}, {u"Form1"_s, u"Form7"_s});
    row("hotspot opens billing-power rules", {hotspot}, {u"Form8"_s});
    row("hotspot while its highlight shows", {u"move:Label35"_s, hotspot}, {u"Form8"_s});
    // Instructions, saving and the rules window are all open before the surface click, and none of
    // them survives it.
    row("surface hides the four", {instructions, saving, hotspot, surface}, {});
    row("surface hides about", {about, surface}, {});
    // Clicks on controls are theirs; frame lines let them through to the surface.
    row("click in a field", {instructions, saving, u"click:txtVT1"_s}, {u"Form1"_s, u"Form7"_s});
    row("click on a list", {about, u"click:Combo6"_s}, {u"Form2"_s});
    row("click on a caption", {instructions, u"click:Label2(0)"_s}, {u"Form1"_s});
    row("click on a grid cell", {hotspot, u"click:Label9"_s}, {u"Form8"_s});
    // The frame line passes the click on to the surface, so both open windows close, exactly as a
    // bare surface click would close them.
    row("click on a frame line", {instructions, hotspot, u"click:Line3"_s}, {});
    // With a year typed, the print command opens the bill. The surface click hides the other two
    // windows but leaves Form6 showing.
    row("surface keeps the bill", {u"type:Text1=2008"_s, print, instructions, hotspot, surface}, {u"Form6"_s});
    // The move over Command1 shows the marker Picture1 before it is clicked. Every window except
    // Form8 is hidden, including the bill.
    row("marker hides all but the rules",
        {u"type:Text1=0"_s, print, instructions, saving, hotspot, u"move:Command1"_s, u"click:Picture1"_s},
        {u"Form8"_s});
    row("marker hides about", {about, u"move:Command1"_s, u"click:Picture1"_s}, {});
    // Where the hidden marker would be there is only the surface.
    row("hidden marker is surface", {u"type:Text1=0"_s, print, instructions, u"click:Picture1"_s},
        {u"Form6"_s});
    // A click is a press and a release over the same control.
    row("hotspot pressed, let go off it", {u"drag:Label35"_s}, {});
    row("surface pressed, let go over a caption", {instructions, saving, u"drag:surface"_s},
        {u"Form1"_s, u"Form7"_s});
    // Pressed on the marker and released over the surface, this counts as no click, so both about
    // and the bill stay open.
    row("marker pressed, let go off it", {u"type:Text1=0"_s, print, about, u"move:Command1"_s, u"drag:Picture1"_s},
        {u"Form2"_s, u"Form6"_s});
    // These rows expect an empty year to open no bill, while "0" or a single blank does.
    row("print, year empty", {print}, {});
    row("print menu, year empty", {printMenu}, {});
    row("print, year 0", {u"type:Text1=0"_s, print}, {u"Form6"_s});
    row("print, year a blank", {u"type:Text1= "_s, print}, {u"Form6"_s});
    row("print menu, year 0", {u"type:Text1=0"_s, printMenu}, {u"Form6"_s});
    // The bill was only hidden by the surface click, so a second print shows it again.
    row("print again after the surface", {u"type:Text1=0"_s, print, surface, print}, {u"Form6"_s});
}

void TestMainWindowCommands::sideWindows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, visible);

    WindowFixture f;
    performAll(f, steps);
    QCOMPARE(visibleOf(f, sideForms, true), visible);
    // None of these calculates, warns, or ends anything.
    QCOMPARE(f.notifier.texts, QStringList());
    QCOMPARE(f.notifier.beeps, 0);
    QCOMPARE(f.text(u"txtVT1"_s), QString());
    // No step in these rows may start the delayed exit or request an end.
    QVERIFY(!f.window->exitTimer()->isActive());
    QCOMPARE(f.endRequests, 0);
}

// The marker lies over the calculation command's edge; its click must not
// reach the command.
void TestMainWindowCommands::markerClickCalculatesNothing()
{
    WindowFixture f;
    // The figures after the worked example are kept, so the final comparison shows that the marker
    // click left every one of them unchanged.
    const Texts bill = f.calculateWorkedExample();
    performAll(f, {u"click:Command3"_s, u"menu:mnuUputstvoItem"_s, u"menu:mnuŠtednjaItem"_s});
    // A reading changed after the calculation would alter the figures if the click reached
    // Command1. An unchanged result therefore proves that no calculation ran.
    f.type(u"txtVT2"_s, u"1600"_s);
    QSignalSpy clicked(qobject_cast<QAbstractButton *>(f.control(u"Command1"_s)), &QAbstractButton::clicked);

    // Hovering the calculation command shows the marker, which is only clickable while it is
    // visible.
    f.moveOver(u"Command1"_s);
    QVERIFY(f.control(u"Picture1"_s)->isVisible());
    // The marker must be the topmost widget at its own centre, or the click below could land on
    // Command1 and mean nothing for this test.
    QCOMPARE(f.receiverAt(f.centreOf(u"Picture1"_s)), f.control(u"Picture1"_s));
    f.click(u"Picture1"_s);

    QCOMPARE(visibleOf(f, sideForms, true), QStringList());
    QCOMPARE(clicked.count(), 0);
    // One beep is the count a single calculation gives in ctrlOIsACalculationClick. Any beep from
    // the marker click would raise it to two.
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.notifier.texts, QStringList());
    QCOMPARE(f.texts(bill.keys()), bill);
}

// ---------------------------------------------------------------------------

void TestMainWindowCommands::ctrlOIsACalculationClick()
{
    // The same input is calculated once by mouse and once by Ctrl+O, and the two results must
    // match cell for cell.
    WindowFixture clicked;
    clicked.fill(workedExampleInput());
    clicked.calculate();

    WindowFixture keyed;
    keyed.fill(workedExampleInput());
    activate(keyed.window.get());
    // The focus is in a reading field, so the shortcut must work even while a text field has the
    // keyboard.
    keyed.control(u"txtVT2"_s)->setFocus();
    QSignalSpy pressed(qobject_cast<QAbstractButton *>(keyed.control(u"Command1"_s)), &QAbstractButton::clicked);
    QTest::keyClick(keyed.window.get(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(pressed.count(), 1);
    QCOMPARE(keyed.notifier.beeps, 1);
    QCOMPARE(keyed.notifier.texts, QStringList());
    QCOMPARE(keyed.texts(filledCells()), clicked.texts(filledCells()));
    QVERIFY(!keyed.text(u"Label28"_s).isEmpty());

    // A refused input is refused the same way.
    keyed.type(u"Combo2"_s, u"Jan"_s);
    QTest::keyClick(keyed.window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(keyed.notifier.texts, QStringList{u"U nekom od polja za mesec niste uneli odgovarajući podatak!"_s});
}

// Keys pressed in a field or on a command, with a complete form: only the
// three shortcuts do anything.
void TestMainWindowCommands::keys_data()
{
    QTest::addColumn<QString>("focus");
    // Keys and modifiers are stored as int and cast back in keys(), since plain ints need no type
    // registration for data columns.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("opened");

    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    const QStringList nothing, bill{u"Form6"_s}, rules{u"Form8"_s};
    // A beep count of 1 marks the rows where the shortcut must run a calculation. The other rows
    // expect no beep at all.
    QTest::newRow("Ctrl+O in a reading") << u"txtMT1"_s << int(Qt::Key_O) << ctrl << 1 << nothing;
    QTest::newRow("Ctrl+O in a list") << u"Combo5"_s << int(Qt::Key_O) << ctrl << 1 << nothing;
    QTest::newRow("Ctrl+P in a year") << u"Text1"_s << int(Qt::Key_P) << ctrl << 0 << bill;
    QTest::newRow("F1 in a reading") << u"txtVT1"_s << int(Qt::Key_F1) << none << 0 << rules;
    QTest::newRow("F1 in a list") << u"Combo6"_s << int(Qt::Key_F1) << none << 0 << rules;
    QTest::newRow("F1 on a command") << u"Command2"_s << int(Qt::Key_F1) << none << 0 << rules;
    QTest::newRow("Return in a reading") << u"txtVT1"_s << int(Qt::Key_Return) << none << 0 << nothing;
    QTest::newRow("Enter in a reading") << u"txtVT2"_s << int(Qt::Key_Enter) << none << 0 << nothing;
    QTest::newRow("Return in a list") << u"Combo6"_s << int(Qt::Key_Return) << none << 0 << nothing;
    QTest::newRow("Esc in a reading") << u"txtVT1"_s << int(Qt::Key_Escape) << none << 0 << nothing;
    QTest::newRow("Esc in a year") << u"Text2"_s << int(Qt::Key_Escape) << none << 0 << nothing;
    // Return on a command, or Esc on the exit command, is expected to do nothing here, not even
    // press the focused button.
    QTest::newRow("Return on the calculation command") << u"Command1"_s << int(Qt::Key_Return) << none << 0 << nothing;
    QTest::newRow("Return on the print command") << u"Command3"_s << int(Qt::Key_Return) << none << 0 << nothing;
    QTest::newRow("Esc on the exit command") << u"Command2"_s << int(Qt::Key_Escape) << none << 0 << nothing;
    // Help about the focused control is Shift+F1 where a program offers it.
    QTest::newRow("Shift+F1 in a reading") << u"txtVT1"_s << int(Qt::Key_F1) << int(Qt::ShiftModifier) << 0 << nothing;
}

void TestMainWindowCommands::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, beeps);
    QFETCH(QStringList, opened);

    WindowFixture f;
    f.fill(workedExampleInput());
    activate(f.window.get());
    f.control(focus)->setFocus();
    // The widget that really holds focus may be a child of the named control, such as the editor
    // inside a list. The key goes there, as it would from a user.
    QWidget *receiver = QApplication::focusWidget();
    QVERIFY(receiver == f.control(focus) || receiver->parentWidget() == f.control(focus));

    QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.notifier.beeps, beeps);
    QCOMPARE(f.notifier.texts, QStringList());
    QCOMPARE(visibleOf(f, sideForms, true), opened);
    // Label28 is filled exactly in the rows that beep, which ties each beep to a calculation and
    // not to some other warning.
    QCOMPARE(f.text(u"Label28"_s).isEmpty(), beeps == 0);
    QVERIFY(!f.window->exitTimer()->isActive());
    QCOMPARE(f.endRequests, 0);
    // A window opened from the keyboard has it, or the keys go on to the
    // main window behind it.
    if (opened.size() == 1)
        QTRY_COMPARE(QApplication::activeWindow(), f.window->sideWindow(opened.first()));
}

// ---------------------------------------------------------------------------

void TestMainWindowCommands::pointerEffects_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("shown");
    const auto row = [](const char *name, const QStringList &moves, const QStringList &shown) {
        QTest::newRow(name) << moves << shown;
    };
    row("calculation command", {u"Command1"_s}, {u"Picture1"_s});
    row("print command", {u"Command3"_s}, {u"Picture2"_s});
    row("exit command", {u"Command2"_s}, {u"Picture3"_s});
    row("exit command, then surface", {u"Command2"_s, u"surface"_s}, {});
    row("command, then a caption", {u"Command1"_s, u"Label2(0)"_s}, {u"Picture1"_s});
    row("command, then a field", {u"Command3"_s, u"txtVT2"_s}, {u"Picture2"_s});
    row("command, then a grid cell", {u"Command2"_s, u"Label4"_s}, {u"Picture3"_s});
    row("command, then its own marker", {u"Command1"_s, u"Picture1"_s}, {u"Picture1"_s});
    row("two commands", {u"Command1"_s, u"Label2(4)"_s, u"Command2"_s}, {u"Picture1"_s, u"Picture3"_s});
    row("all three, then surface", {u"Command1"_s, u"Command3"_s, u"Command2"_s, u"surface"_s}, {});
    row("warning sign", {u"Label35"_s}, {u"Image1"_s});
    row("warning sign and a command", {u"Label35"_s, u"Combo6"_s, u"Command3"_s}, {u"Picture2"_s, u"Image1"_s});
    row("warning sign, then surface", {u"Label35"_s, u"surface"_s}, {});
    row("surface only", {u"surface"_s}, {});
}

void TestMainWindowCommands::pointerEffects()
{
    QFETCH(QStringList, moves);
    QFETCH(QStringList, shown);

    WindowFixture f;
    for (const QString &target : moves) {
        if (target != u"surface") {
            // The pointer really lands there: on the control or a part of it.
            QWidget *receiver = f.receiverAt(f.centreOf(target));
            QVERIFY2(receiver == f.control(target) || f.control(target)->isAncestorOf(receiver),
                     qPrintable(target));
        }
        // The moves run in order, and a decoration stays shown until the surface is reached. "two
        // commands" therefore leaves both Picture1 and Picture3 visible.
        perform(f, u"move:"_s + target);
    }
    // The expected list follows the order of decorations, for example {"Picture2", "Image1"}, not
    // the order of the moves.
    QCOMPARE(visibleOf(f, decorations, false), shown);
    // The highlighted sign lies under the hotspot: the pointer still reaches it.
    if (shown.contains(u"Image1"_s))
        QCOMPARE(f.receiverAt(f.centreOf(u"Label35"_s)), f.control(u"Label35"_s));
}

// ---------------------------------------------------------------------------

// The one test that waits for the real second.
void TestMainWindowCommands::exitAfterOneSecond()
{
    WindowFixture f;
    f.fill(workedExampleInput());
    // The clock starts before the click, so the elapsed time covers the whole delay the user would
    // see.
    QElapsedTimer clock;
    clock.start();
    f.click(u"Command2"_s);
    QVERIFY(f.window->exitTimer()->isActive());
    // A one-second single delay before the program asks to end.
    QCOMPARE(f.window->exitTimer()->interval(), 1000);
    QCOMPARE(f.endRequests, 0);

    // The window keeps working while the second runs.
    f.calculate();
    QCOMPARE(f.notifier.beeps, 1);
    // At 700 ms the second has not run out, so no end may have been requested yet.
    QTest::qWait(700);
    QCOMPARE(f.endRequests, 0);

    // The wait allows up to two more seconds for the single end request before failing.
    QTRY_COMPARE_WITH_TIMEOUT(f.endRequests, 1, 2000);
    // A 100 ms margin below the interval allows for timer granularity, while still catching an end
    // that came far too early.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!f.window->exitTimer()->isActive());
}

void TestMainWindowCommands::exitRequests_data()
{
    QTest::addColumn<QStringList>("requests");
    const QString command = u"click:Command2"_s, menu = u"menu:mnuIzlazItem"_s;
    QTest::newRow("command") << QStringList{command};
    QTest::newRow("menu") << QStringList{menu};
    QTest::newRow("command twice") << QStringList{command, command};
    QTest::newRow("command, then menu") << QStringList{command, menu};
    QTest::newRow("menu, then command") << QStringList{menu, command};
}

// A second request while the second runs keeps the first deadline.
void TestMainWindowCommands::exitRequests()
{
    QFETCH(QStringList, requests);
    WindowFixture f;
    QTimer *timer = f.window->exitTimer();

    perform(f, requests.first());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(f.endRequests, 0);

    // Each further request comes 300 ms later. Remaining time is read just before and just after
    // it.
    for (const QString &request : requests.mid(1)) {
        QTest::qWait(300);
        const int before = timer->remainingTime();
        perform(f, request);
        QVERIFY(timer->isActive());
        const int after = timer->remainingTime();
        // A restarted timer would show about 1000 ms again. With 300 ms already gone, a kept
        // deadline shows about 700 ms, which passes both checks.
        QVERIFY2(after <= before && after < 900, qPrintable(u"%1 ms, then %2 ms"_s.arg(before).arg(after)));
    }
    QCOMPARE(f.endRequests, 0);
    // Exit requests must never make a bill as a side effect.
    QVERIFY(!f.window->sideWindow(u"Form6"_s));
}

void TestMainWindowCommands::closingEndsAtOnce_data()
{
    QTest::addColumn<QString>("helpWindow");
    QTest::addColumn<bool>("exitPending");
    QTest::newRow("instructions open") << u"menu:mnuUputstvoItem"_s << false;
    QTest::newRow("about open, exit pending") << u"menu:mnuProgramItem"_s << true;
}

void TestMainWindowCommands::closingEndsAtOnce()
{
    QFETCH(QString, helpWindow);
    QFETCH(bool, exitPending);

    WindowFixture f;
    // Three side windows are open before closing, so the check below covers windows the close must
    // take down.
    performAll(f, {helpWindow, u"menu:mnuŠtednjaItem"_s, u"click:Label35"_s});
    QCOMPARE(visibleOf(f, sideForms, true).size(), 3);
    if (exitPending)
        f.click(u"Command2"_s);

    // close() returning true means the close was accepted rather than ignored.
    QVERIFY(f.window->close());
    // The end is requested by the close itself, without waiting for any pending one-second delay.
    QCOMPARE(f.endRequests, 1);
    // Form6 is left out because no bill was opened here.
    for (const QString &form : {u"Form1"_s, u"Form2"_s, u"Form7"_s, u"Form8"_s})
        QVERIFY2(!f.sideWindowVisible(form), qPrintable(form));
    // Ended once, and no tick follows to end it again.
    QVERIFY(!f.window->exitTimer()->isActive());
}

// ---------------------------------------------------------------------------

// The bill copies the figures when it is made, and only then.
void TestMainWindowCommands::billLifecycle()
{
    WindowFixture f;
    f.fill(workedExampleInput());
    f.calculate();
    // The total shown after the first calculation, which the bill copies when it is made.
    const QString firstTotal = f.text(u"Label28"_s);

    f.click(u"Command3"_s);
    QPointer<QWidget> bill = f.window->sideWindow(u"Form6"_s);
    QVERIFY(bill && bill->isVisible());
    QCOMPARE(billFigure(f, u"Label46"_s), firstTotal);
    QCOMPARE(billFigure(f, u"Label41"_s), u"2000"_s);

    // Hidden by the marker, recalculated, opened again: the same bill.
    f.moveOver(u"Command1"_s);
    f.click(u"Picture1"_s);
    QVERIFY(!bill->isVisible());
    f.type(u"txtVT2"_s, u"1600"_s);
    f.calculate();
    QVERIFY(f.text(u"Label28"_s) != firstTotal);
    f.click(u"Command3"_s);
    // The same widget object is shown again. The QPointer would have gone null if the bill had
    // been destroyed in between.
    QCOMPARE(f.window->sideWindow(u"Form6"_s), bill.data());
    QVERIFY(bill->isVisible());
    QCOMPARE(billFigure(f, u"Label46"_s), firstTotal);
    QCOMPARE(billFigure(f, u"Label41"_s), u"2000"_s);

    // Opening it while it shows changes nothing either.
    f.type(u"txtVT2"_s, u"1700"_s);
    f.calculate();
    activate(f.window.get());
    // The spy proves that Ctrl+P reaches the print menu item while the bill is already open.
    QSignalSpy printed(f.window->menuItem(u"mnuŠtampajItem"_s), &QAction::triggered);
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed.count(), 1);
    f.click(u"Command3"_s);
    QCOMPARE(f.window->sideWindow(u"Form6"_s), bill.data());
    QVERIFY(bill->isVisible());
    QCOMPARE(billFigure(f, u"Label46"_s), firstTotal);

    // Closed with its close box, it is made anew from the current figures.
    QVERIFY(bill->close());
    // The window stops reporting a closed bill at once. The QTRY below waits for the widget itself
    // to be deleted, which happens later through the event loop.
    QVERIFY(!f.window->sideWindow(u"Form6"_s));
    QTRY_VERIFY(!bill);
    f.click(u"Command3"_s);
    QWidget *fresh = f.window->sideWindow(u"Form6"_s);
    QVERIFY(fresh && fresh->isVisible());
    // The new bill's total matches the current Label28 rather than firstTotal, and it shows the
    // 1700 reading typed last.
    QCOMPARE(billFigure(f, u"Label46"_s), f.text(u"Label28"_s));
    QCOMPARE(billFigure(f, u"Label41"_s), u"2200"_s);
    QCOMPARE(billFigure(f, u"Label12"_s), u"1700"_s);
}

// The print command needs no calculation: the bill shows whatever the
// window holds at that moment.
void TestMainWindowCommands::billFromWhatTheWindowHolds_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Texts>("figures");
    // Only the old year is typed, so the figures the window holds are still empty, except Label41,
    // which the bill shows as "0".
    QTest::newRow("only the old year typed")
        << QStringList{u"type:Text1=2008"_s, u"click:Command3"_s}
        << Texts{{u"Label8"_s, {}}, {u"Label11"_s, {}}, {u"Label16"_s, {}}, {u"Label46"_s, {}}, {u"Label41"_s, u"0"_s}};
    // Both years blank: the calculation writes "0" into both, so printing works.
    QTest::newRow("after a calculation without years")
        << QStringList{u"click:Command1"_s, u"click:Command3"_s}
        << Texts{{u"Label8"_s, u"13.12.26."_s}, {u"Label9"_s, u"13.12.26."_s}, {u"Label11"_s, u"0"_s},
                 {u"Label16"_s, u"0"_s}, {u"Label41"_s, u"0"_s}, {u"Label43"_s, u"95,83"_s}};
}

void TestMainWindowCommands::billFromWhatTheWindowHolds()
{
    QFETCH(QStringList, steps);
    QFETCH(Texts, figures);
    WindowFixture f;
    performAll(f, steps);
    QVERIFY(f.sideWindowVisible(u"Form6"_s));
    // Only the captions listed in each row are checked. Other bill captions are left
    // unconstrained.
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        QCOMPARE(billFigure(f, it.key()), it.value());
}

// ---------------------------------------------------------------------------

void TestMainWindowCommands::informationWindowLifecycle_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("hide"); // "U redu", or a step on the main window
    QTest::newRow("instructions") << u"Form1"_s << u"menu:mnuUputstvoItem"_s << u"U redu"_s;
    QTest::newRow("about") << u"Form2"_s << u"menu:mnuProgramItem"_s << u"click:surface"_s;
    QTest::newRow("saving") << u"Form7"_s << u"menu:mnuŠtednjaItem"_s << u"click:surface"_s;
    QTest::newRow("billing-power rules") << u"Form8"_s << u"click:Label35"_s << u"click:surface"_s;
}

void TestMainWindowCommands::informationWindowLifecycle()
{
    QFETCH(QString, form);
    QFETCH(QString, open);
    QFETCH(QString, hide);

    WindowFixture f;
    QVERIFY(!f.window->sideWindow(form));
    perform(f, open);
    QPointer<QWidget> first = f.window->sideWindow(form);
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->objectName(), form);

    // "U redu" is a marker for pressing the side window's own Command1 button. Any other value is
    // a step performed on the main window.
    if (hide == u"U redu") {
        auto *ok = first->findChild<QPushButton *>(u"Command1"_s);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        perform(f, hide);
    }
    QVERIFY(!first->isVisible());
    // Hiding keeps the same window object registered with the main window, which the reopen below
    // relies on.
    QCOMPARE(f.window->sideWindow(form), first.data());

    perform(f, open);
    QCOMPARE(f.window->sideWindow(form), first.data());
    QVERIFY(first->isVisible());

    // Closing, unlike hiding, forgets the window and deletes it. The next open must therefore make
    // a new one.
    QVERIFY(first->close());
    QVERIFY(!f.window->sideWindow(form));
    QTRY_VERIFY(!first);
    perform(f, open);
    QWidget *fresh = f.window->sideWindow(form);
    QVERIFY(fresh && fresh->isVisible());
}

// With the program's own printer and its real dialog: the main window stays
// in use while the dialog waits, and closing it ends the program with the
// dialog gone and nothing printed or said.
void TestMainWindowCommands::printerDialogHoldsUpTheBillOnly()
{
    RecordingNotifier notifier;
    // The window is built directly, not through WindowFixture, with the date fixed by the lambda
    // and a RecordingNotifier to catch any message.
    MainWindow window(MainWindowServices{NumberLocale::serbianLatin(), &notifier, nullptr,
                                         [] { return QDate(2026, 12, 13); }, {}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // setFieldText fills the year without simulated typing, which is enough for the print command
    // to open the bill.
    window.setFieldText(u"Text1"_s, u"2008"_s);
    QTest::mouseClick(window.control(u"Command3"_s), Qt::LeftButton);
    QPointer<QWidget> bill = window.sideWindow(u"Form6"_s);
    QVERIFY(bill);
    QWidget *picture = bill->findChild<QWidget *>(u"Picture1"_s);
    // Up to five seconds are allowed for the bill's Picture1 to appear before it can be clicked.
    QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), 5000);

    QPointer<QDialog> dialog;
    bool dialogShown = false;
    bool modalToTheBill = false;
    bool mainWindowAnswers = false;
    // The click on Picture1 below opens a dialog and does not return while it runs. This polling
    // timer keeps firing inside the dialog's own event loop and does the checks from there.
    QTimer whileOpen;
    whileOpen.setInterval(50);
    connect(&whileOpen, &QTimer::timeout, this, [&] {
        dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        whileOpen.stop();
        dialogShown = true;
        // The dialog must be window-modal and parented to the bill, which blocks the bill but
        // leaves the main window free.
        modalToTheBill = dialog->windowModality() == Qt::WindowModal && dialog->parentWidget() == bill;
        // Clicked the way the window system delivers it, which a dialog modal
        // to the whole program would hold back.
        QWidget *sign = window.control(u"Label35"_s);
        // The click is sent through the main window's window handle, as the window system would
        // deliver it, at the hotspot's centre in window coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, sign->mapTo(&window, sign->rect().center()));
        // The rules window appearing shows that the main window took the click while the dialog
        // was still waiting.
        mainWindowAnswers = window.sideWindow(u"Form8"_s) && window.sideWindow(u"Form8"_s)->isVisible();
        // Closing the main window is expected to end the program and dismiss the dialog, which
        // lets the click at the end of this test return.
        window.close();
    });
    whileOpen.start();
    // This call returns only once the dialog's event loop has ended, after the timer's checks have
    // run.
    QTest::mouseClick(picture, Qt::LeftButton);

    QVERIFY(dialogShown);
    QVERIFY(modalToTheBill);
    QVERIFY(mainWindowAnswers);
    QVERIFY(!window.isVisible());
    QVERIFY2(!dialog || !dialog->isVisible(), "the printer dialog is left behind");
    QCOMPARE(notifier.texts, QStringList());
    // The program's end told every event loop to stop; the test's own goes on.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// QTEST_MAIN supplies main, creates the application object and runs the slots in their declared
// order, which keeps the printer test last.
QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindow_commands.moc"
