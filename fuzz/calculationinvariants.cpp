#include "calculationinvariants.h"

#include "messages.h"
#include "tariff.h"
#include "textnumbers.h"

#include <QSet>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarivo::invariants {
namespace {

using Kind = CalculationEffect::Kind;

const QString missingYears = QString::fromUtf8(messages::missingYears);

const QStringList readingNames{u"txtVT1"_qs, u"txtMT1"_qs, u"txtVT2"_qs, u"txtMT2"_qs};
const QStringList yearNames{u"Text1"_qs, u"Text2"_qs};
const QStringList moduliNames{u"Text3"_qs, u"Text4"_qs};

// Green, blue, red of one register, in grid order.
const std::array<QStringList, 2> kwhCellsOf{QStringList{u"Label4"_qs, u"Label10"_qs, u"Label16"_qs},
                                            QStringList{u"Label7"_qs, u"Label13"_qs, u"Label19"_qs}};
const std::array<QString, 2> consumptionCellOf{u"Label30"_qs, u"Label31"_qs};

// Money as the household reads it: never with a minus sign.
const QStringList moneyCells{u"Label6"_qs,  u"Label9"_qs,  u"Label12"_qs, u"Label15"_qs, u"Label18"_qs,
                             u"Label21"_qs, u"Label36"_qs, u"Label37"_qs, u"Label24"_qs, u"Label26"_qs,
                             u"Label27"_qs, u"Label28"_qs};

const QStringList resultArea{u"Line5(3)"_qs, u"Line15(3)"_qs, u"Line5(4)"_qs, u"Line15(4)"_qs,
                             u"Label2(6)"_qs, u"Label2(7)"_qs, u"Line9"_qs,    u"Line10"_qs,
                             u"Line11"_qs,   u"Line12"_qs,   u"Label22"_qs,   u"Label23"_qs};

QString quoted(const QString &text)
{
    constexpr qsizetype shown = 60;
    QString q = text.left(shown);
    q.replace(u'\n', u"\\n"_qs);
    return u'"' + q + (text.size() > shown ? u"\"…"_qs : u"\""_qs);
}

// A whole number written as plain digits, nothing else; empty otherwise.
std::optional<std::int64_t> plainWhole(const QString &text)
{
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
    const auto value = textnum::toNumber(text.isEmpty() ? u"0"_qs : text, locale);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int64_t(rounded);
}

// Only the dialog's moduli count as a rollover; any other text there is no rollover.
std::int64_t modulusValue(const QString &text, const NumberLocale &locale)
{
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
                if (!before.isEmpty() || e.text != u"0"_qs)
                    broken << u"input field %1 rewritten from %2 to %3"_qs.arg(e.target, quoted(before), quoted(e.text));
            } else if (e.target == u"Label32"_qs || e.target == u"Label33"_qs) {
                const QString year = input.fields.value(e.target == u"Label32"_qs ? u"Text1"_qs : u"Text2"_qs);
                if (e.text != year && e.text != today)
                    broken << u"%1 holds %2, neither the year nor today"_qs.arg(e.target, quoted(e.text));
            } else if (moduliNames.contains(e.target)) {
                if (e.text != u"0"_qs)
                    broken << u"%1 set to %2"_qs.arg(e.target, quoted(e.text));
            } else if (!resultCells().contains(e.target)) {
                broken << u"unknown control %1 written"_qs.arg(e.target);
            }
            break;
        }
        case Kind::Show:
            shown << e.target;
            break;
        case Kind::Warn:
            if (!knownMessages().contains(e.text))
                broken << u"message that is none of the system's own: %1"_qs.arg(quoted(e.text));
            if (e.text == missingYears) {
                ++notices;
                if (e.icon != WarningIcon::None)
                    broken << u"the missing-years notice shows the stop icon"_qs;
            } else {
                ++stops;
                if (e.icon != WarningIcon::Stop)
                    broken << u"refusal %1 without the stop icon"_qs.arg(quoted(e.text));
            }
            break;
        case Kind::OpenDigitCount:
            ++dialogs;
            if (e.target != u"Form4"_qs && e.target != u"Form5"_qs)
                broken << u"unknown dialog %1"_qs.arg(e.target);
            break;
        case Kind::Beep:
            ++beeps;
            break;
        }
    }

    const bool bothYearsBlank = input.fields.value(u"Text1"_qs).isEmpty() && input.fields.value(u"Text2"_qs).isEmpty();
    if (notices != (bothYearsBlank ? 1 : 0))
        broken << u"missing-years notice shown %1 times"_qs.arg(notices);
    if (!shown.isEmpty() && shown != resultArea)
        broken << u"result area shown in part: %1"_qs.arg(shown.join(u','));

    const Kind last = effects.isEmpty() ? Kind::SetText : effects.last().kind;
    switch (result.end) {
    case CalculationEnd::Completed:
        if (last != Kind::Beep || beeps != 1 || stops != 0 || dialogs != 0)
            broken << u"a completed run must end with its one beep (beeps %1, refusals %2, dialogs %3)"_qs
                          .arg(beeps).arg(stops).arg(dialogs);
        if (shown != resultArea)
            broken << u"completed without showing the result area"_qs;
        break;
    case CalculationEnd::Stopped:
        if (last != Kind::Warn || stops != 1 || beeps != 0 || dialogs != 0)
            broken << u"a refused run must end with its one refusal (beeps %1, refusals %2, dialogs %3)"_qs
                          .arg(beeps).arg(stops).arg(dialogs);
        break;
    case CalculationEnd::AwaitingDigitCount:
        if (last != Kind::OpenDigitCount || dialogs != 1 || stops != 0 || beeps != 0)
            broken << u"a run waiting for the digit count must end by opening one dialog"_qs;
        break;
    }
}

