/*
 * Checks one calculation's result against its input and returns each broken rule as text; an empty
 * list means every rule held. checkEffects looks at the effect list: what each effect writes,
 * which messages and icons it uses, and how the run ends. brokenByCalculation then replays the
 * SetText effects over the input fields to get the texts after the run. For a completed run,
 * checkCompletedBill recomputes each register's consumption and checks the bill against it. For
 * any other run, the check is that nothing was written. brokenByDigitCount checks rolloverModulus
 * against a rule of its own.
 */
#include "calculationinvariants.h"

#include "messages.h"
#include "tariff.h"
#include "textnumbers.h"

#include <QSet>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace tarivo::invariants {
namespace {

using Kind = CalculationEffect::Kind;

// Held as QString so that Warn texts can be compared with it directly.
const QString missingYears = QString::fromUtf8(messages::missingYears);

const QStringList readingNames{u"txtVT1"_s, u"txtMT1"_s, u"txtVT2"_s, u"txtMT2"_s};
const QStringList yearNames{u"Text1"_s, u"Text2"_s};
const QStringList moduliNames{u"Text3"_s, u"Text4"_s};

// Green, blue, red of one register, in grid order.
const std::array<QStringList, 2> kwhCellsOf{QStringList{u"Label4"_s, u"Label10"_s, u"Label16"_s},
                                            QStringList{u"Label7"_s, u"Label13"_s, u"Label19"_s}};
// The cell showing each register's consumption, VT then MT.
const std::array<QString, 2> consumptionCellOf{u"Label30"_s, u"Label31"_s};

// Money as the household reads it: never with a minus sign.
const QStringList moneyCells{u"Label6"_s,  u"Label9"_s,  u"Label12"_s, u"Label15"_s, u"Label18"_s, u"Label21"_s,
                             u"Label36"_s, u"Label37"_s, u"Label24"_s, u"Label26"_s, u"Label27"_s, u"Label28"_s};

// Compared as lists, so a completed run must show exactly these controls in exactly this order.
const QStringList resultArea{u"Line5(3)"_s,  u"Line15(3)"_s, u"Line5(4)"_s, u"Line15(4)"_s,
                             u"Label2(6)"_s, u"Label2(7)"_s, u"Line9"_s,    u"Line10"_s,
                             u"Line11"_s,    u"Line12"_s,    u"Label22"_s,  u"Label23"_s};

QString quoted(const QString &text)
{
    // At most 60 characters are shown, with newlines written as \n. For a 70-character text the
    // result is the first 60 characters, the closing quote and an ellipsis.
    constexpr qsizetype shown = 60;
    QString q = text.left(shown);
    q.replace(u'\n', u"\\n"_s);
    return u'"' + q + (text.size() > shown ? u"\"…"_s : u"\""_s);
}

// A whole number written as plain digits, nothing else; empty otherwise.
std::optional<std::int64_t> plainWhole(const QString &text)
{
    // At most 12 digits (999999999999) always fit in 64 bits. Leading zeros are accepted ("007"
    // gives 7); a sign or a separator is refused.
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A reading as the consumption step takes it: the locale value, nearest whole
// number, halves to even (the default rounding mode of the floating point unit).
std::optional<std::int64_t> wholeReading(const QString &text, const NumberLocale &locale)
{
    // A blank reading counts as 0.
    const auto value = textnum::toNumber(text.isEmpty() ? u"0"_s : text, locale);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    // Values that round outside 32 bits are refused: 2147483647,6 rounds to 2147483648 and gives
    // no value.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int64_t(rounded);
}

// Only the dialog's moduli count as a rollover; any other text there is no rollover.
std::int64_t modulusValue(const QString &text, const NumberLocale &locale)
{
    // Unreadable text counts as 0, and then matches no modulus; "0,5" also gives 0.
    const double value = textnum::toNumber(text, locale).value_or(0);
    for (const double modulus : {1e4, 1e5, 1e6, 1e7})
        if (value == modulus)
            return std::int64_t(modulus);
    return 0;
}

void checkEffects(const CalculationInput &input, const CalculationResult &result, QStringList &broken)
{
    const QString &today = input.todayText;
    const auto &effects = result.effects;
    // Counters and the list of shown controls, checked against the run's ending after the loop.
    int beeps = 0;
    int stops = 0;
    int dialogs = 0;
    int notices = 0;
    QStringList shown;
    for (const CalculationEffect &e : effects) {
        switch (e.kind) {
        case Kind::SetText: {
            const QString before = input.fields.value(e.target);
            if (readingNames.contains(e.target) || yearNames.contains(e.target)) {
                // Readings and years may only be filled with "0", and only when they were blank.
                // Writing "0" over "123" is reported.
                if (!before.isEmpty() || e.text != u"0"_s)
                    broken << u"input field %1 rewritten from %2 to %3"_s.arg(e.target, quoted(before), quoted(e.text));
            } else if (e.target == u"Label32"_s || e.target == u"Label33"_s) {
                // Label32 goes with Text1 and Label33 with Text2; each must show its year or
                // today's date.
                const QString year = input.fields.value(e.target == u"Label32"_s ? u"Text1"_s : u"Text2"_s);
                if (e.text != year && e.text != today)
                    broken << u"%1 holds %2, neither the year nor today"_s.arg(e.target, quoted(e.text));
            } else if (moduliNames.contains(e.target)) {
                // The modulus fields may only be cleared to "0".
                if (e.text != u"0"_s)
                    broken << u"%1 set to %2"_s.arg(e.target, quoted(e.text));
            } else if (!resultCells().contains(e.target)) {
                broken << u"unknown control %1 written"_s.arg(e.target);
            }
            break;
        }
        case Kind::Show:
            shown << e.target;
            break;
        case Kind::Warn:
            if (!knownMessages().contains(e.text))
                broken << u"message that is none of the system's own: %1"_s.arg(quoted(e.text));
            // The missing-years notice must have no icon; every other Warn counts as a refusal and
            // needs the stop icon.
            if (e.text == missingYears) {
                ++notices;
                if (e.icon != WarningIcon::None)
                    broken << u"the missing-years notice shows the stop icon"_s;
            } else {
                ++stops;
                if (e.icon != WarningIcon::Stop)
                    broken << u"refusal %1 without the stop icon"_s.arg(quoted(e.text));
            }
            break;
        case Kind::OpenDigitCount:
            ++dialogs;
            if (e.target != u"Form4"_s && e.target != u"Form5"_s)
                broken << u"unknown dialog %1"_s.arg(e.target);
            break;
        case Kind::Beep:
            ++beeps;
            break;
        }
    }

    const bool bothYearsBlank = input.fields.value(u"Text1"_s).isEmpty() && input.fields.value(u"Text2"_s).isEmpty();
    // The notice comes once exactly when both years are blank, whatever way the run ends, and
    // never otherwise.
    if (notices != (bothYearsBlank ? 1 : 0))
        broken << u"missing-years notice shown %1 times"_s.arg(notices);
    // Showing is all or nothing: either no Show effect or the whole result area in order.
    if (!shown.isEmpty() && shown != resultArea)
        broken << u"result area shown in part: %1"_s.arg(shown.join(u','));

    // An empty effect list is taken as ending in SetText, which fits none of the three endings, so
    // each ending reports it.
    const Kind last = effects.isEmpty() ? Kind::SetText : effects.last().kind;
    switch (result.end) {
    case CalculationEnd::Completed:
        if (last != Kind::Beep || beeps != 1 || stops != 0 || dialogs != 0)
            broken << u"a completed run must end with its one beep (beeps %1, refusals %2, dialogs %3)"_s.arg(beeps)
                          .arg(stops)
                          .arg(dialogs);
        if (shown != resultArea)
            broken << u"completed without showing the result area"_s;
        break;
    case CalculationEnd::Stopped:
        if (last != Kind::Warn || stops != 1 || beeps != 0 || dialogs != 0)
            broken << u"a refused run must end with its one refusal (beeps %1, refusals %2, dialogs %3)"_s.arg(beeps)
                          .arg(stops)
                          .arg(dialogs);
        break;
    case CalculationEnd::AwaitingDigitCount:
        if (last != Kind::OpenDigitCount || dialogs != 1 || stops != 0 || beeps != 0)
            broken << u"a run waiting for the digit count must end by opening one dialog"_s;
        break;
    }
}

void checkCompletedBill(const CalculationInput &input, const FieldTexts &after, QStringList &broken)
{
    const NumberLocale &locale = input.locale;
    // Both moduli must read "0" afterwards, whether the run wrote that or the input already had
    // it.
    for (const QString &cell : moduliNames)
        if (after.value(cell) != u"0"_s)
            broken << u"%1 not cleared after a completed bill"_s.arg(cell);

    // Each register: its consumption from the readings and the rollover, and
    // three zone figures, none negative, that add up to it.
    const std::array<std::array<QString, 3>, 2> sources{std::array<QString, 3>{u"txtVT1"_s, u"txtVT2"_s, u"Text3"_s},
                                                        std::array<QString, 3>{u"txtMT1"_s, u"txtMT2"_s, u"Text4"_s}};
    for (std::size_t r = 0; r < 2; ++r) {
        const auto oldReading = wholeReading(input.fields.value(sources[r][0]), locale);
        const auto newReading = wholeReading(input.fields.value(sources[r][1]), locale);
        if (!oldReading || !newReading) {
            broken << u"completed with a reading that is no 32-bit whole number"_s;
            continue;
        }
        // The arithmetic is done in 64 bits so it cannot overflow. Old 99990, new 5 and modulus
        // 100000 give 15.
        const std::int64_t consumption =
            *newReading - *oldReading + modulusValue(input.fields.value(sources[r][2]), locale);
        if (consumption < 0 || consumption > std::numeric_limits<std::int32_t>::max())
            broken << u"completed with consumption %1"_s.arg(consumption);

        std::int64_t sum = 0;
        for (const QString &cell : kwhCellsOf[r]) {
            // A figure that is not plain digits is reported, then added as 0, so the sum check
            // still runs.
            const auto figure = plainWhole(after.value(cell));
            if (!figure)
                broken << u"zone figure %1 is %2, not a whole number >= 0"_s.arg(cell, quoted(after.value(cell)));
            sum += figure.value_or(0);
        }
        if (sum != consumption)
            broken << u"register %1: zone figures add up to %2, consumption is %3"_s.arg(r == 0 ? u"VT"_s : u"MT"_s)
                          .arg(sum)
                          .arg(consumption);
        // The consumption cell must be the integer written plainly; 15 must read "15".
        if (after.value(consumptionCellOf[r]) != QString::number(consumption))
            broken << u"%1 shows %2 for a consumption of %3"_s
                          .arg(consumptionCellOf[r], quoted(after.value(consumptionCellOf[r])))
                          .arg(consumption);
    }

    for (const QString &cell : moneyCells)
        if (after.value(cell).contains(u'-'))
            broken << u"%1 shows a minus sign: %2"_s.arg(cell, quoted(after.value(cell)));

    // Nothing negative gets through: not a reading, nor a day or a year.
    for (const QString &field : readingNames + yearNames + QStringList{u"Combo1"_s, u"Combo3"_s}) {
        const QString text = after.value(field);
        // Both readings of the text are checked: the number its text starts with, and its value in
        // the locale.
        if (textnum::leadingNumber(text) < 0 || textnum::toNumber(text, locale).value_or(0) < 0)
            broken << u"completed with %1 = %2"_s.arg(field, quoted(text));
    }

    // However the day texts are written, a bill covers at least one day.
    const auto days = textnum::toNumber(after.value(u"Label22"_s), locale);
    if (!days || *days < 1)
        broken << u"day count shows %1, not a number of at least 1"_s.arg(quoted(after.value(u"Label22"_s)));

    const auto fee = textnum::toNumber(after.value(u"Label24"_s), locale);
    // The fee must parse to the tariff constant exactly.
    if (fee != tariff::meteringPointFee)
        broken << u"fee shows %1"_s.arg(quoted(after.value(u"Label24"_s)));
    // Each total must read as at least the fee.
    for (const QString &total : {u"Label26"_s, u"Label28"_s}) {
        const auto value = textnum::toNumber(after.value(total), locale);
        if (!value || *value < tariff::meteringPointFee)
            broken << u"total %1 shows %2, below the fee"_s.arg(total, quoted(after.value(total)));
    }
}

} // namespace

const QStringList &knownMessages()
{
    // Built on the first call.
    static const QStringList all = [] {
        QStringList texts;
        for (const char *text :
             {messages::missingYears, messages::readingNotNumeric, messages::dateNotNumeric, messages::badMonth,
              messages::badConnectionType, messages::badLimiter, messages::negativeNumber, messages::badDay,
              messages::yearOrder, messages::yearSpan, messages::dateOrder, messages::badDigitCount,
              messages::readingOutOfRange, messages::consumptionTooLarge})
            texts << QString::fromUtf8(text);
        return texts;
    }();
    return all;
}

const QStringList &resultCells()
{
    // Fetched once, on the first call, from the calculation itself.
    static const QStringList cells = calculationResultCells();
    return cells;
}

QStringList brokenByCalculation(const CalculationInput &input, const CalculationResult &result)
{
    QStringList broken;
    checkEffects(input, result, broken);

    // SetText effects are applied in order over the input, so the last write to a control is the
    // text it ends with.
    FieldTexts after = input.fields;
    QSet<QString> written;
    for (const CalculationEffect &e : result.effects)
        if (e.kind == Kind::SetText) {
            after[e.target] = e.text;
            written.insert(e.target);
        }

    if (result.end == CalculationEnd::Completed) {
        // A completed run must have written every result cell at least once.
        for (const QString &cell : resultCells())
            if (!written.contains(cell))
                broken << u"completed without writing %1"_s.arg(cell);
        checkCompletedBill(input, after, broken);
    } else {
        // A refused input leaves the previous bill and the rollover as they were.
        for (const QString &cell : resultCells() + moduliNames)
            if (written.contains(cell))
                broken << u"refused run wrote %1"_s.arg(cell);
    }
    return broken;
}

QStringList brokenByDigitCount(QStringView typed, const NumberLocale &locale, const std::optional<QString> &modulus)
{
    // Unreadable text counts as 0, so it is not a whole count; 4,5 is not whole either.
    const double count = textnum::toNumber(typed, locale).value_or(0);
    const bool wholeCount = count == 4 || count == 5 || count == 6 || count == 7;
    if (!wholeCount && modulus)
        return {u"digit count %1 accepted as %2"_s.arg(quoted(typed.toString()), *modulus)};
    if (wholeCount && !modulus)
        return {u"digit count %1 refused"_s.arg(quoted(typed.toString()))};
    // Reached only with a modulus, because the refusal case has already returned. The modulus must
    // be "1" followed by as many zeros as the count: 5 must give "100000".
    if (wholeCount && *modulus != u"1"_s + QString(int(count), u'0'))
        return {u"digit count %1 gave modulus %2"_s.arg(quoted(typed.toString()), *modulus)};
    return {};
}

} // namespace tarivo::invariants
