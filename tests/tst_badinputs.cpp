// Texts no household should type, and some it will: very long texts, digits
// of other scripts, odd blanks, numbers at and beyond the 32-bit edge, control
// characters and right-to-left marks. Every row must end in the system's own
// message or a correct bill, and every run must keep the calculation's
// invariants.
#include "calculationfixture.h"
#include "calculationinvariants.h"
#include "digitcount.h"
#include "digitcountdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "messages.h"
#include "textnumbers.h"
#include "usernotifier.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace tarivo;
using namespace tarivo::testing;

// Registers NumberLocale as a meta-type so it can serve as a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(tarivo::NumberLocale)

namespace {

// The two locales the rows run under. Serbian shows decimals with a comma, and in the digit-count
// rows it drops a point as a separator.
const NumberLocale serbian = NumberLocale::serbianLatin();
const NumberLocale english = NumberLocale::english();
// A fixed day given to the window as its clock, so rows that fall back to the current date can
// compare against a known text.
const QDate today(2026, 12, 13);

// The message constants are UTF-8 byte strings; this turns them into QString for comparison with
// the texts the notifier records.
QString msg(const char *text) { return QString::fromUtf8(text); }

// Ten thousand ones lie far beyond any 32-bit value, while 9,999 zeros followed by 7 have the
// value 7 and must read as 7.
const QString tenThousandOnes(10000, u'1');
const QString tenThousandZerosThen7 = QString(9999, u'0') + u'7';

// The real main window with its warnings recorded instead of shown.
struct Window {
    // Builds the real MainWindow with the locale, the recording notifier, the CancellingPrinter, a
    // clock that always returns today and a callable that does nothing.
    explicit Window(const NumberLocale &locale)
        : window(MainWindowServices{locale, &notifier, &printer, [] { return today; }, [] {}})
    {
    }
    // Writes each text into its field as if typed. Nothing is calculated until calculate() is
    // called.
    void type(const FieldTexts &fields)
    {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            window.setFieldText(it.key(), it.value());
    }
    // Clicks Command1 just as a user would, so the window's own checks and messages run.
    void calculate() { qobject_cast<QAbstractButton *>(window.control(u"Command1"_s))->click(); }
    // Takes a snapshot of the named cells' texts for before-and-after comparison.
    FieldTexts cells(const QStringList &names) const
    {
        FieldTexts texts;
        for (const QString &name : names)
            texts.insert(name, window.fieldText(name));
        return texts;
    }

    // notifier and printer are declared before window, so both exist when the window receives
    // their addresses and are destroyed only after it.
    RecordingNotifier notifier;
    CancellingPrinter printer;
    MainWindow window;
};

// The worked example, a complete bill over January 2008, that the rows then
// try to spoil.
FieldTexts goodBill()
{
    // Copies the worked example's name and text pairs into a FieldTexts so that a row can type the
    // whole form.
    FieldTexts form;
    for (const auto &[name, text] : workedExampleInput())
        form.insert(name, text);
    return form;
}

} // namespace

