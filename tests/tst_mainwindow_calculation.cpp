// The calculation as the household meets it in the main window: typed into
// the real fields, started with the real command, answered in the real
// digit-count dialogs. The arithmetic itself is covered by tst_calculation;
// here it is the wiring that must hold: every text reaches the window, the
// messages reach the user, the dialogs hand their modulus back and start the
// next run, and a refused run leaves the last bill standing.

#include "digitcountdialog.h"
#include "labelfit.h"
#include "mainwindowfixture.h"
#include "messages.h"
#include "toolkittranslation.h"
#include "usernotifier.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tarivo;
using namespace tarivo::testing;

// Registers the enum and struct types so that they can serve as QTest data columns.
Q_DECLARE_METATYPE(tarivo::NumberLocale)
Q_DECLARE_METATYPE(tarivo::WarningIcon)
Q_DECLARE_METATYPE(tarivo::testing::TypedFields)

namespace {

// The message texts are UTF-8 byte strings; converting them gives the QStrings the notifier is
// compared against.
QString msg(const char *text) { return QString::fromUtf8(text); }

const QString today = u"13.12.26."_s; // 13 Dec 2026 in the Serbian short form

// The worked example's cells, in the order of filledCells().
Texts workedExampleCells(const QStringList &texts)
{
    // Pairs names with texts by position, so the list passed in must follow filledCells() in both
    // order and length; the assert catches a length mismatch only in debug builds.
    const QStringList names = filledCells();
    Q_ASSERT(names.size() == texts.size());
    Texts cells;
    for (qsizetype i = 0; i < names.size(); ++i)
        cells.insert(names[i], texts[i]);
    return cells;
}

QComboBox *digitCountField(QWidget *dialog)
{
    // Returns nullptr for a null dialog instead of dereferencing it; the digit count is typed into
    // the combo box named Combo1.
    return dialog ? dialog->findChild<QComboBox *>(u"Combo1"_s) : nullptr;
}

void pressDialogButton(QWidget *dialog, const QString &name)
{
    // A failed QVERIFY2 returns only from this helper; QTest still records the failure, but the
    // caller goes on.
    auto *button = dialog->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers a digit-count dialog: types the count and presses "U redu".
void answerDigitCount(QWidget *dialog, const QString &count)
{
    // The dialog must already be visible, or typing and clicking would act on a hidden window.
    QVERIFY(dialog && dialog->isVisible());
    WindowFixture::typeInto(digitCountField(dialog), count);
    // Confirms that the typed count actually landed in the field before "U redu" starts a run with
    // it.
    QCOMPARE(digitCountField(dialog)->currentText(), count);
    pressDialogButton(dialog, u"Command1"_s);
}

void deleteClosedWindows()
{
    // Runs pending deleteLater calls, which also clears any QPointer to a window deleted when it
    // was closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One record per message box seen; icon stays -1 until a box's icon has been read into it.
struct SeenBox {
    bool modal = false;
    QString title, text;
    int icon = -1;
    QStringList buttons;
    QMessageBox::StandardButtons standardButtons;
};

// Answers every modal message box that comes up while it lives by clicking
// its OK button, and notes what the box showed. After five seconds without a
// box it closes any box left, so that a box that cannot be answered does not
// hang the test.
class BoxAnswerer : public QObject {
public:
    // The poll runs every 20 ms, including inside a message box's own modal event loop, so a box
    // can be answered while the code that opened it is still blocked.
    BoxAnswerer()
    {
        m_clock.start();
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_poll.start();
    }

    QList<SeenBox> boxes;

private:
    void answer()
    {
        // Only a QMessageBox that is the active modal widget gets answered; any other modal widget
        // is left alone.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // The five seconds count from construction or from the last answered box, because
            // answer() restarts the clock.
            if (m_clock.elapsed() > 5000) {
                // After giving up, polling stops for good, and any message box still among the
                // top-level widgets is closed with result 0.
                m_poll.stop();
                for (QWidget *stray : QApplication::topLevelWidgets())
                    if (auto *strayBox = qobject_cast<QMessageBox *>(stray))
                        strayBox->done(0);
            }
            return;
        }
        SeenBox seen{box->isModal(), box->windowTitle(), box->text(), int(box->icon()), {}, box->standardButtons()};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        boxes << seen;
        // Restarting the clock gives each following box its own five seconds.
        m_clock.restart();
        // Clicks OK the way a user would; a box without an OK button is closed with done(0)
        // instead.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QElapsedTimer m_clock;
    QTimer m_poll;
};

} // namespace

class TestMainWindowCalculation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the application running when a test closes its last visible window, such as a
        // dialog or side window.
        QApplication::setQuitOnLastWindowClosed(false);
        // As the program does: the box's button comes from the toolkit.
        installToolkitTranslation();
    }

