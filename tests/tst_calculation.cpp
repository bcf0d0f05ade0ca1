#include "calculationfixture.h"
#include "digitcount.h"
#include "messages.h"
#include "vatcaption.h"
#include "zonesplit.h"

#include <QTest>

using namespace tarivo;
using namespace tarivo::testing;

Q_DECLARE_METATYPE(tarivo::NumberLocale)

namespace {

const NumberLocale serbian = NumberLocale::serbianLatin();
const NumberLocale english = NumberLocale::english();

QString msg(const char *text) { return QString::fromUtf8(text); }

FieldTexts readings(const QString &vtOld, const QString &vtNew, const QString &mtOld, const QString &mtNew)
{
    return {{u"txtVT1"_qs, vtOld}, {u"txtVT2"_qs, vtNew}, {u"txtMT1"_qs, mtOld}, {u"txtMT2"_qs, mtNew}};
}

FieldTexts merged(FieldTexts a, const FieldTexts &b)
{
    a.insert(b);
    return a;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whole bills, every result cell compared as text.
    void completeBills_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<FieldTexts>("expected");

        const FieldTexts bothRegisters = readings(u"0"_qs, u"1500"_qs, u"0"_qs, u"500"_qs);
        QTest::newRow("both registers, sr") << serbian << bothRegisters << FieldTexts{
            {u"Label4"_qs, u"262"_qs}, {u"Label7"_qs, u"88"_qs}, {u"Label10"_qs, u"938"_qs},
            {u"Label13"_qs, u"312"_qs}, {u"Label16"_qs, u"300"_qs}, {u"Label19"_qs, u"100"_qs},
            {u"Label5"_qs, u"3,936"_qs}, {u"Label8"_qs, u"0,984"_qs}, {u"Label11"_qs, u"5,904"_qs},
            {u"Label14"_qs, u"1,476"_qs}, {u"Label17"_qs, u"11,808"_qs}, {u"Label20"_qs, u"2,952"_qs},
            {u"Label6"_qs, u"1.031,23"_qs}, {u"Label9"_qs, u"86,59"_qs}, {u"Label12"_qs, u"5.537,95"_qs},
            {u"Label15"_qs, u"460,51"_qs}, {u"Label18"_qs, u"3.542,40"_qs}, {u"Label21"_qs, u"295,20"_qs},
            {u"Label36"_qs, u"10.953,89"_qs}, {u"Label24"_qs, u"95,83"_qs}, {u"Label37"_qs, u"148,40"_qs},
            {u"Label26"_qs, u"11.198,12"_qs}, {u"Label27"_qs, u"2.015,66"_qs}, {u"Label28"_qs, u"13.213,78"_qs},
            {u"Label22"_qs, u"30"_qs}, {u"Label30"_qs, u"1500"_qs}, {u"Label31"_qs, u"500"_qs},
            {u"Label2(6)"_qs, msg(messages::withoutLimiter)}, {u"Label2(7)"_qs, u"5,75 kW"_qs},
            {u"Label32"_qs, u"2008"_qs}, {u"Label33"_qs, u"2008"_qs}, {u"Text3"_qs, u"0"_qs}, {u"Text4"_qs, u"0"_qs}};
        QTest::newRow("both registers, en") << english << bothRegisters << FieldTexts{
            {u"Label4"_qs, u"262"_qs}, {u"Label7"_qs, u"88"_qs}, {u"Label10"_qs, u"938"_qs},
            {u"Label13"_qs, u"312"_qs}, {u"Label16"_qs, u"300"_qs}, {u"Label19"_qs, u"100"_qs},
            {u"Label5"_qs, u"3.936"_qs}, {u"Label8"_qs, u"0.984"_qs}, {u"Label11"_qs, u"5.904"_qs},
            {u"Label14"_qs, u"1.476"_qs}, {u"Label17"_qs, u"11.808"_qs}, {u"Label20"_qs, u"2.952"_qs},
            {u"Label6"_qs, u"1,031.23"_qs}, {u"Label9"_qs, u"86.59"_qs}, {u"Label12"_qs, u"5,537.95"_qs},
            {u"Label15"_qs, u"460.51"_qs}, {u"Label18"_qs, u"3,542.40"_qs}, {u"Label21"_qs, u"295.20"_qs},
            {u"Label36"_qs, u"10,953.89"_qs}, {u"Label24"_qs, u"95.83"_qs}, {u"Label37"_qs, u"148.40"_qs},
            {u"Label26"_qs, u"11,198.12"_qs}, {u"Label27"_qs, u"2,015.66"_qs}, {u"Label28"_qs, u"13,213.78"_qs},
            {u"Label22"_qs, u"30"_qs}, {u"Label30"_qs, u"1500"_qs}, {u"Label31"_qs, u"500"_qs},
            {u"Label2(7)"_qs, u"5,75 kW"_qs}};

        // Halves of a para are judged on the decimal value the household sees.
        QTest::newRow("VT only, VAT half") << serbian << readings(u"1000"_qs, u"1205"_qs, u"40"_qs, u"40"_qs)
                                           << FieldTexts{
            {u"Label4"_qs, u"205"_qs}, {u"Label7"_qs, u"0"_qs}, {u"Label10"_qs, u"0"_qs},
            {u"Label5"_qs, u"3,444"_qs}, {u"Label8"_qs, u"0"_qs}, {u"Label11"_qs, u"5,166"_qs},
            {u"Label14"_qs, u"0"_qs}, {u"Label17"_qs, u"10,332"_qs}, {u"Label20"_qs, u"0"_qs},
            {u"Label6"_qs, u"706,02"_qs}, {u"Label9"_qs, u"0,00"_qs}, {u"Label36"_qs, u"706,02"_qs},
            {u"Label26"_qs, u"950,25"_qs}, {u"Label27"_qs, u"171,05"_qs}, {u"Label28"_qs, u"1.121,30"_qs},
            {u"Label30"_qs, u"205"_qs}, {u"Label31"_qs, u"0"_qs}};

        QTest::newRow("MT only, three-phase") << serbian
            << merged(readings(u"7"_qs, u"7"_qs, u"0"_qs, u"2000"_qs), {{u"Combo5"_qs, u"trofazno"_qs}})
            << FieldTexts{
            {u"Label7"_qs, u"350"_qs}, {u"Label13"_qs, u"1250"_qs}, {u"Label19"_qs, u"400"_qs},
            {u"Label5"_qs, u"0"_qs}, {u"Label8"_qs, u"3,444"_qs}, {u"Label11"_qs, u"0"_qs},
            {u"Label14"_qs, u"5,166"_qs}, {u"Label17"_qs, u"0"_qs}, {u"Label20"_qs, u"10,332"_qs},
            {u"Label9"_qs, u"1.205,40"_qs}, {u"Label15"_qs, u"6.457,50"_qs}, {u"Label21"_qs, u"4.132,80"_qs},
            {u"Label36"_qs, u"11.795,70"_qs}, {u"Label2(7)"_qs, u"11,04 kW"_qs}, {u"Label37"_qs, u"284,92"_qs},
            {u"Label26"_qs, u"12.176,45"_qs}, {u"Label27"_qs, u"2.191,76"_qs}, {u"Label28"_qs, u"14.368,21"_qs}};

        QTest::newRow("no consumption") << english
            << merged(readings(u"5"_qs, u"5"_qs, u"9"_qs, u"9"_qs), {{u"Combo6"_qs, u"      6  A"_qs}})
            << FieldTexts{
            {u"Label4"_qs, u"0"_qs}, {u"Label19"_qs, u"0"_qs},
            {u"Label5"_qs, u"3.444"_qs}, {u"Label8"_qs, u"0"_qs}, {u"Label11"_qs, u"5.166"_qs},
            {u"Label14"_qs, u"0"_qs}, {u"Label17"_qs, u"10.332"_qs}, {u"Label20"_qs, u"0"_qs},
            {u"Label6"_qs, u"0.00"_qs}, {u"Label36"_qs, u"0.00"_qs},
            {u"Label2(6)"_qs, msg(messages::maximumPower)}, {u"Label2(7)"_qs, u"1,38 kW"_qs},
            {u"Label37"_qs, u"35.62"_qs}, {u"Label26"_qs, u"131.45"_qs}, {u"Label27"_qs, u"23.66"_qs},
            {u"Label28"_qs, u"155.11"_qs}, {u"Label30"_qs, u"0"_qs}, {u"Label31"_qs, u"0"_qs}};

        // Green does not qualify (VT has no green kWh) but blue does.
        QTest::newRow("two-register prices from blue") << serbian << readings(u"0"_qs, u"1"_qs, u"0"_qs, u"1000"_qs)
            << FieldTexts{
            {u"Label4"_qs, u"0"_qs}, {u"Label7"_qs, u"350"_qs}, {u"Label10"_qs, u"1"_qs}, {u"Label13"_qs, u"650"_qs},
            {u"Label5"_qs, u"3,936"_qs}, {u"Label8"_qs, u"0,984"_qs}, {u"Label6"_qs, u"0,00"_qs},
            {u"Label9"_qs, u"344,40"_qs}, {u"Label12"_qs, u"5,90"_qs}, {u"Label15"_qs, u"959,40"_qs},
            {u"Label36"_qs, u"1.309,70"_qs}};
    }
    void completeBills()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(FieldTexts, expected);
        const Outcome outcome = runCalculation(formWith(changes), locale);
        QCOMPARE(outcome.end, CalculationEnd::Completed);
        QVERIFY2(outcome.messages.isEmpty(), qPrintable(outcome.messages.join(u'|')));
        QCOMPARE(outcome.beeps, 1);
        for (const QString &cell : calculationResultCells())
            QVERIFY2(outcome.written.contains(cell), qPrintable(cell));
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
    }

    void zoneSplit_data()
    {
        QTest::addColumn<double>("vt");
        QTest::addColumn<double>("mt");
        QTest::addColumn<double>("days");
        QTest::addColumn<QList<int>>("figures"); // green VT, green MT, blue VT, blue MT, red VT, red MT
        QTest::newRow("nothing") << 0.0 << 0.0 << 30.0 << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("exactly green limit") << 250.0 << 100.0 << 30.0 << QList<int>{250, 100, 0, 0, 0, 0};
        QTest::newRow("one above green") << 251.0 << 100.0 << 30.0 << QList<int>{250, 100, 1, 0, 0, 0};
        QTest::newRow("exactly blue limit") << 1200.0 << 400.0 << 30.0 << QList<int>{262, 88, 938, 312, 0, 0};
        QTest::newRow("halves to even") << 1500.0 << 500.0 << 30.0 << QList<int>{262, 88, 938, 312, 300, 100};
        QTest::newRow("VT only") << 2000.0 << 0.0 << 30.0 << QList<int>{350, 0, 1250, 0, 400, 0};
        QTest::newRow("one day, all zones") << 60.0 << 0.0 << 1.0 << QList<int>{12, 0, 41, 0, 7, 0};
        QTest::newRow("one day, green rounded") << 10.0 << 2.0 << 1.0 << QList<int>{10, 2, 0, 0, 0, 0};
        QTest::newRow("31 days") << 400.0 << 100.0 << 31.0 << QList<int>{290, 72, 110, 28, 0, 0};
    }
    void zoneSplit()
    {
        QFETCH(double, vt);
        QFETCH(double, mt);
        QFETCH(double, days);
        QFETCH(QList<int>, figures);
        const ZoneFigures z = splitIntoZones(vt, mt, days);
        QCOMPARE((QList<int>{z.green[0], z.green[1], z.blue[0], z.blue[1], z.red[0], z.red[1]}), figures);
    }

    // Whatever the consumption and period, no zone goes negative and each
    // register's three figures add up to its consumption.
    void zoneSplitKeepsEveryKwh()
    {
        for (double days : {1.0, 2.0, 29.0, 30.0, 31.0, 365.0, 3650.0, 29.5})
            for (double vt = 0; vt < 5000; vt += 97)
                for (double mt : {0.0, 1.0, 13.0, 350.0, 1601.0, 4999.0, 2147483647.0}) {
                    const ZoneFigures z = splitIntoZones(vt, mt, days);
                    for (std::size_t r = 0; r < 2; ++r) {
                        QVERIFY(z.green[r] >= 0 && z.blue[r] >= 0 && z.red[r] >= 0);
                        QCOMPARE(double(qint64(z.green[r]) + z.blue[r] + z.red[r]), r == 0 ? vt : mt);
                    }
                }
    }

    void billingPower_data()
    {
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
        row("1 mono, no limiter", u"monofazno"_qs, u"bez limitatora"_qs, u"5000"_qs, a, u"5,75 kW"_qs, u"148,40"_qs);
        row("2 three, green only", u"trofazno"_qs, u"bez limitatora"_qs, u"350"_qs, a, u"6,90 kW"_qs, u"178,08"_qs);
        row("3 three, into blue", u"trofazno"_qs, u"bez limitatora"_qs, u"351"_qs, a, u"11,04 kW"_qs, u"284,92"_qs);
        row("4 mono 6", u"monofazno"_qs, u"      6  A"_qs, u"100"_qs, b, u"1,38 kW"_qs, u"35,62"_qs);
        row("5 mono 10", u"monofazno"_qs, u"    10  A"_qs, u"100"_qs, b, u"2,30 kW"_qs, u"59,36"_qs);
        row("6 mono 16", u"monofazno"_qs, u"    16  A"_qs, u"100"_qs, b, u"3,68 kW"_qs, u"94,97"_qs);
        row("7 mono 20", u"monofazno"_qs, u"    20  A"_qs, u"100"_qs, b, u"4,60 kW"_qs, u"118,72"_qs);
        row("8 mono 25", u"monofazno"_qs, u"    25  A"_qs, u"100"_qs, b, u"5,75 kW"_qs, u"148,40"_qs);
        row("9 mono 32", u"monofazno"_qs, u"    32  A"_qs, u"100"_qs, b, u"7,36 kW"_qs, u"189,95"_qs);
        row("10 mono 40", u"monofazno"_qs, u"    40  A"_qs, u"100"_qs, b, u"9,20 kW"_qs, u"237,43"_qs);
        row("11 mono 50", u"monofazno"_qs, u"    50  A"_qs, u"100"_qs, b, u"11,50 kW"_qs, u"296,79"_qs);
        row("12 mono 63", u"monofazno"_qs, u"    63  A"_qs, u"100"_qs, b, u"14,49 kW"_qs, u"373,96"_qs);
        row("13 three 6", u"trofazno"_qs, u"      6  A"_qs, u"100"_qs, b, u"4,14 kW"_qs, u"106,85"_qs);
        row("14 three 10", u"trofazno"_qs, u"    10  A"_qs, u"100"_qs, b, u"6,90 kW"_qs, u"178,08"_qs);
        row("15 three 16", u"trofazno"_qs, u"    16  A"_qs, u"100"_qs, b, u"11,04 kW"_qs, u"284,92"_qs);
        row("16 three 20", u"trofazno"_qs, u"    20  A"_qs, u"100"_qs, b, u"13,80 kW"_qs, u"356,15"_qs);
        row("17 three 25", u"trofazno"_qs, u"    25  A"_qs, u"100"_qs, b, u"17,25 kW"_qs, u"445,19"_qs);
        row("18 three 32", u"trofazno"_qs, u"    32  A"_qs, u"100"_qs, b, u"22,08 kW"_qs, u"569,84"_qs);
        row("19 three 40", u"trofazno"_qs, u"    40  A"_qs, u"100"_qs, b, u"27,60 kW"_qs, u"712,30"_qs);
        row("20 three 50", u"trofazno"_qs, u"    50  A"_qs, u"100"_qs, b, u"34,50 kW"_qs, u"890,38"_qs);
        row("21 three 63", u"trofazno"_qs, u"    63  A"_qs, u"100"_qs, b, u"43,47 kW"_qs, u"1.121,87"_qs);
    }
    void billingPower()
    {
        QFETCH(QString, connection);
        QFETCH(QString, limiter);
        QFETCH(QString, vtNew);
        QFETCH(QString, message);
        QFETCH(QString, power);
        QFETCH(QString, charge);
        const FieldTexts form = formWith(merged(readings(u"0"_qs, vtNew, u"0"_qs, u"0"_qs),
                                                {{u"Combo5"_qs, connection}, {u"Combo6"_qs, limiter}}));
        const Outcome outcome = runCalculation(form, serbian);
        QCOMPARE(outcome.end, CalculationEnd::Completed);
        QCOMPARE(outcome[u"Label2(6)"_qs], message);
        QCOMPARE(outcome[u"Label2(7)"_qs], power);
        QCOMPARE(outcome[u"Label37"_qs], charge);
    }

    void billingPowerIsNotScaledByDays()
    {
        FieldTexts oneDay = formWith({{u"Combo5"_qs, u"trofazno"_qs}, {u"Combo6"_qs, u"    63  A"_qs},
                                      {u"Combo3"_qs, u"01"_qs}});
        FieldTexts aYear = oneDay;
        aYear[u"Text2"_qs] = u"2009"_qs;
        const Outcome short_ = runCalculation(oneDay, english);
        const Outcome long_ = runCalculation(aYear, english);
        QCOMPARE(short_[u"Label22"_qs], u"1"_qs);
        QCOMPARE(long_[u"Label22"_qs], u"365"_qs);
        QCOMPARE(short_[u"Label37"_qs], u"1,121.87"_qs);
        QCOMPARE(long_[u"Label37"_qs], u"1,121.87"_qs);
        QCOMPARE(short_[u"Label24"_qs], long_[u"Label24"_qs]);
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
        const char *none = "";
        row("a month", serbian, {u"01"_qs, u"jan"_qs, u"2008"_qs}, {u"01"_qs, u"feb"_qs, u"2008"_qs}, none, u"31"_qs);
        row("over new year", serbian, {u"15"_qs, u"dec"_qs, u"2007"_qs}, {u"15"_qs, u"jan"_qs, u"2008"_qs}, none, u"31"_qs);
        row("same day", serbian, {u"10"_qs, u"mar"_qs, u"2008"_qs}, {u"10"_qs, u"mar"_qs, u"2008"_qs}, none, u"1"_qs);
        row("no leap day", serbian, {u"28"_qs, u"feb"_qs, u"2008"_qs}, {u"01"_qs, u"mar"_qs, u"2008"_qs}, none, u"1"_qs);
        row("a year", serbian, {u"01"_qs, u"jan"_qs, u"2007"_qs}, {u"01"_qs, u"jan"_qs, u"2008"_qs}, none, u"365"_qs);
        row("31 april is 1 may", serbian, {u"31"_qs, u"apr"_qs, u"2008"_qs}, {u"01"_qs, u"maj"_qs, u"2008"_qs}, none, u"1"_qs);
        row("ten years", serbian, {u"01"_qs, u"jan"_qs, u"1998"_qs}, {u"01"_qs, u"jan"_qs, u"2008"_qs}, none, u"3650"_qs);
        row("fractional day sr", serbian, {u"1.5"_qs, u"jan"_qs, u"2008"_qs}, {u"31"_qs, u"jan"_qs, u"2008"_qs}, none, u"29,5"_qs);
        row("fractional day en", english, {u"1.5"_qs, u"jan"_qs, u"2008"_qs}, {u"31"_qs, u"jan"_qs, u"2008"_qs}, none, u"29.5"_qs);
        row("new year earlier", serbian, {u"01"_qs, u"jan"_qs, u"2008"_qs}, {u"01"_qs, u"jan"_qs, u"2007"_qs}, messages::yearOrder, {});
        row("two-digit year", serbian, {u"01"_qs, u"jan"_qs, u"2008"_qs}, {u"01"_qs, u"jan"_qs, u"9"_qs}, messages::yearOrder, {});
        row("eleven years", serbian, {u"01"_qs, u"jan"_qs, u"1997"_qs}, {u"01"_qs, u"jan"_qs, u"2008"_qs}, messages::yearSpan, {});
        row("old date later", serbian, {u"20"_qs, u"jun"_qs, u"2008"_qs}, {u"10"_qs, u"jun"_qs, u"2008"_qs}, messages::dateOrder, {});
        row("day 0", serbian, {u"0"_qs, u"jan"_qs, u"2008"_qs}, {u"10"_qs, u"jun"_qs, u"2008"_qs}, messages::badDay, {});
        row("day 32", serbian, {u"01"_qs, u"jan"_qs, u"2008"_qs}, {u"32"_qs, u"jun"_qs, u"2008"_qs}, messages::badDay, {});
        row("day 1,5 en is 15", english, {u"1,5"_qs, u"jan"_qs, u"2008"_qs}, {u"31"_qs, u"jan"_qs, u"2008"_qs}, none, u"30"_qs);
        row("negative day", serbian, {u"-3"_qs, u"jan"_qs, u"2008"_qs}, {u"10"_qs, u"jun"_qs, u"2008"_qs}, messages::negativeNumber, {});
        row("negative years", serbian, {u"01"_qs, u"jan"_qs, u"-2008"_qs}, {u"10"_qs, u"jun"_qs, u"-2008"_qs}, messages::negativeNumber, {});
        row("year -0,6", serbian, {u"01"_qs, u"jan"_qs, u"-0,6"_qs}, {u"10"_qs, u"jun"_qs, u"2008"_qs}, messages::negativeNumber, {});
        row("year -0", english, {u"01"_qs, u"jan"_qs, u"-0"_qs}, {u"10"_qs, u"jan"_qs, u"0"_qs}, none, u"9"_qs);
    }
    void dates()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QStringList, oldDate);
        QFETCH(QStringList, newDate);
        QFETCH(QString, message);
        QFETCH(QString, days);
        FieldTexts form = formWith({{u"Combo1"_qs, oldDate[0]}, {u"Combo2"_qs, oldDate[1]}, {u"Text1"_qs, oldDate[2]},
                                    {u"Combo3"_qs, newDate[0]}, {u"Combo4"_qs, newDate[1]}, {u"Text2"_qs, newDate[2]}});
        form[u"Label22"_qs] = u"previous"_qs;
        const Outcome outcome = runCalculation(form, locale);
        if (message.isEmpty()) {
            QCOMPARE(outcome.messages, QStringList());
            QCOMPARE(outcome[u"Label22"_qs], days);
        } else {
            QCOMPARE(outcome.messages, QStringList{message});
            QCOMPARE(outcome.icons, QList<WarningIcon>{WarningIcon::Stop});
            QCOMPARE(outcome[u"Label22"_qs], u"previous"_qs);
            QVERIFY(!outcome.written.contains(u"Label4"_qs));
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
        const FieldTexts vtTooLarge{{u"txtVT2"_qs, u"2147483000"_qs}, {u"Text3"_qs, u"10000000"_qs}};

        row("negative reading, consumption beyond 32 bits", english,
            readings(u"-2000000000"_qs, u"2000000000"_qs, u"0"_qs, u"0"_qs), messages::negativeNumber, {});
        row("VT rolled over, MT beyond 32 bits", serbian,
            merged(readings(u"10"_qs, u"5"_qs, u"0"_qs, u"2147483647"_qs), {{u"Text4"_qs, u"10000000"_qs}}), none,
            u"Form4"_qs);
        row("day 40, consumption beyond 32 bits", serbian, merged(vtTooLarge, {{u"Combo3"_qs, u"40"_qs}}),
            messages::badDay, {});
        row("old date later, consumption beyond 32 bits", english,
            merged(vtTooLarge, {{u"Combo1"_qs, u"20"_qs}, {u"Combo3"_qs, u"10"_qs}}), messages::dateOrder, {});
        row("only the consumption beyond 32 bits", english, vtTooLarge, messages::consumptionTooLarge, {});
        row("MT alone beyond 32 bits", serbian,
            merged(readings(u"0"_qs, u"0"_qs, u"0"_qs, u"2147483647"_qs), {{u"Text4"_qs, u"10000000"_qs}}),
            messages::consumptionTooLarge, {});

        // Serbian reads "2.9" as 29 for the range check and as 2.9 for the
        // count; in February the two equal dates differ by 1.3e-15.
        row("equal fractional days a hair apart", serbian,
            {{u"Combo1"_qs, u"2.9"_qs}, {u"Combo2"_qs, u"feb"_qs}, {u"Combo3"_qs, u"2.9"_qs}, {u"Combo4"_qs, u"feb"_qs},
             {u"txtVT2"_qs, u"60"_qs}},
            none, {},
            {{u"Label22"_qs, u"1"_qs}, {u"Label4"_qs, u"12"_qs}, {u"Label10"_qs, u"41"_qs}, {u"Label16"_qs, u"7"_qs}});
        row("half a day", serbian, {{u"Combo1"_qs, u"1.5"_qs}, {u"Combo3"_qs, u"2.0"_qs}, {u"txtVT2"_qs, u"60"_qs}},
            none, {},
            {{u"Label22"_qs, u"1"_qs}, {u"Label4"_qs, u"12"_qs}, {u"Label10"_qs, u"41"_qs}, {u"Label16"_qs, u"7"_qs}});
        row("a day and a half stays", serbian, {{u"Combo1"_qs, u"1.5"_qs}, {u"Combo3"_qs, u"3"_qs}}, none, {},
            {{u"Label22"_qs, u"1,5"_qs}});
        row("exactly one day", english, {{u"Combo1"_qs, u"1.25"_qs}, {u"Combo3"_qs, u"2.25"_qs}}, none, {},
            {{u"Label22"_qs, u"1"_qs}});
    }
    void refusalComesLastAndDaysCountAtLeastOne()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(FieldTexts, changes);
        QFETCH(QString, message);
        QFETCH(QString, dialog);
        QFETCH(FieldTexts, cells);
        FieldTexts form = formWith(changes);
        form[u"Label22"_qs] = u"previous"_qs;
        const Outcome outcome = runCalculation(form, locale);
        QCOMPARE(outcome.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(outcome.dialog, dialog);
        for (auto it = cells.begin(); it != cells.end(); ++it)
            QCOMPARE(outcome[it.key()], it.value());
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
        QTest::newRow("blank readings become 0") << serbian << readings({}, {}, {}, {}) << QStringList{}
            << readings(u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs);
        QTest::newRow("both years blank") << serbian << FieldTexts{{u"Text1"_qs, {}}, {u"Text2"_qs, {}}}
            << QStringList{m(messages::missingYears)}
            << FieldTexts{{u"Text1"_qs, u"0"_qs}, {u"Text2"_qs, u"0"_qs}, {u"Label32"_qs, u"13.12.26."_qs},
                          {u"Label33"_qs, u"13.12.26."_qs}, {u"Label22"_qs, u"30"_qs}};
        QTest::newRow("old year blank") << serbian << FieldTexts{{u"Text1"_qs, {}}}
            << QStringList{m(messages::dateNotNumeric)} << FieldTexts{{u"Text1"_qs, {}}};
        QTest::newRow("year 0 is today") << serbian << FieldTexts{{u"Text1"_qs, u"0"_qs}, {u"Text2"_qs, u"0"_qs}}
            << QStringList{} << FieldTexts{{u"Label32"_qs, u"13.12.26."_qs}, {u"Label33"_qs, u"13.12.26."_qs}};
        QTest::newRow("year kept as typed") << serbian << FieldTexts{{u"Text1"_qs, u"2.008"_qs}}
            << QStringList{m(messages::yearSpan)} << FieldTexts{{u"Label32"_qs, u"2.008"_qs}, {u"Label33"_qs, u"2008"_qs}};
        QTest::newRow("reading before month") << serbian
            << FieldTexts{{u"txtVT1"_qs, u"12a"_qs}, {u"Combo2"_qs, u"Jan"_qs}}
            << QStringList{m(messages::readingNotNumeric)} << FieldTexts{{u"txtVT1"_qs, u"12a"_qs}};
        QTest::newRow("blank reading then month") << serbian
            << FieldTexts{{u"txtMT2"_qs, {}}, {u"Combo4"_qs, u"jan "_qs}}
            << QStringList{m(messages::badMonth)} << FieldTexts{{u"txtMT2"_qs, u"0"_qs}};
        QTest::newRow("day not numeric") << serbian << FieldTexts{{u"Combo3"_qs, u"pet"_qs}}
            << QStringList{m(messages::dateNotNumeric)} << FieldTexts{};
        QTest::newRow("connection type") << serbian << FieldTexts{{u"Combo5"_qs, u"Monofazno"_qs}}
            << QStringList{m(messages::badConnectionType)} << FieldTexts{};
        QTest::newRow("limiter without blanks") << serbian << FieldTexts{{u"Combo6"_qs, u"6  A"_qs}}
            << QStringList{m(messages::badLimiter)} << FieldTexts{};
        QTest::newRow("negative old reading") << serbian << readings(u"-5"_qs, u"10"_qs, u"0"_qs, u"0"_qs)
            << QStringList{m(messages::negativeNumber)} << FieldTexts{};
        QTest::newRow("-0,6 is negative") << serbian << readings(u"-0,6"_qs, u"5"_qs, u"0"_qs, u"0"_qs)
            << QStringList{m(messages::negativeNumber)} << FieldTexts{};
        QTest::newRow("-0 is zero") << english << readings(u"-0"_qs, u"5"_qs, u"0"_qs, u"0"_qs)
            << QStringList{} << FieldTexts{{u"Label30"_qs, u"5"_qs}};
        QTest::newRow("reading rounds half to even") << serbian << readings(u"0"_qs, u"12345,5"_qs, u"0"_qs, u"0"_qs)
            << QStringList{} << FieldTexts{{u"Label30"_qs, u"12346"_qs}};
        QTest::newRow("int32 max reading") << english << readings(u"2147483647"_qs, u"2147483647"_qs, u"0"_qs, u"0"_qs)
            << QStringList{} << FieldTexts{{u"Label30"_qs, u"0"_qs}};
        QTest::newRow("reading beyond 32 bits") << english << readings(u"0"_qs, u"2147483648"_qs, u"0"_qs, u"0"_qs)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        QTest::newRow("reading below 32 bits") << english << readings(u"-2147483649"_qs, u"0"_qs, u"0"_qs, u"0"_qs)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        QTest::newRow("twenty-digit reading") << serbian << readings(u"0"_qs, u"99999999999999999999"_qs, u"0"_qs, u"0"_qs)
            << QStringList{m(messages::readingOutOfRange)} << FieldTexts{};
        QTest::newRow("modulus pushes past 32 bits") << english
            << merged(readings(u"0"_qs, u"2147483000"_qs, u"0"_qs, u"0"_qs), {{u"Text3"_qs, u"10000000"_qs}})
            << QStringList{m(messages::consumptionTooLarge)} << FieldTexts{{u"Text3"_qs, u"10000000"_qs}};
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
        const Outcome outcome = runCalculation(formWith({{u"Text1"_qs, {}}, {u"Text2"_qs, {}}, {u"Combo2"_qs, u"x"_qs}}), serbian);
        QCOMPARE(outcome.messages, (QStringList{msg(messages::missingYears), msg(messages::badMonth)}));
        QCOMPARE(outcome.icons, (QList<WarningIcon>{WarningIcon::None, WarningIcon::Stop}));
    }

    void resultAreaShownOnlyPastTheFieldChecks()
    {
        const QStringList area{u"Line5(3)"_qs, u"Line15(3)"_qs, u"Line5(4)"_qs, u"Line15(4)"_qs,
                               u"Label2(6)"_qs, u"Label2(7)"_qs, u"Line9"_qs,    u"Line10"_qs,
                               u"Line11"_qs,   u"Line12"_qs,   u"Label22"_qs,   u"Label23"_qs};
        QCOMPARE(runCalculation(typicalForm(), serbian).shown, area);
        QCOMPARE(runCalculation(formWith({{u"Combo6"_qs, u"x"_qs}}), serbian).shown, QStringList());
        // A later date check still leaves the area shown.
        QCOMPARE(runCalculation(formWith({{u"Combo1"_qs, u"32"_qs}}), serbian).shown, area);
    }

    void rollover_data()
    {
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("vtTotal");
        QTest::addColumn<QString>("mtTotal");
        QTest::newRow("VT rolled over") << readings(u"98500"_qs, u"1200"_qs, u"0"_qs, u"0"_qs) << u"Form4"_qs << QString() << QString();
        QTest::newRow("VT with five digits") << merged(readings(u"98500"_qs, u"1200"_qs, u"0"_qs, u"0"_qs), {{u"Text3"_qs, u"100000"_qs}})
                                             << QString() << u"2700"_qs << u"0"_qs;
        QTest::newRow("VT with four digits") << merged(readings(u"5000"_qs, u"4000"_qs, u"0"_qs, u"0"_qs), {{u"Text3"_qs, u"10000"_qs}})
                                             << QString() << u"9000"_qs << u"0"_qs;
        QTest::newRow("too few digits") << merged(readings(u"98500"_qs, u"1200"_qs, u"0"_qs, u"0"_qs), {{u"Text3"_qs, u"10000"_qs}})
                                        << u"Form4"_qs << QString() << QString();
        QTest::newRow("both: VT first") << readings(u"900"_qs, u"100"_qs, u"900"_qs, u"100"_qs) << u"Form4"_qs << QString() << QString();
        QTest::newRow("both: then MT") << merged(readings(u"900"_qs, u"100"_qs, u"900"_qs, u"100"_qs), {{u"Text3"_qs, u"10000"_qs}})
                                       << u"Form5"_qs << QString() << QString();
        QTest::newRow("both settled") << merged(readings(u"900"_qs, u"100"_qs, u"900"_qs, u"100"_qs),
                                                {{u"Text3"_qs, u"10000"_qs}, {u"Text4"_qs, u"100000"_qs}})
                                      << QString() << u"9200"_qs << u"99200"_qs;
        QTest::newRow("new reading below old, negative") << readings(u"10"_qs, u"-5"_qs, u"0"_qs, u"0"_qs) << u"Form4"_qs << QString() << QString();
        QTest::newRow("unchanged") << readings(u"777"_qs, u"777"_qs, u"0"_qs, u"0"_qs) << QString() << u"0"_qs << u"0"_qs;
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
        if (!dialog.isEmpty()) {
            QCOMPARE(outcome.end, CalculationEnd::AwaitingDigitCount);
            QCOMPARE(outcome[u"Text3"_qs], form[u"Text3"_qs]);
            QVERIFY(!outcome.written.contains(u"Label4"_qs));
            return;
        }
        QCOMPARE(outcome[u"Label30"_qs], vtTotal);
        QCOMPARE(outcome[u"Label31"_qs], mtTotal);
        QCOMPARE(outcome[u"Text3"_qs], u"0"_qs);
        QCOMPARE(outcome[u"Text4"_qs], u"0"_qs);
    }

    void digitCount_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("modulus"); // empty: refused
        QTest::newRow("4") << serbian << u"4"_qs << u"10000"_qs;
        QTest::newRow("5") << serbian << u"5"_qs << u"100000"_qs;
        QTest::newRow("6") << serbian << u"6"_qs << u"1000000"_qs;
        QTest::newRow("7") << serbian << u"7"_qs << u"10000000"_qs;
        QTest::newRow("blanks around") << serbian << u" 5 "_qs << u"100000"_qs;
        QTest::newRow("5,0 sr") << serbian << u"5,0"_qs << u"100000"_qs;
        QTest::newRow("3") << serbian << u"3"_qs << QString();
        QTest::newRow("8") << serbian << u"8"_qs << QString();
        QTest::newRow("empty") << serbian << QString() << QString();
        QTest::newRow("letters") << serbian << u"pet"_qs << QString();
        QTest::newRow("not whole, sr") << serbian << u"4,5"_qs << QString();
        QTest::newRow("not whole, en") << english << u"6.5"_qs << QString();
        QTest::newRow("4,5 en is 45") << english << u"4,5"_qs << QString();
    }
    void digitCount()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, modulus);
        QCOMPARE(rolloverModulus(typed, locale).value_or(QString()), modulus);
    }

    // The captions that name the VAT rate follow the tariff, whatever its digits.
    void vatCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the tariff's rate") << QString::fromUtf16(withVatPercent(u"PDV  ", u" %").data())
                                           << u"PDV  18 %"_qs;
        QTest::newRow("one digit") << QString::fromUtf16(withPercent<8>(u"PDV  ", u" %").data()) << u"PDV  8 %"_qs;
        QTest::newRow("two digits, bill heading")
            << QString::fromUtf8(withPercent<20>("PDV  ", " %:").data()) << u"PDV  20 %:"_qs;
        QTest::newRow("three digits") << QString::fromUtf16(withPercent<100>(u"PDV ", u" %, din").data())
                                      << u"PDV 100 %, din"_qs;
        QTest::newRow("none") << QString::fromUtf16(withPercent<0>(u"PDV  ", u" %").data()) << u"PDV  0 %"_qs;
    }
    void vatCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(caption, expected);
    }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
