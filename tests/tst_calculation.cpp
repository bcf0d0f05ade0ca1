/*
 * Qt Test cases for the bill calculation. Most cases build form field texts, run runCalculation
 * with a Serbian or English number locale, and check the returned Outcome: messages and their
 * icons, the cells written and their text, any dialog asked for, the beeps and how the run ended.
 * Other cases call splitIntoZones directly to check how kWh divide into green, blue and red zones,
 * and rolloverModulus to check how a typed digit count becomes a modulus. Each data-driven slot
 * reads the columns that its _data slot fills. The helpers in the anonymous namespace only
 * assemble FieldTexts.
 */
#include "calculationfixture.h"
#include "digitcount.h"
#include "messages.h"
#include "zonesplit.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace tarivo;
using namespace tarivo::testing;

// Registers NumberLocale with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(tarivo::NumberLocale)

namespace {

// The Serbian locale writes a decimal comma and a dot between thousands, as in 1.031,23. The
// English one swaps the two, as in 1,031.23.
const NumberLocale serbian = NumberLocale::serbianLatin();
const NumberLocale english = NumberLocale::english();

// Turns the UTF-8 message constants into QString so they compare directly with Outcome messages
// and cell texts.
QString msg(const char *text) { return QString::fromUtf8(text); }

// txtVT1 and txtVT2 take the old and new VT reading; txtMT1 and txtMT2 take the old and new MT
// reading. Passing default QStrings, as the blank-readings row does, leaves the fields empty.
FieldTexts readings(const QString &vtOld, const QString &vtNew, const QString &mtOld, const QString &mtNew)
{
    return {{u"txtVT1"_s, vtOld}, {u"txtVT2"_s, vtNew}, {u"txtMT1"_s, mtOld}, {u"txtMT2"_s, mtNew}};
}

// Takes a by value so the caller's map stays unchanged, and returns that copy with b's entries
// added. Used to set fields such as Combo5 or Text3 next to the readings.
FieldTexts merged(FieldTexts a, const FieldTexts &b)
{
    a.insert(b);
    return a;
}

} // namespace