    void workedExample_data();
    void workedExample();
    // inputChecks uses every row, while failedCheckKeepsPreviousBill passes true and gets only the
    // rows whose run does not complete.
    void inputChecks_data() { addInputCheckRows(false); }
    void inputChecks();
    void failedCheckKeepsPreviousBill_data() { addInputCheckRows(true); }
    void failedCheckKeepsPreviousBill();

    void rolloverThroughDialog();
    void digitCountDialogWeights_data();
    void digitCountDialogWeights();
    void digitCountDialogCaptionsFit_data();
    void digitCountDialogCaptionsFit();
    void tooFewDigitsAsksAgain();
    void bothRegistersRolledOver();
    void refusedDigitCount_data();
    void refusedDigitCount();
    void dialogLeftOrDismissed_data();
    void dialogLeftOrDismissed();

    void readingBeyondRange();
    void consumptionTooLargeAfterStoppedRollover();

    void desktopWarningBox_data();
    void desktopWarningBox();
    void desktopWarningBoxInTheWindow_data();
    void desktopWarningBoxInTheWindow();

private:
    static void addInputCheckRows(bool stoppingOnly);
};

// ---------------------------------------------------------------------------

void TestMainWindowCalculation::workedExample_data()
{
    // Both rows type the same input and expect the same bill, differing only in the separators of
    // the locale and in whether combo items are picked or typed.
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<bool>("pickFromLists");
    QTest::addColumn<Texts>("cells");

    const QString withoutLimiter = msg(messages::withoutLimiter);
    // The texts follow filledCells() in order; the last two cells read the same in both locales,
    // including the comma in "5,75 kW".
    QTest::newRow("Serbian, typed") << NumberLocale::serbianLatin() << false << workedExampleCells({
        u"262"_s, u"3,936"_s, u"1.031,23"_s, u"88"_s, u"0,984"_s, u"86,59"_s,
        u"938"_s, u"5,904"_s, u"5.537,95"_s, u"312"_s, u"1,476"_s, u"460,51"_s,
        u"300"_s, u"11,808"_s, u"3.542,40"_s, u"100"_s, u"2,952"_s, u"295,20"_s,
        u"10.953,89"_s, u"95,83"_s, u"148,40"_s, u"11.198,12"_s, u"2.015,66"_s, u"13.213,78"_s,
        u"30"_s, u"1500"_s, u"500"_s, withoutLimiter, u"5,75 kW"_s});
    QTest::newRow("English, picked") << NumberLocale::english() << true << workedExampleCells({
        u"262"_s, u"3.936"_s, u"1,031.23"_s, u"88"_s, u"0.984"_s, u"86.59"_s,
        u"938"_s, u"5.904"_s, u"5,537.95"_s, u"312"_s, u"1.476"_s, u"460.51"_s,
        u"300"_s, u"11.808"_s, u"3,542.40"_s, u"100"_s, u"2.952"_s, u"295.20"_s,
        u"10,953.89"_s, u"95.83"_s, u"148.40"_s, u"11,198.12"_s, u"2,015.66"_s, u"13,213.78"_s,
        u"30"_s, u"1500"_s, u"500"_s, withoutLimiter, u"5,75 kW"_s});
}