void checkCompletedBill(const CalculationInput &input, const FieldTexts &after, QStringList &broken)
{
    const NumberLocale &locale = input.locale;
    for (const QString &cell : moduliNames)
        if (after.value(cell) != u"0"_qs)
            broken << u"%1 not cleared after a completed bill"_qs.arg(cell);

    // Each register: its consumption from the readings and the rollover, and
    // three zone figures, none negative, that add up to it.
    const std::array<std::array<QString, 3>, 2> sources{
        std::array<QString, 3>{u"txtVT1"_qs, u"txtVT2"_qs, u"Text3"_qs},
        std::array<QString, 3>{u"txtMT1"_qs, u"txtMT2"_qs, u"Text4"_qs}};
    for (std::size_t r = 0; r < 2; ++r) {
        const auto oldReading = wholeReading(input.fields.value(sources[r][0]), locale);
        const auto newReading = wholeReading(input.fields.value(sources[r][1]), locale);
        if (!oldReading || !newReading) {
            broken << u"completed with a reading that is no 32-bit whole number"_qs;
            continue;
        }
        const std::int64_t consumption =
            *newReading - *oldReading + modulusValue(input.fields.value(sources[r][2]), locale);
        if (consumption < 0 || consumption > std::numeric_limits<std::int32_t>::max())
            broken << u"completed with consumption %1"_qs.arg(consumption);

        std::int64_t sum = 0;
        for (const QString &cell : kwhCellsOf[r]) {
            const auto figure = plainWhole(after.value(cell));
            if (!figure)
                broken << u"zone figure %1 is %2, not a whole number >= 0"_qs.arg(cell, quoted(after.value(cell)));
            sum += figure.value_or(0);
        }
        if (sum != consumption)
            broken << u"register %1: zone figures add up to %2, consumption is %3"_qs.arg(r == 0 ? "VT" : "MT")
                          .arg(sum).arg(consumption);
        if (after.value(consumptionCellOf[r]) != QString::number(consumption))
            broken << u"%1 shows %2 for a consumption of %3"_qs.arg(consumptionCellOf[r], quoted(after.value(consumptionCellOf[r])))
                          .arg(consumption);
    }

    for (const QString &cell : moneyCells)
        if (after.value(cell).contains(u'-'))
            broken << u"%1 shows a minus sign: %2"_qs.arg(cell, quoted(after.value(cell)));

    // Nothing negative gets through: not a reading, nor a day or a year.
    for (const QString &field : readingNames + yearNames + QStringList{u"Combo1"_qs, u"Combo3"_qs}) {
        const QString text = after.value(field);
        if (textnum::leadingNumber(text) < 0 || textnum::toNumber(text, locale).value_or(0) < 0)
            broken << u"completed with %1 = %2"_qs.arg(field, quoted(text));
    }

    // However the day texts are written, a bill covers at least one day.
    const auto days = textnum::toNumber(after.value(u"Label22"_qs), locale);
    if (!days || *days < 1)
        broken << u"day count shows %1, not a number of at least 1"_qs.arg(quoted(after.value(u"Label22"_qs)));

    const auto fee = textnum::toNumber(after.value(u"Label24"_qs), locale);
    if (fee != tariff::meteringPointFee)
        broken << u"fee shows %1"_qs.arg(quoted(after.value(u"Label24"_qs)));
    for (const QString &total : {u"Label26"_qs, u"Label28"_qs}) {
        const auto value = textnum::toNumber(after.value(total), locale);
        if (!value || *value < tariff::meteringPointFee)
            broken << u"total %1 shows %2, below the fee"_qs.arg(total, quoted(after.value(total)));
    }
}

} // namespace

const QStringList &knownMessages()
{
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
    static const QStringList cells = calculationResultCells();
    return cells;
}

QStringList brokenByCalculation(const CalculationInput &input, const CalculationResult &result)
{
    QStringList broken;
    checkEffects(input, result, broken);

    FieldTexts after = input.fields;
    QSet<QString> written;
    for (const CalculationEffect &e : result.effects)
        if (e.kind == Kind::SetText) {
            after[e.target] = e.text;
            written.insert(e.target);
        }

    if (result.end == CalculationEnd::Completed) {
        for (const QString &cell : resultCells())
            if (!written.contains(cell))
                broken << u"completed without writing %1"_qs.arg(cell);
        checkCompletedBill(input, after, broken);
    } else {
        // A refused input leaves the previous bill and the rollover as they were.
        for (const QString &cell : resultCells() + moduliNames)
            if (written.contains(cell))
                broken << u"refused run wrote %1"_qs.arg(cell);
    }
    return broken;
}

QStringList brokenByDigitCount(QStringView typed, const NumberLocale &locale, const std::optional<QString> &modulus)
{
    const double count = textnum::toNumber(typed, locale).value_or(0);
    const bool wholeCount = count == 4 || count == 5 || count == 6 || count == 7;
    if (!wholeCount && modulus)
        return {u"digit count %1 accepted as %2"_qs.arg(quoted(typed.toString()), *modulus)};
    if (wholeCount && !modulus)
        return {u"digit count %1 refused"_qs.arg(quoted(typed.toString()))};
    if (wholeCount && *modulus != u"1"_qs + QString(int(count), u'0'))
        return {u"digit count %1 gave modulus %2"_qs.arg(quoted(typed.toString()), *modulus)};
    return {};
}

} // namespace tarivo::invariants