// QTest runs each private slot as a test. A slot named X_data fills rows, and X runs once per row,
// reading the row's columns with QFETCH.
class TestCalculation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whole bills, every result cell compared as text.
    void completeBills_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<FieldTexts>("expected");

        // 1500 VT and 500 MT kWh over the 30-day period reach all three zones. The 350 green kWh
        // split 3:1 as 262,5 and 87,5, which round half to even to 262 and 88. Each amount is kWh
        // times price, e.g. 262 × 3,936 = 1.031,23, and Label36 sums the six amounts.
        const FieldTexts bothRegisters = readings(u"0"_s, u"1500"_s, u"0"_s, u"500"_s);
        // Label26 adds Label24's 95,83 and the power charge 148,40 to Label36's 10.953,89, giving
        // 11.198,12. Label27 is 18% of that, 2.015,66, and Label28 is the sum of the two.
        QTest::newRow("both registers, sr") << serbian << bothRegisters << FieldTexts{
            {u"Label4"_s, u"262"_s}, {u"Label7"_s, u"88"_s}, {u"Label10"_s, u"938"_s},
            {u"Label13"_s, u"312"_s}, {u"Label16"_s, u"300"_s}, {u"Label19"_s, u"100"_s},
            {u"Label5"_s, u"3,936"_s}, {u"Label8"_s, u"0,984"_s}, {u"Label11"_s, u"5,904"_s},
            {u"Label14"_s, u"1,476"_s}, {u"Label17"_s, u"11,808"_s}, {u"Label20"_s, u"2,952"_s},
            {u"Label6"_s, u"1.031,23"_s}, {u"Label9"_s, u"86,59"_s}, {u"Label12"_s, u"5.537,95"_s},
            {u"Label15"_s, u"460,51"_s}, {u"Label18"_s, u"3.542,40"_s}, {u"Label21"_s, u"295,20"_s},
            {u"Label36"_s, u"10.953,89"_s}, {u"Label24"_s, u"95,83"_s}, {u"Label37"_s, u"148,40"_s},
            {u"Label26"_s, u"11.198,12"_s}, {u"Label27"_s, u"2.015,66"_s}, {u"Label28"_s, u"13.213,78"_s},
            {u"Label22"_s, u"30"_s}, {u"Label30"_s, u"1500"_s}, {u"Label31"_s, u"500"_s},
            {u"Label2(6)"_s, msg(messages::withoutLimiter)}, {u"Label2(7)"_s, u"5,75 kW"_s},
            {u"Label32"_s, u"2008"_s}, {u"Label33"_s, u"2008"_s}, {u"Text3"_s, u"0"_s}, {u"Text4"_s, u"0"_s}};
        // Same bill in English: only the separators change. The power text in Label2(7) keeps its
        // decimal comma in both locales.
        QTest::newRow("both registers, en") << english << bothRegisters << FieldTexts{
            {u"Label4"_s, u"262"_s}, {u"Label7"_s, u"88"_s}, {u"Label10"_s, u"938"_s},
            {u"Label13"_s, u"312"_s}, {u"Label16"_s, u"300"_s}, {u"Label19"_s, u"100"_s},
            {u"Label5"_s, u"3.936"_s}, {u"Label8"_s, u"0.984"_s}, {u"Label11"_s, u"5.904"_s},
            {u"Label14"_s, u"1.476"_s}, {u"Label17"_s, u"11.808"_s}, {u"Label20"_s, u"2.952"_s},
            {u"Label6"_s, u"1,031.23"_s}, {u"Label9"_s, u"86.59"_s}, {u"Label12"_s, u"5,537.95"_s},
            {u"Label15"_s, u"460.51"_s}, {u"Label18"_s, u"3,542.40"_s}, {u"Label21"_s, u"295.20"_s},
            {u"Label36"_s, u"10,953.89"_s}, {u"Label24"_s, u"95.83"_s}, {u"Label37"_s, u"148.40"_s},
            {u"Label26"_s, u"11,198.12"_s}, {u"Label27"_s, u"2,015.66"_s}, {u"Label28"_s, u"13,213.78"_s},
            {u"Label22"_s, u"30"_s}, {u"Label30"_s, u"1500"_s}, {u"Label31"_s, u"500"_s},
            {u"Label2(7)"_s, u"5,75 kW"_s}};

        // Halves of a para are judged on the decimal value the household sees.
        QTest::newRow("VT only, VAT half") << serbian << readings(u"1000"_s, u"1205"_s, u"40"_s, u"40"_s)
                                           << FieldTexts{
            {u"Label4"_s, u"205"_s}, {u"Label7"_s, u"0"_s}, {u"Label10"_s, u"0"_s},
            {u"Label5"_s, u"3,444"_s}, {u"Label8"_s, u"0"_s}, {u"Label11"_s, u"5,166"_s},
            {u"Label14"_s, u"0"_s}, {u"Label17"_s, u"10,332"_s}, {u"Label20"_s, u"0"_s},
            {u"Label6"_s, u"706,02"_s}, {u"Label9"_s, u"0,00"_s}, {u"Label36"_s, u"706,02"_s},
            {u"Label26"_s, u"950,25"_s}, {u"Label27"_s, u"171,05"_s}, {u"Label28"_s, u"1.121,30"_s},
            {u"Label30"_s, u"205"_s}, {u"Label31"_s, u"0"_s}};

        // With the VT reading unchanged (7 to 7), only MT is billed, and it takes the one-register
        // prices 3,444, 5,166 and 10,332 that VT gets in the VT-only row. A three-phase connection
        // without a limiter, with consumption past green, bills 11,04 kW.
        QTest::newRow("MT only, three-phase") << serbian
            << merged(readings(u"7"_s, u"7"_s, u"0"_s, u"2000"_s), {{u"Combo5"_s, u"trofazno"_s}})
            << FieldTexts{
            {u"Label7"_s, u"350"_s}, {u"Label13"_s, u"1250"_s}, {u"Label19"_s, u"400"_s},
            {u"Label5"_s, u"0"_s}, {u"Label8"_s, u"3,444"_s}, {u"Label11"_s, u"0"_s},
            {u"Label14"_s, u"5,166"_s}, {u"Label17"_s, u"0"_s}, {u"Label20"_s, u"10,332"_s},
            {u"Label9"_s, u"1.205,40"_s}, {u"Label15"_s, u"6.457,50"_s}, {u"Label21"_s, u"4.132,80"_s},
            {u"Label36"_s, u"11.795,70"_s}, {u"Label2(7)"_s, u"11,04 kW"_s}, {u"Label37"_s, u"284,92"_s},
            {u"Label26"_s, u"12.176,45"_s}, {u"Label27"_s, u"2.191,76"_s}, {u"Label28"_s, u"14.368,21"_s}};

        // No kWh in either register gives zero zone figures and amounts, yet the one-register
        // prices still show. The bill still carries the 6 A limiter's 35,62 for 1,38 kW plus
        // 95,83, which makes 131,45 before VAT.
        QTest::newRow("no consumption") << english
            << merged(readings(u"5"_s, u"5"_s, u"9"_s, u"9"_s), {{u"Combo6"_s, u"      6  A"_s}})
            << FieldTexts{
            {u"Label4"_s, u"0"_s}, {u"Label19"_s, u"0"_s},
            {u"Label5"_s, u"3.444"_s}, {u"Label8"_s, u"0"_s}, {u"Label11"_s, u"5.166"_s},
            {u"Label14"_s, u"0"_s}, {u"Label17"_s, u"10.332"_s}, {u"Label20"_s, u"0"_s},
            {u"Label6"_s, u"0.00"_s}, {u"Label36"_s, u"0.00"_s},
            {u"Label2(6)"_s, msg(messages::maximumPower)}, {u"Label2(7)"_s, u"1,38 kW"_s},
            {u"Label37"_s, u"35.62"_s}, {u"Label26"_s, u"131.45"_s}, {u"Label27"_s, u"23.66"_s},
            {u"Label28"_s, u"155.11"_s}, {u"Label30"_s, u"0"_s}, {u"Label31"_s, u"0"_s}};

        // Green does not qualify (VT has no green kWh) but blue does.
        QTest::newRow("two-register prices from blue") << serbian << readings(u"0"_s, u"1"_s, u"0"_s, u"1000"_s)
            << FieldTexts{
            {u"Label4"_s, u"0"_s}, {u"Label7"_s, u"350"_s}, {u"Label10"_s, u"1"_s}, {u"Label13"_s, u"650"_s},
            {u"Label5"_s, u"3,936"_s}, {u"Label8"_s, u"0,984"_s}, {u"Label6"_s, u"0,00"_s},
            {u"Label9"_s, u"344,40"_s}, {u"Label12"_s, u"5,90"_s}, {u"Label15"_s, u"959,40"_s},
            {u"Label36"_s, u"1.309,70"_s}};
    }
    // A row must complete with no message and exactly one beep, and it must write every result
    // cell. Only the cells the row lists are compared. For example, 18% of 950,25 is exactly
    // 171,045 in decimal and must show as 171,05.
    void completeBills()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(FieldTexts, expected);
        // The locale decides both how the typed numbers are read and how the results are written.
        const Outcome outcome = runCalculation(formWith(changes), locale);
        QCOMPARE(outcome.end, CalculationEnd::Completed);
        // Joins any messages into the failure text so that a stray warning shows in the test log.
        QVERIFY2(outcome.messages.isEmpty(), qPrintable(outcome.messages.join(u'|')));
        QCOMPARE(outcome.beeps, 1);
        for (const QString &cell : calculationResultCells())
            QVERIFY2(outcome.written.contains(cell), qPrintable(cell));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
    }

    void zoneSplit_data()
    {
        // vt and mt are each register's kWh, and days is the length of the period, which may be
        // fractional.
        QTest::addColumn<double>("vt");
        QTest::addColumn<double>("mt");
        QTest::addColumn<double>("days");
        QTest::addColumn<QList<int>>("figures"); // green VT, green MT, blue VT, blue MT, red VT, red MT
        // The limits scale with the period: 350 kWh of green and 1600 kWh of green plus blue per
        // 30 days, counted over both registers together and shared between them by their share of
        // the consumption.
        QTest::newRow("nothing") << 0.0 << 0.0 << 30.0 << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("exactly green limit") << 250.0 << 100.0 << 30.0 << QList<int>{250, 100, 0, 0, 0, 0};
        QTest::newRow("one above green") << 251.0 << 100.0 << 30.0 << QList<int>{250, 100, 1, 0, 0, 0};
        // 1600 kWh fill green and blue exactly and leave red empty. Blue's 1250 splits 3:1 as
        // 937,5 and 312,5, which round half to even to 938 and 312.
        QTest::newRow("exactly blue limit") << 1200.0 << 400.0 << 30.0 << QList<int>{262, 88, 938, 312, 0, 0};
        QTest::newRow("halves to even") << 1500.0 << 500.0 << 30.0 << QList<int>{262, 88, 938, 312, 300, 100};
        QTest::newRow("VT only") << 2000.0 << 0.0 << 30.0 << QList<int>{350, 0, 1250, 0, 400, 0};
        // For one day the limits are 350/30 ≈ 11,67 and 1600/30 ≈ 53,33 kWh. 60 kWh come out as 12
        // + 41 + 7: whole figures that still add up to 60.
        QTest::newRow("one day, all zones") << 60.0 << 0.0 << 1.0 << QList<int>{12, 0, 41, 0, 7, 0};
        // All 12 kWh stay green although the one-day green limit is about 11,67.
        QTest::newRow("one day, green rounded") << 10.0 << 2.0 << 1.0 << QList<int>{10, 2, 0, 0, 0, 0};
        // Over 31 days the green limit grows to about 361,67. 400 VT and 100 MT come out as 290 +
        // 110 and 72 + 28.
        QTest::newRow("31 days") << 400.0 << 100.0 << 31.0 << QList<int>{290, 72, 110, 28, 0, 0};
    }
    void zoneSplit()
    {
        QFETCH(double, vt);
        QFETCH(double, mt);
        QFETCH(double, days);
        QFETCH(QList<int>, figures);
        // In each zone array, index 0 holds the VT figure and index 1 the MT figure.
        const ZoneFigures z = splitIntoZones(vt, mt, days);
        QCOMPARE((QList<int>{z.green[0], z.green[1], z.blue[0], z.blue[1], z.red[0], z.red[1]}), figures);
    }

    // Whatever the consumption and period, no zone goes negative and each
    // register's three figures add up to its consumption.
    void zoneSplitKeepsEveryKwh()
    {
        // The periods include a fractional one and ten years, and mt reaches 2147483647, so the
        // largest 32-bit consumption is covered.
        for (double days : {1.0, 2.0, 29.0, 30.0, 31.0, 365.0, 3650.0, 29.5})
            for (double vt = 0; vt < 5000; vt += 97)
                for (double mt : {0.0, 1.0, 13.0, 350.0, 1601.0, 4999.0, 2147483647.0}) {
                    const ZoneFigures z = splitIntoZones(vt, mt, days);
                    for (std::size_t r = 0; r < 2; ++r) {
                        QVERIFY(z.green[r] >= 0 && z.blue[r] >= 0 && z.red[r] >= 0);
                        // The first figure is widened to qint64 before the addition, so three int
                        // figures near 2147483647 add up in 64 bits. The sum must then equal the
                        // register's input exactly.
                        QCOMPARE(double(qint64(z.green[r]) + z.blue[r] + z.red[r]), r == 0 ? vt : mt);
                    }
                }
    }

    void billingPower_data()
    {
        // connection and limiter are the Combo5 and Combo6 texts. message is what Label2(6) must
        // say, power is the Label2(7) text and charge is the Label37 amount in Serbian format.
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("limiter");
        QTest::addColumn<QString>("vtNew"); // over 30 days from 0
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("charge");
        const QString a = msg(messages::withoutLimiter);
        const QString b = msg(messages::maximumPower);
        const auto row = [](const char *name, const QString &c, const QString &l, const QString &vt,
                            const QString &m, const QString &p, const QString &ch) {
            QTest::newRow(name) << c << l << vt << m << p << ch;
        };
        // Without a limiter, the power depends on connection and consumption. One-phase bills 5,75
        // kW. Three-phase bills 6,90 kW while 350 kWh stay green, and 11,04 kW once a single kWh
        // reaches blue.
        row("1 mono, no limiter", u"monofazno"_s, u"bez limitatora"_s, u"5000"_s, a, u"5,75 kW"_s, u"148,40"_s);
        row("2 three, green only", u"trofazno"_s, u"bez limitatora"_s, u"350"_s, a, u"6,90 kW"_s, u"178,08"_s);
        row("3 three, into blue", u"trofazno"_s, u"bez limitatora"_s, u"351"_s, a, u"11,04 kW"_s, u"284,92"_s);
        // With a limiter, the power is 0,23 kW per ampere, tripled for three phases: 6 A gives
        // 1,38 kW one-phase and 4,14 kW three-phase. The charge grows in step (35,62 and 106,85).
        // The limiter texts carry leading blanks that must be there.
        row("4 mono 6", u"monofazno"_s, u"      6  A"_s, u"100"_s, b, u"1,38 kW"_s, u"35,62"_s);
        row("5 mono 10", u"monofazno"_s, u"    10  A"_s, u"100"_s, b, u"2,30 kW"_s, u"59,36"_s);
        row("6 mono 16", u"monofazno"_s, u"    16  A"_s, u"100"_s, b, u"3,68 kW"_s, u"94,97"_s);
        row("7 mono 20", u"monofazno"_s, u"    20  A"_s, u"100"_s, b, u"4,60 kW"_s, u"118,72"_s);
        row("8 mono 25", u"monofazno"_s, u"    25  A"_s, u"100"_s, b, u"5,75 kW"_s, u"148,40"_s);
        row("9 mono 32", u"monofazno"_s, u"    32  A"_s, u"100"_s, b, u"7,36 kW"_s, u"189,95"_s);
        row("10 mono 40", u"monofazno"_s, u"    40  A"_s, u"100"_s, b, u"9,20 kW"_s, u"237,43"_s);
        row("11 mono 50", u"monofazno"_s, u"    50  A"_s, u"100"_s, b, u"11,50 kW"_s, u"296,79"_s);
        row("12 mono 63", u"monofazno"_s, u"    63  A"_s, u"100"_s, b, u"14,49 kW"_s, u"373,96"_s);
        row("13 three 6", u"trofazno"_s, u"      6  A"_s, u"100"_s, b, u"4,14 kW"_s, u"106,85"_s);
        row("14 three 10", u"trofazno"_s, u"    10  A"_s, u"100"_s, b, u"6,90 kW"_s, u"178,08"_s);
        row("15 three 16", u"trofazno"_s, u"    16  A"_s, u"100"_s, b, u"11,04 kW"_s, u"284,92"_s);
        row("16 three 20", u"trofazno"_s, u"    20  A"_s, u"100"_s, b, u"13,80 kW"_s, u"356,15"_s);
        row("17 three 25", u"trofazno"_s, u"    25  A"_s, u"100"_s, b, u"17,25 kW"_s, u"445,19"_s);
        row("18 three 32", u"trofazno"_s, u"    32  A"_s, u"100"_s, b, u"22,08 kW"_s, u"569,84"_s);
        row("19 three 40", u"trofazno"_s, u"    40  A"_s, u"100"_s, b, u"27,60 kW"_s, u"712,30"_s);
        row("20 three 50", u"trofazno"_s, u"    50  A"_s, u"100"_s, b, u"34,50 kW"_s, u"890,38"_s);
        row("21 three 63", u"trofazno"_s, u"    63  A"_s, u"100"_s, b, u"43,47 kW"_s, u"1.121,87"_s);
    }
    void billingPower()
    {
        QFETCH(QString, connection);
        QFETCH(QString, limiter);
        QFETCH(QString, vtNew);
        QFETCH(QString, message);
        QFETCH(QString, power);
        QFETCH(QString, charge);
        // MT stays at 0, so only the VT consumption decides which zones are reached.
        const FieldTexts form = formWith(merged(readings(u"0"_s, vtNew, u"0"_s, u"0"_s),
                                                {{u"Combo5"_s, connection}, {u"Combo6"_s, limiter}}));
        const Outcome outcome = runCalculation(form, serbian);
        QCOMPARE(outcome.end, CalculationEnd::Completed);
        QCOMPARE(outcome[u"Label2(6)"_s], message);
        QCOMPARE(outcome[u"Label2(7)"_s], power);
        QCOMPARE(outcome[u"Label37"_s], charge);
    }

    // With the new day set to 01, the form's dates span one day. Moving the new year to 2009 makes
    // the span 365 days. Neither Label37 nor Label24 may change with the period.
    void billingPowerIsNotScaledByDays()
    {
        FieldTexts oneDay = formWith({{u"Combo5"_s, u"trofazno"_s}, {u"Combo6"_s, u"    63  A"_s},
                                      {u"Combo3"_s, u"01"_s}});
        FieldTexts aYear = oneDay;
        aYear[u"Text2"_s] = u"2009"_s;
        const Outcome short_ = runCalculation(oneDay, english);
        const Outcome long_ = runCalculation(aYear, english);
        QCOMPARE(short_[u"Label22"_s], u"1"_s);
        QCOMPARE(long_[u"Label22"_s], u"365"_s);
        // The 63 A three-phase charge is 1,121.87 in English format, for one day and for a year
        // alike.
        QCOMPARE(short_[u"Label37"_s], u"1,121.87"_s);
        QCOMPARE(long_[u"Label37"_s], u"1,121.87"_s);
        QCOMPARE(short_[u"Label24"_s], long_[u"Label24"_s]);
    }

    void dates_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QStringList>("oldDate"); // day, month, year
        QTest::addColumn<QStringList>("newDate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("days");
        const auto row = [](const char *name, const NumberLocale &l, const QStringList &o, const QStringList &n,
                            const char *m, const QString &d) { QTest::newRow(name) << l << o << n << msg(m) << d; };
        // An empty message means the dates are accepted, and days is then the expected Label22
        // text.
        const char *none = "";
        row("a month", serbian, {u"01"_s, u"jan"_s, u"2008"_s}, {u"01"_s, u"feb"_s, u"2008"_s}, none, u"31"_s);
        row("over new year", serbian, {u"15"_s, u"dec"_s, u"2007"_s}, {u"15"_s, u"jan"_s, u"2008"_s}, none, u"31"_s);
        // A period of zero days is billed as one.
        row("same day", serbian, {u"10"_s, u"mar"_s, u"2008"_s}, {u"10"_s, u"mar"_s, u"2008"_s}, none, u"1"_s);
        // 2008 is a leap year, yet 28 February to 1 March counts as 1 day, and the ten-year row
        // gives 3650 days. So leap days are not counted.
        row("no leap day", serbian, {u"28"_s, u"feb"_s, u"2008"_s}, {u"01"_s, u"mar"_s, u"2008"_s}, none, u"1"_s);
        row("a year", serbian, {u"01"_s, u"jan"_s, u"2007"_s}, {u"01"_s, u"jan"_s, u"2008"_s}, none, u"365"_s);
        // 31 April is accepted and lands on 1 May, so the period is zero days and bills as one.
        row("31 april is 1 may", serbian, {u"31"_s, u"apr"_s, u"2008"_s}, {u"01"_s, u"maj"_s, u"2008"_s}, none, u"1"_s);
        row("ten years", serbian, {u"01"_s, u"jan"_s, u"1998"_s}, {u"01"_s, u"jan"_s, u"2008"_s}, none, u"3650"_s);
        // From day 1,5 to day 31 is 29,5 days, written with the locale's decimal separator.
        row("fractional day sr", serbian, {u"1.5"_s, u"jan"_s, u"2008"_s}, {u"31"_s, u"jan"_s, u"2008"_s}, none, u"29,5"_s);
        row("fractional day en", english, {u"1.5"_s, u"jan"_s, u"2008"_s}, {u"31"_s, u"jan"_s, u"2008"_s}, none, u"29.5"_s);
        row("new year earlier", serbian, {u"01"_s, u"jan"_s, u"2008"_s}, {u"01"_s, u"jan"_s, u"2007"_s}, messages::yearOrder, {});
        // 9 stays year 9 and is not expanded, so it falls before 2008 and is refused like any
        // earlier year.
        row("two-digit year", serbian, {u"01"_s, u"jan"_s, u"2008"_s}, {u"01"_s, u"jan"_s, u"9"_s}, messages::yearOrder, {});
        // A span of more than ten years is refused; exactly ten years is accepted.
        row("eleven years", serbian, {u"01"_s, u"jan"_s, u"1997"_s}, {u"01"_s, u"jan"_s, u"2008"_s}, messages::yearSpan, {});
        row("old date later", serbian, {u"20"_s, u"jun"_s, u"2008"_s}, {u"10"_s, u"jun"_s, u"2008"_s}, messages::dateOrder, {});
        // Days 0 and 32 lie outside 1 to 31 and are refused.
        row("day 0", serbian, {u"0"_s, u"jan"_s, u"2008"_s}, {u"10"_s, u"jun"_s, u"2008"_s}, messages::badDay, {});
        row("day 32", serbian, {u"01"_s, u"jan"_s, u"2008"_s}, {u"32"_s, u"jun"_s, u"2008"_s}, messages::badDay, {});
        // The English locale takes the comma as a thousands separator, so the day check reads 1,5
        // as 15 and accepts it. The count to the 31st then gives 30 days.
        row("day 1,5 en is 15", english, {u"1,5"_s, u"jan"_s, u"2008"_s}, {u"31"_s, u"jan"_s, u"2008"_s}, none, u"30"_s);
        // -3 is refused as negative rather than as a bad day. Even -0,6, which would round to 0,
        // counts as negative.
        row("negative day", serbian, {u"-3"_s, u"jan"_s, u"2008"_s}, {u"10"_s, u"jun"_s, u"2008"_s}, messages::negativeNumber, {});
        row("negative years", serbian, {u"01"_s, u"jan"_s, u"-2008"_s}, {u"10"_s, u"jun"_s, u"-2008"_s}, messages::negativeNumber, {});
        row("year -0,6", serbian, {u"01"_s, u"jan"_s, u"-0,6"_s}, {u"10"_s, u"jun"_s, u"2008"_s}, messages::negativeNumber, {});
        // -0 is not negative: 1 to 10 January of year 0 gives 9 days.
        row("year -0", english, {u"01"_s, u"jan"_s, u"-0"_s}, {u"10"_s, u"jan"_s, u"0"_s}, none, u"9"_s);
    }
    void dates()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QStringList, oldDate);
        QFETCH(QStringList, newDate);
        QFETCH(QString, message);
        QFETCH(QString, days);
        FieldTexts form = formWith({{u"Combo1"_s, oldDate[0]}, {u"Combo2"_s, oldDate[1]}, {u"Text1"_s, oldDate[2]},
                                    {u"Combo3"_s, newDate[0]}, {u"Combo4"_s, newDate[1]}, {u"Text2"_s, newDate[2]}});
        // Label22 is preset to a marker so that a refused run can be seen to leave the previous
        // period untouched.
        form[u"Label22"_s] = u"previous"_s;
        const Outcome outcome = runCalculation(form, locale);
        // Accepted dates raise no message at all. Refused dates raise exactly one message with the
        // Stop icon, write no result (checked on Label4), and do not beep.
        if (message.isEmpty()) {
            QCOMPARE(outcome.messages, QStringList());
            QCOMPARE(outcome[u"Label22"_s], days);
        } else {
            QCOMPARE(outcome.messages, QStringList{message});
            QCOMPARE(outcome.icons, QList<WarningIcon>{WarningIcon::Stop});
            QCOMPARE(outcome[u"Label22"_s], u"previous"_s);
            QVERIFY(!outcome.written.contains(u"Label4"_s));
            QCOMPARE(outcome.beeps, 0);
        }
    }

    // What a run ends with when a consumption too large for whole kWh meets
    // another fault, and periods shorter than a day. Every check of the form
    // speaks before the refusal of the consumption; a period below one day
    // bills as one. An empty message and dialog: the bill completes.
    void refusalComesLastAndDaysCountAtLeastOne_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<FieldTexts>("cells");
        const auto row = [](const char *name, const NumberLocale &l, const FieldTexts &c, const char *m,
                            const QString &dialog, const FieldTexts &cells = {}) {
            QTest::newRow(name) << l << c << msg(m) << dialog << cells;
        };
        const char *none = "";
        // VT consumption 2147483000 + 10000000, beyond 32 bits.
        const FieldTexts vtTooLarge{{u"txtVT2"_s, u"2147483000"_s}, {u"Text3"_s, u"10000000"_s}};

        // The negative old reading stops the run before the difference of about 4 billion kWh
        // could be refused as too large.
        row("negative reading, consumption beyond 32 bits", english,
            readings(u"-2000000000"_s, u"2000000000"_s, u"0"_s, u"0"_s), messages::negativeNumber, {});
        // The VT reading going down (10 to 5) asks for the VT digit count through Form4, and the
        // run waits there, so the MT overflow is never reported.
        row("VT rolled over, MT beyond 32 bits", serbian,
            merged(readings(u"10"_s, u"5"_s, u"0"_s, u"2147483647"_s), {{u"Text4"_s, u"10000000"_s}}), none,
            u"Form4"_s);
        // Day 40 is refused as a bad day before the too-large VT consumption is looked at.
        row("day 40, consumption beyond 32 bits", serbian, merged(vtTooLarge, {{u"Combo3"_s, u"40"_s}}),
            messages::badDay, {});
        row("old date later, consumption beyond 32 bits", english,
            merged(vtTooLarge, {{u"Combo1"_s, u"20"_s}, {u"Combo3"_s, u"10"_s}}), messages::dateOrder, {});
        // With nothing else wrong, the consumption itself is refused.
        row("only the consumption beyond 32 bits", english, vtTooLarge, messages::consumptionTooLarge, {});
        // 2147483647 plus the modulus 10000000 overflows 32 bits for MT just as for VT, even
        // though the MT reading never went down.
        row("MT alone beyond 32 bits", serbian,
            merged(readings(u"0"_s, u"0"_s, u"0"_s, u"2147483647"_s), {{u"Text4"_s, u"10000000"_s}}),
            messages::consumptionTooLarge, {});

        // Serbian reads "2.9" as 29 for the range check and as 2.9 for the
        // count; in February the two equal dates differ by 1.3e-15.
        row("equal fractional days a hair apart", serbian,
            {{u"Combo1"_s, u"2.9"_s}, {u"Combo2"_s, u"feb"_s}, {u"Combo3"_s, u"2.9"_s}, {u"Combo4"_s, u"feb"_s},
             {u"txtVT2"_s, u"60"_s}},
            none, {},
            {{u"Label22"_s, u"1"_s}, {u"Label4"_s, u"12"_s}, {u"Label10"_s, u"41"_s}, {u"Label16"_s, u"7"_s}});
        // 1,5 to 2,0 is half a day and bills as one. 60 kWh then split 12, 41 and 7, as in the
        // one-day zone split.
        row("half a day", serbian, {{u"Combo1"_s, u"1.5"_s}, {u"Combo3"_s, u"2.0"_s}, {u"txtVT2"_s, u"60"_s}},
            none, {},
            {{u"Label22"_s, u"1"_s}, {u"Label4"_s, u"12"_s}, {u"Label10"_s, u"41"_s}, {u"Label16"_s, u"7"_s}});
        // A period of a day or more keeps its fraction.
        row("a day and a half stays", serbian, {{u"Combo1"_s, u"1.5"_s}, {u"Combo3"_s, u"3"_s}}, none, {},
            {{u"Label22"_s, u"1,5"_s}});
        row("exactly one day", english, {{u"Combo1"_s, u"1.25"_s}, {u"Combo3"_s, u"2.25"_s}}, none, {},
            {{u"Label22"_s, u"1"_s}});
    }
    void refusalComesLastAndDaysCountAtLeastOne()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(QString, message);
        QFETCH(QString, dialog);
        QFETCH(FieldTexts, cells);
        FieldTexts form = formWith(changes);
        form[u"Label22"_s] = u"previous"_s;
        const Outcome outcome = runCalculation(form, locale);
        // A row expects at most one message. An empty dialog string means no digit-count dialog
        // was asked for.
        QCOMPARE(outcome.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome.dialog, dialog);
        for (auto it = cells.begin(); it != cells.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
        // With neither a message nor a dialog, the bill completes. Otherwise the run ends Stopped
        // for a message or AwaitingDigitCount for a dialog, and it writes no result cell.
        if (message.isEmpty() && dialog.isEmpty()) {
            QCOMPARE(outcome.end, CalculationEnd::Completed);
            return;
        }
        QCOMPARE(outcome.end, dialog.isEmpty() ? CalculationEnd::Stopped : CalculationEnd::AwaitingDigitCount);
        for (const QString &cell : calculationResultCells())
            QVERIFY2(!outcome.written.contains(cell), qPrintable(cell));
    }

    void inputChecks_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<FieldTexts>("afterwards");
        const auto m = [](const char *text) { return msg(text); };
        // Blank readings are accepted and written back into their fields as 0.
        QTest::newRow("blank readings become 0") << serbian << readings({}, {}, {}, {}) << QStringList{}
            << readings(u"0"_s, u"0"_s, u"0"_s, u"0"_s);
        // Both years blank only warns. The years become 0, the period stays 30 days and the bill
        // completes. The date cells show the same text as when both years are typed as 0.
        QTest::newRow("both years blank") << serbian << FieldTexts{{u"Text1"_s, {}}, {u"Text2"_s, {}}}
            << QStringList{m(messages::missingYears)}
            << FieldTexts{{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}, {u"Label32"_s, u"13.12.26."_s},
                          {u"Label33"_s, u"13.12.26."_s}, {u"Label22"_s, u"30"_s}};
        // A single blank year is not replaced. It is refused as not numeric and stays blank.
        QTest::newRow("old year blank") << serbian << FieldTexts{{u"Text1"_s, {}}}
            << QStringList{m(messages::dateNotNumeric)} << FieldTexts{{u"Text1"_s, {}}};
        QTest::newRow("year 0 is today") << serbian << FieldTexts{{u"Text1"_s, u"0"_s}, {u"Text2"_s, u"0"_s}}
            << QStringList{} << FieldTexts{{u"Label32"_s, u"13.12.26."_s}, {u"Label33"_s, u"13.12.26."_s}};
        // Label32 echoes the old year as typed, 2.008, and Label33 shows the new year 2008, yet
        // the span check refuses the pair.
        QTest::newRow("year kept as typed") << serbian << FieldTexts{{u"Text1"_s, u"2.008"_s}}
            << QStringList{m(messages::yearSpan)} << FieldTexts{{u"Label32"_s, u"2.008"_s}, {u"Label33"_s, u"2008"_s}};
        // Readings are checked before months, and the first stopping fault ends the checks, so
        // only readingNotNumeric appears.
        QTest::newRow("reading before month") << serbian
            << FieldTexts{{u"txtVT1"_s, u"12a"_s}, {u"Combo2"_s, u"Jan"_s}}
            << QStringList{m(messages::readingNotNumeric)} << FieldTexts{{u"txtVT1"_s, u"12a"_s}};
        // The blank reading has already been written back as 0 when the later month check refuses
        // "jan " with its trailing blank.
        QTest::newRow("blank reading then month") << serbian
            << FieldTexts{{u"txtMT2"_s, {}}, {u"Combo4"_s, u"jan "_s}}
            << QStringList{m(messages::badMonth)} << FieldTexts{{u"txtMT2"_s, u"0"_s}};
        QTest::newRow("day not numeric") << serbian << FieldTexts{{u"Combo3"_s, u"pet"_s}}
            << QStringList{m(messages::dateNotNumeric)} << FieldTexts{};
        // Field texts must match exactly: a capitalised connection type is refused, and so is a
        // limiter text without its leading blanks.
        QTest::newRow("connection type") << serbian << FieldTexts{{u"Combo5"_s, u"Monofazno"_s}}
            << QStringList{m(messages::badConnectionType)} << FieldTexts{};
        QTest::newRow("limiter without blanks") << serbian << FieldTexts{{u"Combo6"_s, u"6  A"_s}}
            << QStringList{m(messages::badLimiter)} << FieldTexts{};
        QTest::newRow("negative old reading") << serbian << readings(u"-5"_s, u"10"_s, u"0"_s, u"0"_s)
            << QStringList{m(messages::negativeNumber)} << FieldTexts{};
        // -0,6 counts as negative though it would round to 0. In English -0 is zero, so 0 to 5
        // gives 5 kWh.
        QTest::newRow("-0,6 is negative") << serbian << readings(u"-0,6"_s, u"5"_s, u"0"_s, u"0"_s)
            << QStringList{m(messages::negativeNumber)} << FieldTexts{};
        QTest::newRow("-0 is zero") << english << readings(u"-0"_s, u"5"_s, u"0"_s, u"0"_s)
            << QStringList{} << FieldTexts{{u"Label30"_s, u"5"_s}};
        // From 0, 12345,5 rounds half to even to a consumption of 12346.
        QTest::newRow("reading rounds half to even") << serbian << readings(u"0"_s, u"12345,5"_s, u"0"_s, u"0"_s)
            << QStringList{} << FieldTexts{{u"Label30"_s, u"12346"_s}};
        // 2147483647 is the largest accepted reading, and equal readings give 0 kWh.
        QTest::newRow("int32 max reading") << english << readings(u"2147483647"_s, u"2147483647"_s, u"0"_s, u"0"_s)
            << QStringList{} << FieldTexts{{u"Label30"_s, u"0"_s}};
        // One past either 32-bit bound is out of range, and so is a twenty-digit number.
        QTest::newRow("reading beyond 32 bits") << english << readings(u"0"_s, u"2147483648"_s, u"0"_s, u"0"_s)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        QTest::newRow("reading below 32 bits") << english << readings(u"-2147483649"_s, u"0"_s, u"0"_s, u"0"_s)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        QTest::newRow("twenty-digit reading") << serbian << readings(u"0"_s, u"99999999999999999999"_s, u"0"_s, u"0"_s)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        // The VT modulus in Text3 is added even though the reading did not go down. 2147483000 +
        // 10000000 exceeds 2147483647, and Text3 keeps its text after the refusal.
        QTest::newRow("modulus pushes past 32 bits") << english
            << merged(readings(u"0"_s, u"2147483000"_s, u"0"_s, u"0"_s), {{u"Text3"_s, u"10000000"_s}})
            << QStringList{m(messages::consumptionTooLarge)} << FieldTexts{{u"Text3"_s, u"10000000"_s}};
    }
    void inputChecks()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(QStringList, messages);
        QFETCH(FieldTexts, afterwards);
        const Outcome outcome = runCalculation(formWith(changes), locale);
        QCOMPARE(outcome.messages, messages);
        for (auto it = afterwards.begin(); it != afterwards.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
        // A run counts as stopped when its last message carries the Stop icon. Warnings with
        // another icon, such as missing years, let the bill complete. A stopped run writes no
        // result cell and does not beep.
        const bool stopped = !messages.isEmpty() && outcome.icons.last() == WarningIcon::Stop;
        QCOMPARE(outcome.end, stopped ? CalculationEnd::Stopped : CalculationEnd::Completed);
        if (stopped) {
            for (const QString &cell : calculationResultCells())
                QVERIFY2(!outcome.written.contains(cell), qPrintable(cell));
            QCOMPARE(outcome.beeps, 0);
        }
    }

    void missingYearsWarningHasNoIconAndComesFirst()
    {
        // Combo2 "x" is a bad month. The missing-years warning comes first with no icon, and the
        // checks go on to the stopping month fault.
        const Outcome outcome = runCalculation(formWith({{u"Text1"_s, {}}, {u"Text2"_s, {}}, {u"Combo2"_s, u"x"_s}}), serbian);
        QCOMPARE(outcome.messages, (QStringList{msg(messages::missingYears), msg(messages::badMonth)}));
        QCOMPARE(outcome.icons, (QList<WarningIcon>{WarningIcon::None, WarningIcon::Stop}));
    }

    void resultAreaShownOnlyPastTheFieldChecks()
    {
        // The twelve widgets of the result area, in the order in which they are shown.
        const QStringList area{u"Line5(3)"_s, u"Line15(3)"_s, u"Line5(4)"_s, u"Line15(4)"_s,
                               u"Label2(6)"_s, u"Label2(7)"_s, u"Line9"_s,    u"Line10"_s,
                               u"Line11"_s,   u"Line12"_s,   u"Label22"_s,   u"Label23"_s};
        QCOMPARE(runCalculation(typicalForm(), serbian).shown, area);
        // A limiter fault stops the run among the field checks, before the area appears.
        QCOMPARE(runCalculation(formWith({{u"Combo6"_s, u"x"_s}}), serbian).shown, QStringList());
        // A later date check still leaves the area shown.
        QCOMPARE(runCalculation(formWith({{u"Combo1"_s, u"32"_s}}), serbian).shown, area);
    }

    void rollover_data()
    {
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("vtTotal");
        QTest::addColumn<QString>("mtTotal");
        // 98500 to 1200 is a VT reading that went down, so the VT digit count is asked for through
        // Form4.
        QTest::newRow("VT rolled over") << readings(u"98500"_s, u"1200"_s, u"0"_s, u"0"_s) << u"Form4"_s << QString() << QString();
        // With Text3 at 100000, the consumption is 1200 − 98500 + 100000 = 2700.
        QTest::newRow("VT with five digits") << merged(readings(u"98500"_s, u"1200"_s, u"0"_s, u"0"_s), {{u"Text3"_s, u"100000"_s}})
                                             << QString() << u"2700"_s << u"0"_s;
        // 5000 to 4000 with a four-digit modulus gives 4000 − 5000 + 10000 = 9000.
        QTest::newRow("VT with four digits") << merged(readings(u"5000"_s, u"4000"_s, u"0"_s, u"0"_s), {{u"Text3"_s, u"10000"_s}})
                                             << QString() << u"9000"_s << u"0"_s;
        // 1200 − 98500 + 10000 is still negative, so the digit count is asked for again.
        QTest::newRow("too few digits") << merged(readings(u"98500"_s, u"1200"_s, u"0"_s, u"0"_s), {{u"Text3"_s, u"10000"_s}})
                                        << u"Form4"_s << QString() << QString();
        // When both registers went down, VT is asked first. Once Text3 settles VT, Form5 asks for
        // MT. With both moduli set, 900 to 100 gives 9200 and 99200.
        QTest::newRow("both: VT first") << readings(u"900"_s, u"100"_s, u"900"_s, u"100"_s) << u"Form4"_s << QString() << QString();
        QTest::newRow("both: then MT") << merged(readings(u"900"_s, u"100"_s, u"900"_s, u"100"_s), {{u"Text3"_s, u"10000"_s}})
                                       << u"Form5"_s << QString() << QString();
        QTest::newRow("both settled") << merged(readings(u"900"_s, u"100"_s, u"900"_s, u"100"_s),
                                                {{u"Text3"_s, u"10000"_s}, {u"Text4"_s, u"100000"_s}})
                                      << QString() << u"9200"_s << u"99200"_s;
        // A negative new reading is not refused as negative here; it is handled like any reading
        // that went down.
        QTest::newRow("new reading below old, negative") << readings(u"10"_s, u"-5"_s, u"0"_s, u"0"_s) << u"Form4"_s << QString() << QString();
        // Equal readings need no modulus and give 0.
        QTest::newRow("unchanged") << readings(u"777"_s, u"777"_s, u"0"_s, u"0"_s) << QString() << u"0"_s << u"0"_s;
    }
    void rollover()
    {
        QFETCH(FieldTexts, changes);
        QFETCH(QString, dialog);
        QFETCH(QString, vtTotal);
        QFETCH(QString, mtTotal);
        const FieldTexts form = formWith(changes);
        const Outcome outcome = runCalculation(form, serbian);
        QCOMPARE(outcome.dialog, dialog);
        QCOMPARE(outcome.messages, QStringList());
        // While a dialog is pending, the modulus field keeps its text and no zone figure is
        // written. After a completed run, both modulus fields are reset to 0.
        if (!dialog.isEmpty()) {
            QCOMPARE(outcome.end, CalculationEnd::AwaitingDigitCount);
            QCOMPARE(outcome[u"Text3"_s], form[u"Text3"_s]);
            QVERIFY(!outcome.written.contains(u"Label4"_s));
            return;
        }
        QCOMPARE(outcome[u"Label30"_s], vtTotal);
        QCOMPARE(outcome[u"Label31"_s], mtTotal);
        QCOMPARE(outcome[u"Text3"_s], u"0"_s);
        QCOMPARE(outcome[u"Text4"_s], u"0"_s);
    }

    void digitCount_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("modulus"); // empty: refused
        // A typed digit count n from 4 to 7 becomes the modulus 10 to the power n, as text.
        QTest::newRow("4") << serbian << u"4"_s << u"10000"_s;
        QTest::newRow("5") << serbian << u"5"_s << u"100000"_s;
        QTest::newRow("6") << serbian << u"6"_s << u"1000000"_s;
        QTest::newRow("7") << serbian << u"7"_s << u"10000000"_s;
        // Surrounding blanks are ignored, and 5,0 in Serbian is a whole number, so it is accepted.
        QTest::newRow("blanks around") << serbian << u" 5 "_s << u"100000"_s;
        QTest::newRow("5,0 sr") << serbian << u"5,0"_s << u"100000"_s;
        // Counts outside 4 to 7, an empty text, letters and fractions are all refused.
        QTest::newRow("3") << serbian << u"3"_s << QString();
        QTest::newRow("8") << serbian << u"8"_s << QString();
        QTest::newRow("empty") << serbian << QString() << QString();
        QTest::newRow("letters") << serbian << u"pet"_s << QString();
        QTest::newRow("not whole, sr") << serbian << u"4,5"_s << QString();
        QTest::newRow("not whole, en") << english << u"6.5"_s << QString();
        // English reads 4,5 as 45, which is outside the accepted range.
        QTest::newRow("4,5 en is 45") << english << u"4,5"_s << QString();
    }
    void digitCount()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, modulus);
        // value_or turns a refusal into an empty string, which matches the empty modulus column.
        QCOMPARE(rolloverModulus(typed, locale).value_or(QString()), modulus);
    }
};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication. The .moc include is needed because
// this Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