void TestMainWindowCalculation::workedExample()
{
    QFETCH(NumberLocale, locale);
    QFETCH(bool, pickFromLists);
    QFETCH(Texts, cells);

    WindowFixture f(locale);
    for (const auto &[name, text] : workedExampleInput()) {
        // qobject_cast gives null for controls that are not combo boxes, so those are typed even
        // in the picking row.
        auto *combo = qobject_cast<QComboBox *>(f.control(name));
        if (pickFromLists && combo) {
            // Choosing an item puts its text into the edit part.
            const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // The exact, case-sensitive item must exist in the list; otherwise the row fails
            // instead of quietly falling back to typing.
            QVERIFY2(item >= 0, qPrintable(text));
            combo->setCurrentIndex(item);
        } else {
            f.type(name, text);
        }
        // Each input must show its text before the run, so a later mismatch comes from the
        // calculation and not from entry.
        QCOMPARE(f.text(name), text);
    }
    f.calculate();

    // A completed run shows no message and beeps exactly once.
    QCOMPARE(f.notifier.texts, QStringList());
    QCOMPARE(f.notifier.beeps, 1);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        QCOMPARE(f.text(it.key()), it.value());
    QCOMPARE(f.text(u"Label32"_s), u"2008"_s);
    QCOMPARE(f.text(u"Label33"_s), u"2008"_s);
    // Both modulus fields must be "0" after a plain run.
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    QCOMPARE(f.text(u"Text4"_s), u"0"_s);
    // The inputs stay as the household typed them.
    for (const auto &[name, text] : workedExampleInput())
        QCOMPARE(f.text(name), text);
    for (const QString &name : resultArea())
        QVERIFY2(f.control(name)->isVisible(), qPrintable(name));
    // No digit-count side window may open when no reading has rolled over.
    QVERIFY(!f.window->sideWindow(u"Form4"_s));
}

// ---------------------------------------------------------------------------

