/*
 * These tests check the textnum conversions between text and numbers: locale-aware parsing, a
 * locale-free reading of a leading number, rounding to a 32-bit integer, plain and patterned
 * number text, and short dates. Most checks are data-driven: each `_data` slot adds named rows,
 * and the matching slot fetches one row at a time and compares. The two locales are built once at
 * namespace scope and shared by every row. `localesAreTheOnesTestsAssume` pins their separators,
 * because every expected value below depends on which of comma and point is the decimal separator.
 */
#include "textnumbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

using namespace tarivo;
using namespace tarivo::textnum;

// Registering NumberLocale as a metatype lets it be a QTest column, so a row can carry the locale
// its text is read or written in.
Q_DECLARE_METATYPE(tarivo::NumberLocale)

namespace {
const NumberLocale serbian = NumberLocale::serbianLatin();
const NumberLocale english = NumberLocale::english();
} // namespace

class TestTextNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // If either locale's separators change, this fails first, and the failures in the data-driven
    // tests that follow can be read in that light.
    void localesAreTheOnesTestsAssume()
    {
        QCOMPARE(serbian.decimalSeparator, u","_s);
        QCOMPARE(serbian.groupSeparator, u"."_s);
        QCOMPARE(english.decimalSeparator, u"."_s);
        QCOMPARE(english.groupSeparator, u","_s);
    }

    void conversion_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");

        // The value defaults to 0 for rows that must be rejected; conversion() reads the value
        // only when the row is numeric.
        const auto row = [](const char *name, const NumberLocale &l, const QString &t, bool ok, double v = 0) {
            QTest::newRow(name) << l << t << ok << v;
        };
        row("zero", serbian, u"0"_s, true, 0);
        row("sr decimal comma", serbian, u"12345,6"_s, true, 12345.6);
        // In Serbian the point is the group separator, and groups need not have three digits, so
        // "1.5" reads as 15 and not as one and a half.
        row("sr point groups loosely", serbian, u"1.5"_s, true, 15);
        row("sr grouped thousands", serbian, u"1.234,5"_s, true, 1234.5);
        row("en decimal point", english, u"1.5"_s, true, 1.5);
        row("en comma groups", english, u"1,5"_s, true, 15);
        row("blanks around", serbian, u"  42 "_s, true, 42);
        row("tab around", english, u"\t42\t"_s, true, 42);
        row("leading plus", english, u"+5"_s, true, 5);
        row("minus", serbian, u"-0,6"_s, true, -0.6);
        row("minus zero", english, u"-0"_s, true, 0);
        row("fraction only", serbian, u",5"_s, true, 0.5);
        row("trailing separator", english, u"7."_s, true, 7);
        row("int32 max", english, u"2147483647"_s, true, 2147483647.0);
        // Twenty nines cannot be held exactly in a double; the nearest double is 1e20, so the row
        // compares against that.
        row("twenty digits", english, u"99999999999999999999"_s, true, 1e20);

        row("empty", serbian, QString(), false);
        row("all blank", serbian, u"   "_s, false);
        row("letters after", serbian, u"12a"_s, false);
        row("nan", english, u"nan"_s, false);
        row("inf", english, u"inf"_s, false);
        // Exponent notation is refused whatever its size: "1e3" fails just as "1e400" does, so the
        // refusal is not only about overflow.
        row("exponent", english, u"1e400"_s, false);
        row("small exponent", english, u"1e3"_s, false);
        row("hex", english, u"0x1A"_s, false);
        row("arabic-indic digits", english, u"١٢٣"_s, false);
        row("full-width digits", english, u"１２"_s, false);
        // The no-break space is not trimmed the way the space and the tab in the rows above are.
        row("no-break space", serbian, u"\u00A012"_s, false);
        row("blank inside", serbian, u"1 2"_s, false);
        row("two decimal separators", serbian, u"1,2,3"_s, false);
        row("group at start", serbian, u".5"_s, false);
        row("group before decimal", english, u"1,.5"_s, false);
        row("double sign", english, u"--5"_s, false);
        row("sign alone", english, u"-"_s, false);
        row("right-to-left mark", english, u"\u200F12"_s, false);
        row("control character", english, u"1\u00012"_s, false);
        // Four hundred nines exceed the largest double (about 1.8e308), so the text is rejected
        // rather than read as infinity.
        row("beyond double", english, QString(400, u'9'), false);
        row("ten thousand digits", english, QString(10000, u'1'), false);
    }
    void conversion()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        // isNumeric and toNumber must agree on every row; a text one accepts, the other must
        // convert.
        QCOMPARE(isNumeric(text, locale), numeric);
        const auto converted = toNumber(text, locale);
        QCOMPARE(converted.has_value(), numeric);
        if (numeric)
            QCOMPARE(*converted, value);
    }

    void negativeZeroKeepsItsSign()
    {
        // "-0" is zero, not below zero: it must pass the negative-number check.
        // A plain zero would pass that too; the sign bit tells them apart.
        const double minusZero = *toNumber(u"-0"_s, english);
        QVERIFY(minusZero == 0);
        QVERIFY(std::signbit(minusZero));
    }

    // leadingNumber ignores locale: the point is always decimal, blanks are skipped, and reading
    // stops at the first character it cannot use, giving 0 when no digit comes first.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma stops") << u"1,5"_s << 1.0;
        QTest::newRow("minus") << u"-5"_s << -5.0;
        QTest::newRow("leading zero") << u"08"_s << 8.0;
        QTest::newRow("point is decimal") << u"1.5"_s << 1.5;
        QTest::newRow("blanks skipped") << u" 1 2 3"_s << 123.0;
        QTest::newRow("second point stops") << u"1.000.000"_s << 1.0;
        QTest::newRow("letters stop") << u"12a3"_s << 12.0;
        QTest::newRow("none") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("exponent not read") << u"1e400"_s << 1.0;
        // "-0,6" stops at the comma with minus zero, which compares equal to 0.0.
        QTest::newRow("minus zero comma") << u"-0,6"_s << 0.0;
        QTest::newRow("plus") << u"+7"_s << 7.0;
        QTest::newRow("other scripts") << u"١٢٣"_s << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(textnum::leadingNumber(text), value);
    }

    // Ten thousand nines overflow to infinity instead of failing, roundToInt32 then rejects that
    // infinity, and a 1 after ten thousand zeros underflows to exactly 0.
    void leadingNumberOfEndlessDigitsIsInfinite()
    {
        QVERIFY(std::isinf(textnum::leadingNumber(QString(10000, u'9'))));
        QVERIFY(!roundToInt32(textnum::leadingNumber(QString(10000, u'9'))).has_value());
        QCOMPARE(textnum::leadingNumber(u"0."_s + QString(10000, u'0') + u"1"_s), 0.0);
    }

    // Halves round to the even neighbour: 262.5 gives 262, 87.5 gives 88 and -2.5 gives -2. So
    // 2147483647.5 rounds to 2147483648, one past the int32 maximum, and is rejected.
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("whole");
        QTest::newRow("half down to even") << 262.5 << true << 262;
        QTest::newRow("half up to even") << 87.5 << true << 88;
        QTest::newRow("negative half") << -2.5 << true << -2;
        QTest::newRow("just above half") << 12345.6 << true << 12346;
        QTest::newRow("decimal-comma half") << 12345.5 << true << 12346;
        QTest::newRow("int32 max") << 2147483647.0 << true << 2147483647;
        QTest::newRow("int32 min") << -2147483648.0 << true << int(-2147483647 - 1);
        QTest::newRow("rounds past max") << 2147483647.5 << false << 0;
        QTest::newRow("above max") << 2147483648.0 << false << 0;
        QTest::newRow("below min") << -2147483649.0 << false << 0;
        QTest::newRow("huge") << 1e20 << false << 0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(bool, fits);
        QFETCH(int, whole);
        const auto rounded = roundToInt32(value);
        QCOMPARE(rounded.has_value(), fits);
        if (fits)
            QCOMPARE(*rounded, whole);
    }

    // numberText writes no group separator, drops trailing fraction zeros, and keeps few enough
    // digits that 0.1 + 0.2 prints as 0.3. Minus zero prints without its sign.
    void numberText_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fee sr") << serbian << 95.83 << u"95,83"_s;
        QTest::newRow("fee en") << english << 95.83 << u"95.83"_s;
        QTest::newRow("whole") << serbian << 31.0 << u"31"_s;
        QTest::newRow("price") << serbian << 10.332 << u"10,332"_s;
        QTest::newRow("no group separator") << english << 1234567.0 << u"1234567"_s;
        QTest::newRow("fifteen digits") << english << 0.1 + 0.2 << u"0.3"_s;
        QTest::newRow("fraction of a day") << serbian << 30.5 << u"30,5"_s;
        QTest::newRow("minus zero") << english << -0.0 << u"0"_s;
        QTest::newRow("negative") << serbian << -1.25 << u"-1,25"_s;
    }
    void numberText()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(textnum::numberText(value, locale), text);
    }

    // The patterns use the English symbols: '0' is a required digit, '#' an optional one, ','
    // groups thousands and '.' marks the decimal place. The output uses the locale's own
    // separators, as the two grid-amount rows show.
    void patterns_data()
    {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("grid amount en") << english << 1031.232 << u"#,##0.00"_s << u"1,031.23"_s;
        QTest::newRow("grid amount sr") << serbian << 1031.232 << u"#,##0.00"_s << u"1.031,23"_s;
        QTest::newRow("zero amount") << serbian << 0.0 << u"#,##0.00"_s << u"0,00"_s;
        QTest::newRow("price three decimals") << serbian << 3.444 << u"0.000"_s << u"3,444"_s;
        QTest::newRow("grouped price") << english << 0.984 << u"#,##0.000"_s << u"0.984"_s;
        QTest::newRow("millions") << serbian << 1234567.891 << u"#,##0.00"_s << u"1.234.567,89"_s;
        // With only '#' before the point, a zero integer part is left out entirely, giving ".50".
        QTest::newRow("total below one hides zero") << english << 0.5 << u"#,###.00"_s << u".50"_s;
        QTest::newRow("total") << english << 11198.118 << u"#,###.00"_s << u"11,198.12"_s;
        // 950.25 × 0.18 is 171.045 in decimal; the expected 171,05 means the half is judged on
        // that decimal form and rounded away from zero.
        QTest::newRow("vat judged on decimal form") << serbian << 950.25 * 0.18 << u"#,###.00"_s << u"171,05"_s;
        QTest::newRow("half away from zero") << english << 2.345 << u"#,##0.00"_s << u"2.35"_s;
        QTest::newRow("carry into thousands") << english << 999.995 << u"#,##0.00"_s << u"1,000.00"_s;
        QTest::newRow("negative keeps sign") << english << -1.5 << u"0.000"_s << u"-1.500"_s;
        // A negative value that rounds to zero loses its minus sign.
        QTest::newRow("tiny negative rounds to zero") << english << -0.0001 << u"#,##0.00"_s << u"0.00"_s;
        QTest::newRow("huge") << english << 1e20 << u"#,###.00"_s << u"100,000,000,000,000,000,000.00"_s;
        QTest::newRow("tiny") << english << 1e-20 << u"0.000"_s << u"0.000"_s;
    }
    void patterns()
    {
        QFETCH(NumberLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(patternFormat(value, pattern, locale), text);
    }

    void absoluteValueDropsTheSign()
    {
        QCOMPARE(absoluteValue(-171.05), 171.05);
        // The sign bit is checked because -0.0 == 0.0 holds, so a plain comparison could not tell
        // whether the sign was cleared.
        QVERIFY(!std::signbit(absoluteValue(-0.0)));
    }

    void exactComparison()
    {
        // sameText is exact: case matters, and so do leading and trailing blanks.
        QVERIFY(sameText(u"      6  A"_s, u"      6  A"_s));
        QVERIFY(!sameText(u"6  A"_s, u"      6  A"_s));
        QVERIFY(!sameText(u"Jan"_s, u"jan"_s));
        QVERIFY(!sameText(u"jan "_s, u"jan"_s));
    }

    void dateInShortForm()
    {
        // Day and month without leading zeros, a two-digit year; the Serbian
        // form ends in a full stop.
        const QDate date(2008, 10, 5);
        // For 5 October 2008 the English form puts the month first (10/5/08) and the Serbian form
        // puts the day first.
        QCOMPARE(dateText(date, english), u"10/5/08"_s);
        QCOMPARE(dateText(date, serbian), u"5.10.08."_s);
        QVERIFY(dateText(date, serbian).contains(u"5"_s));
    }
};

// The GUI-less main runs the tests under a core application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestTextNumbers)
#include "tst_textnumbers.moc"