// Three levels: the pure calculation and the digit-count parser first, then the real main window
// and its digit-count dialog, with the same kinds of text typed in.
class TestBadInputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pure calculation over a form with one or two bad texts; an empty
    // message means the bill completes, and `cells` then says what it shows.
    void calculation_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<FieldTexts>("cells");
        // An empty message marks a row that has to complete. The row lambda passes an empty cells
        // map when no figures are checked.
        const QString completes;
        const auto row = [](const char *name, const NumberLocale &l, const FieldTexts &c, const QString &m,
                            const FieldTexts &cells = {}) { QTest::newRow(name) << l << c << m << cells; };
        const QString notNumeric = msg(messages::readingNotNumeric);
        const QString dateNotNumeric = msg(messages::dateNotNumeric);
        const QString outOfRange = msg(messages::readingOutOfRange);

        // Ten thousand ones are refused as not numeric rather than out of range. Ten thousand
        // characters of zeros followed by 7 read as 7 and complete.
        row("10,000 ones as a reading", english, {{u"txtVT2"_s, tenThousandOnes}}, notNumeric);
        row("10,000 characters, zeros then 7", serbian, {{u"txtVT2"_s, tenThousandZerosThen7}}, completes,
            {{u"Label30"_s, u"7"_s}});
        // The padded year reads as its number: the day count stays 30, and Label32 keeps the text
        // as typed.
        row("10,000 characters as a year", serbian, {{u"Text1"_s, QString(9996, u'0') + u"2008"_s}}, completes,
            {{u"Label22"_s, u"30"_s}, {u"Label32"_s, QString(9996, u'0') + u"2008"_s}});
        row("10,000 characters as a month", serbian, {{u"Combo2"_s, QString(10000, u'j')}}, msg(messages::badMonth));
        row("10,000 blanks as the limiter", serbian, {{u"Combo6"_s, QString(10000, u' ')}}, msg(messages::badLimiter));

        // Digits of other scripts are refused, never read as Latin digits.
        row("arabic-indic reading", english, {{u"txtVT2"_s, u"١٢٣"_s}}, notNumeric);
        row("arabic-indic day", serbian, {{u"Combo1"_s, u"١"_s}}, dateNotNumeric);
        row("full-width reading", serbian, {{u"txtMT2"_s, u"１２"_s}}, notNumeric);
        row("full-width year", english, {{u"Text2"_s, u"２００８"_s}}, dateNotNumeric);

        // A no-break space is refused as not numeric, while a tab around the same digits is
        // trimmed and accepted.
        row("no-break space around a reading", serbian, {{u"txtVT2"_s, u"\u00A012\u00A0"_s}}, notNumeric);
        row("no-break space before a day", english, {{u"Combo3"_s, u"\u00A031"_s}}, dateNotNumeric);
        row("tab around a reading", english, {{u"txtVT2"_s, u"\t12\t"_s}}, completes, {{u"Label30"_s, u"12"_s}});
        // The day counts in these rows equal the new day 31 less the old day: "31\t" still gives
        // 30, and "+5" as the old day gives 26.
        row("tab after a day", serbian, {{u"Combo3"_s, u"31\t"_s}}, completes, {{u"Label22"_s, u"30"_s}});

        // Exponent notation is refused as not numeric, for readings and years alike.
        row("1e400 as a reading", english, {{u"txtVT2"_s, u"1e400"_s}}, notNumeric);
        row("1e400 as a year", english, {{u"Text2"_s, u"1e400"_s}}, dateNotNumeric);
        // -0 reads as zero for a reading, so new 5 less old 0 gives 5. As a day the same text is
        // refused.
        row("-0 as the old reading", serbian, {{u"txtVT1"_s, u"-0"_s}, {u"txtVT2"_s, u"5"_s}}, completes,
            {{u"Label30"_s, u"5"_s}});
        row("-0 as a day", serbian, {{u"Combo1"_s, u"-0"_s}}, msg(messages::badDay));
        row("+5 as a reading", english, {{u"txtMT2"_s, u"+5"_s}}, completes, {{u"Label31"_s, u"5"_s}});
        row("+5 as a day", serbian, {{u"Combo1"_s, u"+5"_s}}, completes, {{u"Label22"_s, u"26"_s}});
        // 2147483647 is the largest 32-bit int and still completes. One more, 2147483648, is out
        // of range, and so is -2147483649.
        row("2147483647 as a reading", english, {{u"txtVT2"_s, u"2147483647"_s}}, completes,
            {{u"Label30"_s, u"2147483647"_s}, {u"Label16"_s, u"2147482047"_s}});
        row("2147483648 as a reading", english, {{u"txtVT2"_s, u"2147483648"_s}}, outOfRange);
        row("-2147483649 as a reading", serbian, {{u"txtMT1"_s, u"-2147483649"_s}}, outOfRange);
        row("twenty nines as a reading", serbian, {{u"txtVT1"_s, u"99999999999999999999"_s}}, outOfRange);
        // Twenty nines fail with the message of each field: the year-span one for a year and the
        // bad-day one for a day.
        row("twenty nines as a year", english, {{u"Text2"_s, u"99999999999999999999"_s}}, msg(messages::yearSpan));
        row("twenty nines as a day", serbian, {{u"Combo3"_s, u"99999999999999999999"_s}}, msg(messages::badDay));

        // Control characters, line breaks and direction marks are refused wherever they sit, even
        // at the end of a month name.
        row("control character in a reading", english, {{u"txtVT2"_s, u"1\u00012"_s}}, notNumeric);
        row("bell after a month", serbian, {{u"Combo4"_s, u"jan\u0007"_s}}, msg(messages::badMonth));
        row("line break in a reading", serbian, {{u"txtVT2"_s, u"1\n2"_s}}, notNumeric);
        row("right-to-left mark before a reading", english, {{u"txtMT2"_s, u"\u200F12"_s}}, notNumeric);
        row("right-to-left mark after a month", serbian, {{u"Combo2"_s, u"jan\u200F"_s}}, msg(messages::badMonth));
        row("right-to-left mark before the connection", serbian, {{u"Combo5"_s, u"\u200Fmonofazno"_s}},
            msg(messages::badConnectionType));
        row("left-to-right mark in a year", english, {{u"Text1"_s, u"20\u200E08"_s}}, dateNotNumeric);

        // The day text takes a point as its decimal mark in both locales. Only the shown count
        // follows the locale: 31 less 1.5 shows as 29,5 or 29.5.
        row("day 1.5, sr", serbian, {{u"Combo1"_s, u"1.5"_s}}, completes, {{u"Label22"_s, u"29,5"_s}});
        row("day 1.5, en", english, {{u"Combo1"_s, u"1.5"_s}}, completes, {{u"Label22"_s, u"29.5"_s}});
        // A year of 0 or -0 makes the date cells show the input's date text instead, and the -0
        // row still counts 30 days.
        row("year 0", serbian, {{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}}, completes,
            {{u"Label32"_s, u"13.12.26."_s}, {u"Label33"_s, u"13.12.26."_s}});
        row("year -0", english, {{u"Text1"_s, u"-0"_s}, {u"Text2"_s, u"0"_s}}, completes,
            {{u"Label32"_s, u"13.12.26."_s}, {u"Label22"_s, u"30"_s}});

        // Two shares that are exact halves both rounded up, and the red
        // zone showed -1 kWh for each register.
        row("fractional day count, halves in two zones", english,
            {{u"Combo1"_s, u"1"_s}, {u"Combo3"_s, u"3.28125"_s}, {u"txtVT2"_s, u"61"_s}, {u"txtMT2"_s, u"61"_s}},
            completes,
            {{u"Label22"_s, u"2.28125"_s}, {u"Label4"_s, u"14"_s}, {u"Label10"_s, u"47"_s}, {u"Label16"_s, u"0"_s},
             {u"Label7"_s, u"14"_s}, {u"Label13"_s, u"47"_s}, {u"Label19"_s, u"0"_s}});
        // Only a digit-count dialog writes the modulus fields; anything else
        // there is no rollover, and a fraction must not reach the kWh.
        row("modulus field holding 0,5", serbian, {{u"txtVT2"_s, u"5"_s}, {u"Text3"_s, u"0,5"_s}}, completes,
            {{u"Label30"_s, u"5"_s}, {u"Label4"_s, u"5"_s}, {u"Text3"_s, u"0"_s}});
        // Text4 holding 12345 is not treated as a rollover: MT 5 still gives a consumption of 5.
        row("modulus field holding 12345", english, {{u"txtMT2"_s, u"5"_s}, {u"Text4"_s, u"12345"_s}}, completes,
            {{u"Label31"_s, u"5"_s}});
    }
    void calculation()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(QString, message);
        QFETCH(FieldTexts, cells);

        // Builds the form from the row's changes with a fixed date text, which is what the year-0
        // rows expect in their date cells.
        const CalculationInput input{formWith(changes), locale, u"13.12.26."_s};
        // The invariants are checked on every row, whatever its outcome, so a stopped run is held
        // to them as well.
        const QStringList broken = invariants::brokenByCalculation(input, calculate(input));
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));

        const Outcome outcome = runCalculation(input.fields, locale);
        // A stopped run has to give exactly one message, and a completed run none.
        QCOMPARE(outcome.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome.end, message.isEmpty() ? CalculationEnd::Completed : CalculationEnd::Stopped);
        // Only the cells the row names are compared; all others are left to the invariants.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
    }

    // What the digit-count dialog makes of odd texts: only a count of 4 to 7,
    // however it is written in the locale, gives a modulus.
    void digitCount_data()
    {
        // modulus is 10 raised to the count: 5 gives 100000 and 6 gives 1000000. In Serbian a
        // point is dropped, so "0.5" reads as 5 and is accepted, while "5.0" reads as 50 and is
        // refused.
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("modulus"); // empty: refused
        QTest::newRow("full-width 5") << serbian << u"５"_s << QString();
        QTest::newRow("arabic-indic 5") << english << u"٥"_s << QString();
        QTest::newRow("no-break space") << serbian << u"\u00A05"_s << QString();
        QTest::newRow("tab around") << english << u"\t5\t"_s << u"100000"_s;
        QTest::newRow("right-to-left mark") << english << u"5\u200F"_s << QString();
        QTest::newRow("control character") << serbian << u"\u00015"_s << QString();
        QTest::newRow("+5") << serbian << u"+5"_s << u"100000"_s;
        QTest::newRow("-0") << serbian << u"-0"_s << QString();
        QTest::newRow("1e400") << english << u"1e400"_s << QString();
        QTest::newRow("2147483648") << english << u"2147483648"_s << QString();
        QTest::newRow("twenty nines") << serbian << u"99999999999999999999"_s << QString();
        QTest::newRow("10,000 fives") << english << QString(10000, u'5') << QString();
        QTest::newRow("10,000 characters, zeros then 6") << serbian << QString(9999, u'0') + u'6' << u"1000000"_s;
        QTest::newRow("5.0 sr is 50") << serbian << u"5.0"_s << QString();
        QTest::newRow("0.5 sr is 5") << serbian << u"0.5"_s << u"100000"_s;
    }
    void digitCount()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, modulus);
        // value_or turns a refusal into the empty string the data uses for it. The invariants are
        // checked for refused and accepted counts alike.
        const auto answer = rolloverModulus(typed, locale);
        QCOMPARE(answer.value_or(QString()), modulus);
        QCOMPARE(invariants::brokenByDigitCount(typed, locale, answer), QStringList());
    }

    // Typed into the real window over a complete bill: a refused text shows
    // its message and leaves every result cell of the earlier bill as it was;
    // an accepted one gives the bill that `cells` describes.
    void window_data()
    {
        // Refused rows expect the typed text to stay in its field. The year rows expect the date
        // cells to show the fixed day in the locale's date form, while Text1 keeps "0" or "-0".
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<FieldTexts>("cells");
        const QString completes;
        // The fixed day written as each locale shows a date.
        const QString todaySr = textnum::dateText(today, serbian);
        const QString todayEn = textnum::dateText(today, english);
        QTest::newRow("10,000 ones as a reading") << english << FieldTexts{{u"txtVT2"_s, tenThousandOnes}}
                                                  << msg(messages::readingNotNumeric)
                                                  << FieldTexts{{u"txtVT2"_s, tenThousandOnes}};
        QTest::newRow("10,000 characters, zeros then 7") << serbian
            << FieldTexts{{u"txtVT1"_s, u"0"_s}, {u"txtVT2"_s, tenThousandZerosThen7}} << completes
            << FieldTexts{{u"Label30"_s, u"7"_s}, {u"txtVT2"_s, tenThousandZerosThen7}};
        QTest::newRow("10,000 characters as a month") << serbian << FieldTexts{{u"Combo4"_s, QString(10000, u'j')}}
                                                      << msg(messages::badMonth)
                                                      << FieldTexts{{u"Combo4"_s, QString(10000, u'j')}};
        QTest::newRow("no-break space around a reading") << serbian << FieldTexts{{u"txtMT2"_s, u"\u00A0500"_s}}
                                                         << msg(messages::readingNotNumeric) << FieldTexts{};
        QTest::newRow("tab around a reading") << english << FieldTexts{{u"txtMT2"_s, u"\t600\t"_s}} << completes
                                              << FieldTexts{{u"Label31"_s, u"600"_s}};
        QTest::newRow("right-to-left mark in a reading") << english << FieldTexts{{u"txtVT1"_s, u"\u200F0"_s}}
                                                         << msg(messages::readingNotNumeric) << FieldTexts{};
        QTest::newRow("control character in a day") << serbian << FieldTexts{{u"Combo3"_s, u"3\u00011"_s}}
                                                     << msg(messages::dateNotNumeric) << FieldTexts{};
        QTest::newRow("2147483648 as a reading") << english << FieldTexts{{u"txtVT2"_s, u"2147483648"_s}}
                                                 << msg(messages::readingOutOfRange) << FieldTexts{};
        QTest::newRow("day 1.5, sr") << serbian << FieldTexts{{u"Combo1"_s, u"1.5"_s}} << completes
                                     << FieldTexts{{u"Label22"_s, u"29,5"_s}};
        QTest::newRow("day 1.5, en") << english << FieldTexts{{u"Combo1"_s, u"1.5"_s}} << completes
                                     << FieldTexts{{u"Label22"_s, u"29.5"_s}};
        QTest::newRow("year 0") << serbian << FieldTexts{{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}} << completes
                                << FieldTexts{{u"Label32"_s, todaySr}, {u"Label33"_s, todaySr}, {u"Text1"_s, u"0"_s}};
        QTest::newRow("year -0") << english << FieldTexts{{u"Text1"_s, u"-0"_s}, {u"Text2"_s, u"-0"_s}} << completes
                                 << FieldTexts{{u"Label32"_s, todayEn}, {u"Label33"_s, todayEn}, {u"Text1"_s, u"-0"_s}};
        QTest::newRow("fractional day count, halves in two zones") << english
            << FieldTexts{{u"Combo1"_s, u"1"_s}, {u"Combo3"_s, u"3.28125"_s}, {u"txtVT2"_s, u"61"_s},
                          {u"txtMT2"_s, u"61"_s}}
            << completes << FieldTexts{{u"Label16"_s, u"0"_s}, {u"Label19"_s, u"0"_s}, {u"Label30"_s, u"61"_s}};
    }
    void window()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, typed);
        QFETCH(QString, message);
        QFETCH(FieldTexts, cells);

        // A good bill comes first. It completes with no message and one beep, which sets the beep
        // baseline and the result cells that a refusal has to leave alone.
        Window w(locale);
        w.type(goodBill());
        w.calculate();
        QCOMPARE(w.notifier.texts, QStringList());
        QCOMPARE(w.notifier.beeps, 1);
        const FieldTexts earlierBill = w.cells(invariants::resultCells());

        // The row's texts are typed over the good bill, so only those fields differ.
        w.type(typed);
        w.calculate();
        // A refusal adds its single message and no beep and leaves the earlier bill untouched. A
        // completion adds a second beep and no message.
        if (!message.isEmpty()) {
            QCOMPARE(w.notifier.texts, QStringList{message});
            QCOMPARE(w.notifier.beeps, 1);
            QCOMPARE(w.cells(invariants::resultCells()), earlierBill);
        } else {
            QCOMPARE(w.notifier.texts, QStringList());
            QCOMPARE(w.notifier.beeps, 2);
        }
        for (auto it = cells.begin(); it != cells.end(); ++it)
            QCOMPARE(w.window.fieldText(it.key()), it.value());
    }

    // The digit-count dialog of the real window with odd counts typed in.
    void windowDigitCount_data()
    {
        // Old VT 98500 and new 1200 need a rollover. A count of 5 gives modulus 100000, and 100000
        // - 98500 + 1200 = 2700 kWh.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("vtConsumption"); // empty: refused
        QTest::newRow("full-width 5") << u"５"_s << QString();
        QTest::newRow("right-to-left mark") << u"\u200F5"_s << QString();
        QTest::newRow("no-break space") << u"5\u00A0"_s << QString();
        QTest::newRow("10,000 fives") << QString(10000, u'5') << QString();
        QTest::newRow("10,000 characters, zeros then 5") << QString(9999, u'0') + u'5' << u"2700"_s;
        QTest::newRow("tab before 5") << u"\t5"_s << u"2700"_s;
    }
    void windowDigitCount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, vtConsumption);

        Window w(serbian);
        w.type(goodBill());
        // A new VT below the old VT makes the run ask for a digit count in Form4.
        w.type({{u"txtVT1"_s, u"98500"_s}, {u"txtVT2"_s, u"1200"_s}});
        w.calculate();
        auto *dialog = qobject_cast<DigitCountDialog *>(w.window.sideWindow(u"Form4"_s));
        QVERIFY(dialog && dialog->isVisible());

        // The count goes into the drop-down's edit text and Command1 confirms it. The dialog
        // closes whether or not the count is accepted.
        dialog->digitCountField()->setEditText(typed);
        dialog->findChild<QPushButton *>(u"Command1"_s)->click();
        QVERIFY(!dialog->isVisible());
        // Refused: the bad-digit-count message, no beep because no bill completes, and Text3 at 0.
        if (vtConsumption.isEmpty()) {
            QCOMPARE(w.notifier.texts, QStringList{msg(messages::badDigitCount)});
            QCOMPARE(w.window.fieldText(u"Text3"_s), u"0"_s);
            QCOMPARE(w.notifier.beeps, 0);
        } else {
            // Accepted: no message, the VT consumption worked out from the modulus, one beep, and
            // Text3 reading 0 afterwards.
            QCOMPARE(w.notifier.texts, QStringList());
            QCOMPARE(w.window.fieldText(u"Label30"_s), vtConsumption);
            QCOMPARE(w.window.fieldText(u"Text3"_s), u"0"_s);
            QCOMPARE(w.notifier.beeps, 1);
        }
    }
};

// main for this test program; the moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(TestBadInputs)
#include "tst_badinputs.moc"