// Each row changes the worked example by typing; "afterwards" are fields the
// run must leave with these texts.
void TestMainWindowCalculation::addInputCheckRows(bool stoppingOnly)
{
    QTest::addColumn<TypedFields>("changes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<WarningIcon>>("icons");
    QTest::addColumn<Texts>("afterwards");
    QTest::addColumn<bool>("pastFieldChecks");
    QTest::addColumn<bool>("completes");

    const QList<WarningIcon> stop{WarningIcon::Stop};
    // With stoppingOnly set, rows whose run completes are dropped, because they would leave no
    // refused run to test.
    const auto row = [stoppingOnly](const char *name, const TypedFields &changes, const QStringList &messages,
                                    const QList<WarningIcon> &icons, const Texts &afterwards, bool past,
                                    bool completes) {
        if (!stoppingOnly || !completes)
            QTest::newRow(name) << changes << messages << icons << afterwards << past << completes;
    };

    // Blank readings give no message: each field is rewritten to "0", the consumptions Label30 and
    // Label31 become "0", and the run completes.
    row("blank readings become 0",
        {{u"txtVT1"_s, {}}, {u"txtMT1"_s, {}}, {u"txtVT2"_s, {}}, {u"txtMT2"_s, {}}}, {}, {},
        {{u"txtVT1"_s, u"0"_s}, {u"txtMT1"_s, u"0"_s}, {u"txtVT2"_s, u"0"_s}, {u"txtMT2"_s, u"0"_s},
         {u"Label30"_s, u"0"_s}, {u"Label31"_s, u"0"_s}},
        true, true);
    // Both years blank gives a notice with no icon, and the run still completes: the year fields
    // read "0", both dates show today, and Label22 shows 30.
    row("both years blank", {{u"Text1"_s, {}}, {u"Text2"_s, {}}}, {msg(messages::missingYears)},
        {WarningIcon::None},
        {{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}, {u"Label32"_s, today}, {u"Label33"_s, today},
         {u"Label22"_s, u"30"_s}},
        true, true);
    // One blank year is refused before the field checks pass: no result area is shown, and the
    // blank field is not rewritten to "0".
    row("only the old year blank", {{u"Text1"_s, {}}}, {msg(messages::dateNotNumeric)}, stop,
        {{u"Text1"_s, {}}, {u"Text2"_s, u"2008"_s}}, false, false);
    // Years typed as 0 give the same dates as blank years, but without a message.
    row("years typed as 0", {{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}}, {}, {},
        {{u"Label32"_s, today}, {u"Label33"_s, today}}, true, true);
    // Only the reading's message appears, so the run stops at the reading before it reaches the
    // month.
    row("reading 12a before month Jan", {{u"txtVT1"_s, u"12a"_s}, {u"Combo2"_s, u"Jan"_s}},
        {msg(messages::readingNotNumeric)}, stop, {{u"txtVT1"_s, u"12a"_s}, {u"Combo2"_s, u"Jan"_s}}, false,
        false);
    // Even though the run stops at the month, the blank reading has already been rewritten to "0".
    row("blank reading, month with a trailing blank", {{u"txtMT2"_s, {}}, {u"Combo4"_s, u"jan "_s}},
        {msg(messages::badMonth)}, stop,
        {{u"txtMT2"_s, u"0"_s}, {u"Combo4"_s, u"jan "_s}, {u"Label32"_s, u"2008"_s}}, false, false);
    // Nothing completes a half-typed entry from the list.
    row("month typed halfway", {{u"Combo2"_s, u"ja"_s}}, {msg(messages::badMonth)}, stop,
        {{u"Combo2"_s, u"ja"_s}}, false, false);
    row("day typed as a word", {{u"Combo3"_s, u"pet"_s}}, {msg(messages::dateNotNumeric)}, stop, {},
        false, false);
    row("connection type capitalised", {{u"Combo5"_s, u"Monofazno"_s}}, {msg(messages::badConnectionType)},
        stop, {}, false, false);
    // The limiter text must match its list entry exactly, leading blanks included; the next row,
    // with the blanks, completes.
    row("limiter without its leading blanks", {{u"Combo6"_s, u"6  A"_s}}, {msg(messages::badLimiter)}, stop,
        {{u"Combo6"_s, u"6  A"_s}}, false, false);
    row("limiter typed with its blanks", {{u"Combo6"_s, u"      6  A"_s}}, {}, {},
        {{u"Label2(6)"_s, msg(messages::maximumPower)}, {u"Label2(7)"_s, u"1,38 kW"_s}}, true, true);
    // The result area shows (past is true) yet nothing is filled in: this check comes after the
    // field checks.
    row("negative old reading", {{u"txtVT1"_s, u"-5"_s}, {u"txtVT2"_s, u"10"_s}},
        {msg(messages::negativeNumber)}, stop, {}, true, false);
    // Day 32 leaves Label22 empty.
    row("day 32", {{u"Combo3"_s, u"32"_s}}, {msg(messages::badDay)}, stop, {{u"Label22"_s, {}}}, true, false);
    row("dates reversed", {{u"Combo1"_s, u"20"_s}, {u"Combo3"_s, u"10"_s}}, {msg(messages::dateOrder)}, stop,
        {}, true, false);
}

void TestMainWindowCalculation::inputChecks()
{
    QFETCH(TypedFields, changes);
    QFETCH(QStringList, messages);
    QFETCH(QList<WarningIcon>, icons);
    QFETCH(Texts, afterwards);
    QFETCH(bool, pastFieldChecks);
    QFETCH(bool, completes);

    WindowFixture f;
    // The changes are typed over the worked example, so each row differs from a valid input only
    // in its own fields.
    f.fill(workedExampleInput());
    f.fill(changes);
    f.calculate();

    QCOMPARE(f.notifier.texts, messages);
    QCOMPARE(f.notifier.icons, icons);
    // A beep comes only with a completed run.
    QCOMPARE(f.notifier.beeps, completes ? 1 : 0);
    for (auto it = afterwards.cbegin(); it != afterwards.cend(); ++it)
        QCOMPARE(f.text(it.key()), it.value());
    for (const QString &name : resultArea())
        QVERIFY2(f.control(name)->isVisible() == pastFieldChecks, qPrintable(name));
    // In a fresh window, a completed run fills every cell and a refused run fills none.
    for (const QString &cell : filledCells()) {
        if (completes)
            QVERIFY2(!f.text(cell).isEmpty(), qPrintable(cell));
        else
            QVERIFY2(f.text(cell).isEmpty(), qPrintable(cell));
    }
}

void TestMainWindowCalculation::failedCheckKeepsPreviousBill()
{
    QFETCH(TypedFields, changes);
    QFETCH(QStringList, messages);

    WindowFixture f;
    f.fill(workedExampleInput());
    f.calculate();
    QCOMPARE(f.notifier.beeps, 1);
    // The snapshot includes Text3 and Text4, so a refused run may not touch the modulus fields
    // either.
    const Texts bill = f.texts(filledCells() << u"Text3"_s << u"Text4"_s);

    f.fill(changes);
    f.calculate();
    QCOMPARE(f.notifier.texts, messages);
    // The beep count stays at the 1 from the first run, because a refused run does not beep.
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.texts(bill.keys()), bill);
}

// ---------------------------------------------------------------------------

void TestMainWindowCalculation::digitCountDialogWeights_data()
{
    QTest::addColumn<bool>("vt");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");

    // Only the heading and the list are bold.
    struct Dialog {
        const char *form;
        bool vt;
    };
    // Form4 rows build the dialog with MeterRegister::VT and Form5 rows with MeterRegister::MT;
    // both expect the same fonts.
    for (const Dialog dialog : {Dialog{"Form4", true}, Dialog{"Form5", false}}) {
        const auto row = [&](const char *control, bool bold, int pixels) {
            QTest::addRow("%s %s", dialog.form, control) << dialog.vt << QString::fromLatin1(control) << bold << pixels;
        };
        row("Label2", true, 16);
        row("Combo1", true, 13);
        row("Label1(0)", false, 15);
        row("Label1(1)", false, 15);
        row("Command1", false, 15);
        row("Command2", false, 15);
    }
}

void TestMainWindowCalculation::digitCountDialogWeights()
{
    QFETCH(bool, vt);
    QFETCH(QString, control);
    QFETCH(bool, bold);
    QFETCH(int, pixels);

    RecordingNotifier notifier;
    // The dialog is built on its own with a RecordingNotifier, without a main window.
    const DigitCountDialog dialog(vt ? MeterRegister::VT : MeterRegister::MT, NumberLocale::serbianLatin(), notifier);
    const auto *widget = dialog.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().bold(), bold);
    // Sizes are compared as pixelSize(), so the dialog must set its fonts in pixels.
    QCOMPARE(widget->font().pixelSize(), pixels);
}

void TestMainWindowCalculation::digitCountDialogCaptionsFit_data()
{
    QTest::addColumn<bool>("vt");
    QTest::newRow("Form4") << true;
    QTest::newRow("Form5") << false;
}

// "U broj cifara ne spada decimala (cifra iza zareza)!" stands on one line.
void TestMainWindowCalculation::digitCountDialogCaptionsFit()
{
    QFETCH(bool, vt);
    RecordingNotifier notifier;
    const DigitCountDialog dialog(vt ? MeterRegister::VT : MeterRegister::MT, NumberLocale::serbianLatin(), notifier);
    const QStringList overflowing = overflowingCaptions(dialog);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u"; ")));
}

void TestMainWindowCalculation::rolloverThroughDialog()
{
    WindowFixture f;
    // Keeps the worked-example bill so the test can check that the rollover run leaves it
    // untouched.
    const Texts bill = f.calculateWorkedExample();

    // An old reading above the new one opens Form4 instead of producing a bill.
    f.type(u"txtVT1"_s, u"98500"_s);
    f.type(u"txtVT2"_s, u"1200"_s);
    f.calculate();
    QPointer<QWidget> form4 = f.window->sideWindow(u"Form4"_s);
    QVERIFY(form4 && form4->isVisible());
    QCOMPARE(form4->objectName(), u"Form4"_s);
    QVERIFY(!f.window->sideWindow(u"Form5"_s));
    QCOMPARE(f.texts(bill.keys()), bill);
    QCOMPARE(f.notifier.texts, QStringList());
    // The beep is still the one from the worked example; opening the dialog adds none.
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    // The modulus field keeps "0" and stays hidden while the dialog waits.
    QVERIFY(!f.control(u"Text3"_s)->isVisible());
    // Modeless: the main window stays usable beside it.
    QCOMPARE(form4->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());

    // "U redu" writes the modulus, and the run it starts counts across the
    // rollover and then clears the modulus again.
    QSignalSpy text3(qobject_cast<QLineEdit *>(f.control(u"Text3"_s)), &QLineEdit::textChanged);
    // A count of 5 gives the modulus 100000, and the consumption is 100000 - 98500 + 1200 = 2700,
    // as Label30 shows.
    answerDigitCount(form4, u"5"_s);
    QCOMPARE(text3, (QList<QVariantList>{{u"100000"_s}, {u"0"_s}}));
    QVERIFY(!form4->isVisible());
    QCOMPARE(f.text(u"Label30"_s), u"2700"_s);
    QCOMPARE(f.text(u"Label31"_s), u"500"_s);
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    QCOMPARE(f.text(u"Text4"_s), u"0"_s);
    QCOMPARE(f.notifier.beeps, 2);
    QCOMPARE(f.notifier.texts, QStringList());

    // The modulus served one bill only: the same readings ask again, in the
    // same dialog, which still holds the count.
    f.calculate();
    QCOMPARE(f.window->sideWindow(u"Form4"_s), form4.data());
    QVERIFY(form4->isVisible());
    QCOMPARE(digitCountField(form4)->currentText(), u"5"_s);
    QCOMPARE(f.notifier.beeps, 2);
}

void TestMainWindowCalculation::tooFewDigitsAsksAgain()
{
    WindowFixture f;
    f.fill(workedExampleInput());
    f.type(u"txtVT1"_s, u"98500"_s);
    f.type(u"txtVT2"_s, u"1200"_s);
    f.calculate();
    QWidget *form4 = f.window->sideWindow(u"Form4"_s);
    // A count of 4 gives 10000 - 98500 + 1200 = -87300, which is still negative.
    answerDigitCount(form4, u"4"_s);

    // Four digits still leave the register negative: the run started by
    // "U redu" opens the dialog again, after the dialog had hidden itself.
    QCOMPARE(f.text(u"Text3"_s), u"10000"_s);
    QVERIFY(form4->isVisible());
    QCOMPARE(f.notifier.beeps, 0);
    QCOMPARE(f.notifier.texts, QStringList());
    // With no earlier bill in this fixture, there is no beep and Label4 stays empty.
    QCOMPARE(f.text(u"Label4"_s), QString());
}

void TestMainWindowCalculation::bothRegistersRolledOver()
{
    WindowFixture f;
    f.fill(workedExampleInput());
    f.fill({{u"txtVT1"_s, u"900"_s}, {u"txtVT2"_s, u"100"_s}, {u"txtMT1"_s, u"900"_s}, {u"txtMT2"_s, u"100"_s}});
    // Both registers run from 900 to 100, yet only Form4 opens; Form5 waits until Form4 is
    // answered.
    f.calculate();
    QWidget *form4 = f.window->sideWindow(u"Form4"_s);
    QVERIFY(form4 && form4->isVisible());
    QVERIFY(!f.window->sideWindow(u"Form5"_s));

    // The run started by "U redu" keeps Text3 at 10000, stops at the second register and opens
    // Form5.
    answerDigitCount(form4, u"4"_s);
    QWidget *form5 = f.window->sideWindow(u"Form5"_s);
    QVERIFY(!form4->isVisible());
    QVERIFY(form5 && form5->isVisible());
    QCOMPARE(form5->objectName(), u"Form5"_s);
    QCOMPARE(f.text(u"Text3"_s), u"10000"_s);
    QCOMPARE(f.text(u"Text4"_s), u"0"_s);
    QCOMPARE(f.notifier.beeps, 0);

    // Both moduli apply in the run: 10000 - 900 + 100 = 9200 and 100000 - 900 + 100 = 99200;
    // afterwards both fields are cleared.
    answerDigitCount(form5, u"5"_s);
    QVERIFY(!form5->isVisible());
    QVERIFY(!form4->isVisible());
    QCOMPARE(f.text(u"Label30"_s), u"9200"_s);
    QCOMPARE(f.text(u"Label31"_s), u"99200"_s);
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    QCOMPARE(f.text(u"Text4"_s), u"0"_s);
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.notifier.texts, QStringList());
}

void TestMainWindowCalculation::refusedDigitCount_data()
{
    QTest::addColumn<QString>("count");
    // Too few digits, too many, and a blank field are all refused with the same stop message.
    QTest::newRow("3") << u"3"_s;
    QTest::newRow("8") << u"8"_s;
    QTest::newRow("nothing typed") << QString();
}

void TestMainWindowCalculation::refusedDigitCount()
{
    QFETCH(QString, count);
    WindowFixture f;
    f.fill(workedExampleInput());
    f.type(u"txtVT1"_s, u"98500"_s);
    f.type(u"txtVT2"_s, u"1200"_s);
    f.calculate();
    QWidget *form4 = f.window->sideWindow(u"Form4"_s);
    answerDigitCount(form4, count);

    QCOMPARE(f.notifier.texts, QStringList{msg(messages::badDigitCount)});
    QCOMPARE(f.notifier.icons, QList<WarningIcon>{WarningIcon::Stop});
    QVERIFY(!form4->isVisible());
    // A refused count writes no modulus and starts no bill: Label30 stays empty.
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    QCOMPARE(f.notifier.beeps, 0);
    QCOMPARE(f.text(u"Label30"_s), QString());
}

// What becomes of the typed count when the household leaves the dialog open,
// sends it away with "Izlaz", or closes it with its close box, and then
// calculates again with the same readings.
void TestMainWindowCalculation::dialogLeftOrDismissed_data()
{
    QTest::addColumn<QString>("dismissal");
    QTest::addColumn<bool>("sameDialog");
    QTest::addColumn<QString>("countAfterwards");
    QTest::newRow("left open") << QString() << true << u"6"_s;
    QTest::newRow("Izlaz") << u"Izlaz"_s << true << u"6"_s;
    QTest::newRow("close box") << u"close box"_s << false << QString();
}

void TestMainWindowCalculation::dialogLeftOrDismissed()
{
    QFETCH(QString, dismissal);
    QFETCH(bool, sameDialog);
    QFETCH(QString, countAfterwards);

    WindowFixture f;
    f.fill(workedExampleInput());
    f.type(u"txtVT1"_s, u"98500"_s);
    f.type(u"txtVT2"_s, u"1200"_s);
    f.calculate();
    QPointer<QWidget> first = f.window->sideWindow(u"Form4"_s);
    QVERIFY(first);
    // The count is typed but "U redu" is never pressed.
    WindowFixture::typeInto(digitCountField(first), u"6"_s);

    if (dismissal == u"Izlaz") {
        pressDialogButton(first, u"Command2"_s);
        QVERIFY(first && !first->isVisible());
    } else if (dismissal == u"close box") {
        // The close box deletes the dialog, and the main window forgets it at once, before the
        // deletion runs.
        QVERIFY(first->close());
        QVERIFY(!f.window->sideWindow(u"Form4"_s));
        deleteClosedWindows();
        QVERIFY(!first);
    }
    // Dismissing starts nothing and writes nothing.
    QCOMPARE(f.text(u"Text3"_s), u"0"_s);
    QCOMPARE(f.notifier.texts, QStringList());
    QCOMPARE(f.notifier.beeps, 0);
    QCOMPARE(f.text(u"Label4"_s), QString());

    // After "left open" or "Izlaz" the same widget returns with "6" still typed; after the close
    // box a new dialog opens with an empty field.
    f.calculate();
    QWidget *again = f.window->sideWindow(u"Form4"_s);
    QVERIFY(again && again->isVisible());
    if (sameDialog)
        QCOMPARE(again, first.data());
    QCOMPARE(digitCountField(again)->currentText(), countAfterwards);
    QCOMPARE(f.notifier.texts, QStringList());
}

// ---------------------------------------------------------------------------

void TestMainWindowCalculation::readingBeyondRange()
{
    WindowFixture f;
    const Texts bill = f.calculateWorkedExample();

    // 2147483648 is 2^31, one more than the largest signed 32-bit value; the test expects
    // readingOutOfRange for it.
    f.type(u"txtVT2"_s, u"2147483648"_s);
    f.calculate();
    QCOMPARE(f.notifier.texts, QStringList{msg(messages::readingOutOfRange)});
    QCOMPARE(f.notifier.icons, QList<WarningIcon>{WarningIcon::Stop});
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.texts(bill.keys()), bill);
    // The refused text stays in the field exactly as typed.
    QCOMPARE(f.text(u"txtVT2"_s), u"2147483648"_s);
    QVERIFY(!f.window->sideWindow(u"Form4"_s));
}

// A modulus left behind by a run that stopped at a later check still counts,
// and then pushes a large reading past what a consumption can hold.
void TestMainWindowCalculation::consumptionTooLargeAfterStoppedRollover()
{
    WindowFixture f;
    const Texts bill = f.calculateWorkedExample();

    // Rollover plus day 32: answering the dialog writes the modulus, and the run it starts then
    // stops at the day.
    f.fill({{u"txtVT1"_s, u"98500"_s}, {u"txtVT2"_s, u"1200"_s}, {u"Combo3"_s, u"32"_s}});
    f.calculate();
    QWidget *form4 = f.window->sideWindow(u"Form4"_s);
    answerDigitCount(form4, u"7"_s);
    QCOMPARE(f.notifier.texts, QStringList{msg(messages::badDay)});
    QCOMPARE(f.text(u"Text3"_s), u"10000000"_s);

    // With the modulus 10000000 still set, 10000000 - 0 + 2147483000 = 2157483000, which is more
    // than 2^31 - 1.
    const TypedFields corrected{{u"Combo3"_s, u"31"_s}, {u"txtVT1"_s, u"0"_s}, {u"txtVT2"_s, u"2147483000"_s}};
    f.fill(corrected);
    f.calculate();
    // The notifier's texts accumulate across runs, so the earlier badDay message comes first.
    QCOMPARE(f.notifier.texts, (QStringList{msg(messages::badDay), msg(messages::consumptionTooLarge)}));
    QCOMPARE(f.notifier.icons, (QList<WarningIcon>{WarningIcon::Stop, WarningIcon::Stop}));
    QCOMPARE(f.notifier.beeps, 1);
    QCOMPARE(f.texts(bill.keys()), bill);
    // A run refused at consumptionTooLarge does not clear the modulus.
    QCOMPARE(f.text(u"Text3"_s), u"10000000"_s);
    QCOMPARE(f.text(u"Text4"_s), u"0"_s);
    for (const auto &[name, text] : corrected)
        QCOMPARE(f.text(name), text);
    QVERIFY(!form4->isVisible());
}

// ---------------------------------------------------------------------------

// The desktop's own warning box, answered by a timer the way a user would
// answer it. The timer gives up after a few seconds and closes whatever box
// is left, so that a box that never shows cannot hang the run.
void TestMainWindowCalculation::desktopWarningBox_data()
{
    QTest::addColumn<WarningIcon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("stop") << WarningIcon::Stop << msg(messages::badMonth) << int(QMessageBox::Critical);
    QTest::newRow("notice") << WarningIcon::None << msg(messages::missingYears) << int(QMessageBox::NoIcon);
}

void TestMainWindowCalculation::desktopWarningBox()
{
    QFETCH(WarningIcon, icon);
    QFETCH(QString, text);
    QFETCH(int, shownIcon);

    // The answerer must exist before warn() is called, so that its timer runs inside the box's
    // modal loop.
    BoxAnswerer answerer;
    DesktopNotifier notifier;
    notifier.warn(text, icon);

    // Exactly one box; a second would mean warn() showed the message twice.
    QCOMPARE(answerer.boxes.size(), 1);
    const SeenBox &box = answerer.boxes.first();
    QVERIFY(box.modal);
    QCOMPARE(box.title, u"Upozorenje"_s);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, shownIcon);
    QCOMPARE(box.buttons, QStringList{u"U redu"_s});
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // After the answer, no modal widget may remain.
    QVERIFY(!QApplication::activeModalWidget());
}

// The window's own warning box stops the calculation only while it is open:
// a notice lets the run go on once answered, a refusal ends it.
void TestMainWindowCalculation::desktopWarningBoxInTheWindow_data()
{
    QTest::addColumn<TypedFields>("changes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<QString>("total");
    QTest::newRow("both years blank") << TypedFields{{u"Text1"_s, {}}, {u"Text2"_s, {}}}
                                      << msg(messages::missingYears) << int(QMessageBox::NoIcon) << u"13.213,78"_s;
    QTest::newRow("month capitalised") << TypedFields{{u"Combo4"_s, u"Jan"_s}} << msg(messages::badMonth)
                                       << int(QMessageBox::Critical) << QString();
}

void TestMainWindowCalculation::desktopWarningBoxInTheWindow()
{
    QFETCH(TypedFields, changes);
    QFETCH(QString, text);
    QFETCH(int, shownIcon);
    QFETCH(QString, total);

    // Warnings::OnDesktop routes warnings to real message boxes instead of the recording notifier.
    WindowFixture f(NumberLocale::serbianLatin(), WindowFixture::Warnings::OnDesktop);
    f.fill(workedExampleInput());
    f.fill(changes);
    // The answerer is created just before the run, after the fields have been filled.
    BoxAnswerer answerer;
    f.calculate();

    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, u"Upozorenje"_s);
    QCOMPARE(answerer.boxes.first().text, text);
    QCOMPARE(answerer.boxes.first().icon, shownIcon);
    // After the notice the run completes and Label28 shows the worked total; after the refusal it
    // stays empty.
    QCOMPARE(f.text(u"Label28"_s), total);
    // The recording notifier stays empty, because every warning went to the desktop box.
    QCOMPARE(f.notifier.texts, QStringList());
}

// Needs a QApplication, which QTEST_MAIN creates, because the tests build widgets and message
// boxes.
QTEST_MAIN(TestMainWindowCalculation)
#include "tst_mainwindow_calculation.moc"
