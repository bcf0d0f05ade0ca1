#include "calculation.h"

#include "digitcount.h"
#include "messages.h"
#include "tariff.h"
#include "textnumbers.h"
#include "vocabulary.h"
#include "zonesplit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

using namespace textnum;
using Kind = CalculationEffect::Kind;

const std::array<QString, 4> readingFields{u"txtVT1"_s, u"txtVT2"_s, u"txtMT1"_s, u"txtMT2"_s};

// The grid cells of one column, in grid order: green VT, green MT, blue VT,
// blue MT, red VT, red MT.
const std::array<QString, 6> kwhCells{u"Label4"_s, u"Label7"_s, u"Label10"_s, u"Label13"_s, u"Label16"_s, u"Label19"_s};
const std::array<QString, 6> priceCells{u"Label5"_s,  u"Label8"_s,  u"Label11"_s,
                                        u"Label14"_s, u"Label17"_s, u"Label20"_s};
const std::array<QString, 6> amountCells{u"Label6"_s,  u"Label9"_s,  u"Label12"_s,
                                         u"Label15"_s, u"Label18"_s, u"Label21"_s};

// Hidden until the first calculation gets past the field checks.
const std::array<QString, 12> resultArea{
    u"Line5(3)"_s, u"Line15(3)"_s, u"Line5(4)"_s, u"Line15(4)"_s, u"Label2(6)"_s, u"Label2(7)"_s,
    u"Line9"_s,    u"Line10"_s,    u"Line11"_s,   u"Line12"_s,    u"Label22"_s,   u"Label23"_s,
};

constexpr double int32Max = double(std::numeric_limits<std::int32_t>::max());

// One run of the calculation: the window's texts as this run has left them,
// and what the window must do, in order.
class Run {
public:
    explicit Run(const CalculationInput &input)
        : m_fields(input.fields)
        , m_input(input)
    {
    }

    CalculationResult execute();

private:
    const QString &text(const QString &name) const
    {
        static const QString empty;
        const auto it = m_fields.constFind(name);
        return it == m_fields.constEnd() ? empty : it.value();
    }
    const NumberLocale &locale() const { return m_input.locale; }
    double number(const QString &name) const { return toNumber(text(name), locale()).value_or(0.0); }

    void setText(const QString &name, const QString &value)
    {
        m_fields[name] = value;
        m_effects.append({Kind::SetText, name, value});
    }
    void show(const QString &name) { m_effects.append({Kind::Show, name, {}}); }
    void warn(const char *message, WarningIcon icon)
    {
        m_effects.append({Kind::Warn, {}, QString::fromUtf8(message), icon});
    }
    // Ends the run at a failed check; the window keeps what it holds.
    bool stop(const char *message)
    {
        warn(message, WarningIcon::Stop);
        return false;
    }
    static bool isOneOf(const QString &value, const auto &words)
    {
        return std::any_of(words.begin(), words.end(),
                           [&](const char *word) { return sameText(value, QString::fromUtf8(word)); });
    }

    // Each check returns false when the run ends there.
    bool checkFields();
    bool formConsumption();
    bool refuseNegatives();
    bool countBillingDays();
    bool refuseConsumptionBeyondWholeKwh();
    void writeZones();
    void priceGrid();
    void chargeBillingPower();
    void writeTotals();

    FieldTexts m_fields;
    const CalculationInput &m_input;
    QList<CalculationEffect> m_effects;

    std::array<double, 2> m_consumption{};
    double m_billingDays = 1;
    ZoneFigures m_zones;
    std::array<double, 6> m_amounts{};
    double m_billingPowerCharge = 0;
};

CalculationResult Run::execute()
{
    if (!checkFields())
        return {m_effects, CalculationEnd::Stopped};
    if (!formConsumption()) {
        const bool dialogOpened = m_effects.last().kind == Kind::OpenDigitCount;
        return {m_effects, dialogOpened ? CalculationEnd::AwaitingDigitCount : CalculationEnd::Stopped};
    }
    if (!refuseNegatives() || !countBillingDays() || !refuseConsumptionBeyondWholeKwh())
        return {m_effects, CalculationEnd::Stopped};
    // Shown only once nothing can refuse the run: a refused run leaves the
    // previous bill whole, its day count included.
    setText(u"Label22"_s, numberText(m_billingDays, locale()));
    writeZones();
    priceGrid();
    chargeBillingPower();
    writeTotals();
    return {m_effects, CalculationEnd::Completed};
}

bool Run::checkFields()
{
    for (const QString &field : readingFields)
        if (text(field).isEmpty())
            setText(field, u"0"_s);

    if (text(u"Text1"_s).isEmpty() && text(u"Text2"_s).isEmpty()) {
        setText(u"Text1"_s, u"0"_s);
        setText(u"Text2"_s, u"0"_s);
        warn(messages::missingYears, WarningIcon::None);
    }

    for (const QString &field : readingFields)
        if (!isNumeric(text(field), locale()))
            return stop(messages::readingNotNumeric);

    for (const QString &field : {u"Text1"_s, u"Text2"_s, u"Combo1"_s, u"Combo3"_s})
        if (!isNumeric(text(field), locale()))
            return stop(messages::dateNotNumeric);

    // A year of 0 stands for "this year": the bill then shows today's date.
    for (const auto &[year, billCell] : {std::pair{u"Text1"_s, u"Label32"_s}, std::pair{u"Text2"_s, u"Label33"_s}})
        setText(billCell, number(year) == 0 ? m_input.todayText : text(year));

    std::array<const char *, vocabulary::months.size()> monthNames{};
    std::transform(vocabulary::months.begin(), vocabulary::months.end(), monthNames.begin(),
                   [](const vocabulary::Month &m) { return m.name; });
    if (!isOneOf(text(u"Combo2"_s), monthNames) || !isOneOf(text(u"Combo4"_s), monthNames))
        return stop(messages::badMonth);
    if (!isOneOf(text(u"Combo5"_s), vocabulary::connectionTypes))
        return stop(messages::badConnectionType);
    if (!isOneOf(text(u"Combo6"_s), vocabulary::limiters))
        return stop(messages::badLimiter);

    for (const QString &name : resultArea)
        show(name);
    return true;
}

bool Run::formConsumption()
{
    std::array<std::int32_t, 4> readings{}; // old VT, old MT, new VT, new MT
    const std::array<QString, 4> order{u"txtVT1"_s, u"txtMT1"_s, u"txtVT2"_s, u"txtMT2"_s};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto whole = roundToInt32(number(order[i]));
        if (!whole)
            return stop(messages::readingOutOfRange);
        readings[i] = *whole;
    }
    // The moduli are written only by the digit-count dialogs; anything else
    // there counts as no rollover.
    m_consumption[0] = (rolloverModulusValue(text(u"Text3"_s), locale()) - readings[0]) + readings[2];
    m_consumption[1] = (rolloverModulusValue(text(u"Text4"_s), locale()) - readings[1]) + readings[3];

    if (m_consumption[0] < 0) {
        m_effects.append({Kind::OpenDigitCount, u"Form4"_s, {}});
        return false;
    }
    if (m_consumption[1] < 0) {
        m_effects.append({Kind::OpenDigitCount, u"Form5"_s, {}});
        return false;
    }
    return true;
}

bool Run::refuseNegatives()
{
    for (const QString &field : readingFields) {
        const auto whole = roundToInt32(leadingNumber(text(field)));
        if (!whole)
            return stop(messages::readingOutOfRange);
        // The leading number alone lets "-0,6" through as -0 while the locale
        // reads it as -0.6, so the locale value is checked as well.
        if (*whole < 0 || number(field) < 0)
            return stop(messages::negativeNumber);
    }
    for (const QString &day : {u"Combo1"_s, u"Combo3"_s})
        if (leadingNumber(text(day)) < 0)
            return stop(messages::negativeNumber);
    for (const QString &year : {u"Text1"_s, u"Text2"_s})
        if (leadingNumber(text(year)) < 0 || number(year) < 0)
            return stop(messages::negativeNumber);
    return true;
}

bool Run::countBillingDays()
{
    const double oldDay = leadingNumber(text(u"Combo1"_s));
    const double newDay = leadingNumber(text(u"Combo3"_s));
    const double oldYear = leadingNumber(text(u"Text1"_s));
    const double newYear = leadingNumber(text(u"Text2"_s));

    for (const QString &day : {u"Combo1"_s, u"Combo3"_s}) {
        const double value = number(day);
        if (value < 1 || value > 31)
            return stop(messages::badDay);
    }
    const auto daysBefore = [&](const QString &field) {
        for (const auto &month : vocabulary::months)
            if (sameText(text(field), QString::fromUtf8(month.name)))
                return double(month.daysBefore);
        return 0.0;
    };
    const double oldOffset = daysBefore(u"Combo2"_s);
    const double newOffset = daysBefore(u"Combo4"_s);

    const double years = newYear - oldYear;
    if (years < 0)
        return stop(messages::yearOrder);
    if (years > 10)
        return stop(messages::yearSpan);
    // Years of 365 days: the tariff counts no leap days.
    const double difference = 365 * years - oldOffset - oldDay + newOffset + newDay;
    if (difference < 0)
        return stop(messages::dateOrder);
    // A period shorter than a day bills as one: equal fractional days can
    // come out a hair apart (2.9 and 2.9 in February differ by 1e-15).
    m_billingDays = difference < 1 ? 1 : difference;
    return true;
}

// The zone figures are whole kWh in 32 bits. A consumption beyond them is
// refused only after every check of the form, so that this refusal never
// hides a message that says what is really wrong.
bool Run::refuseConsumptionBeyondWholeKwh()
{
    if (m_consumption[0] > int32Max || m_consumption[1] > int32Max)
        return stop(messages::consumptionTooLarge);
    return true;
}

void Run::writeZones()
{
    m_zones = splitIntoZones(m_consumption[0], m_consumption[1], m_billingDays);
    const std::array<std::int32_t, 6> figures{m_zones.green[0], m_zones.green[1], m_zones.blue[0],
                                              m_zones.blue[1],  m_zones.red[0],   m_zones.red[1]};
    for (std::size_t i = 0; i < figures.size(); ++i)
        setText(kwhCells[i], integerText(figures[i]));
}

void Run::priceGrid()
{
    using tariff::dinars;
    const auto allZero = [&](std::initializer_list<std::size_t> cells) {
        return std::all_of(cells.begin(), cells.end(), [&](std::size_t i) { return number(kwhCells[i]) == 0; });
    };
    const auto writePrices = [&](const std::array<QString, 6> &texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            setText(priceCells[i], texts[i]);
    };
    const QString none = integerText(0);
    const auto &single = tariff::singleRegister;

    // A meter that counted on one register only pays the single-register prices on it.
    if (allZero({0, 2, 4}))
        writePrices({none, patternFormat(dinars(single.green), u"0.000", locale()), none,
                     numberText(dinars(single.blue), locale()), none, numberText(dinars(single.red), locale())});
    if (allZero({1, 3, 5}))
        writePrices({patternFormat(dinars(single.green), u"0.000", locale()), none,
                     numberText(dinars(single.blue), locale()), none, numberText(dinars(single.red), locale()), none});

    const auto &vt = tariff::twoRegisterVT;
    const auto &mt = tariff::twoRegisterMT;
    for (std::size_t zone = 0; zone < 3; ++zone) {
        if (leadingNumber(text(kwhCells[2 * zone])) > 0 && leadingNumber(text(kwhCells[2 * zone + 1])) > 0) {
            writePrices({numberText(dinars(vt.green), locale()), numberText(dinars(mt.green), locale()),
                         numberText(dinars(vt.blue), locale()), numberText(dinars(mt.blue), locale()),
                         numberText(dinars(vt.red), locale()), numberText(dinars(mt.red), locale())});
            setText(priceCells[1], patternFormat(absoluteValue(number(priceCells[1])), u"#,##0.000", locale()));
        }
    }

    const std::array<std::int32_t, 6> figures{m_zones.green[0], m_zones.green[1], m_zones.blue[0],
                                              m_zones.blue[1],  m_zones.red[0],   m_zones.red[1]};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The price as the cell shows it, read back: exactly the tariff's value.
        m_amounts[i] = number(priceCells[i]) * figures[i];
        setText(amountCells[i], patternFormat(absoluteValue(m_amounts[i]), u"#,##0.00", locale()));
    }
    setText(u"Label24"_s, numberText(tariff::meteringPointFee, locale()));
    double energy = 0;
    for (const double amount : m_amounts)
        energy += amount;
    setText(u"Label36"_s, patternFormat(absoluteValue(energy), u"#,##0.00", locale()));
}

void Run::chargeBillingPower()
{
    // The four amounts of the blue and red zones decide the three-phase power without a limiter.
    const std::array<double, 4> upperZones{m_amounts[2], m_amounts[3], m_amounts[4], m_amounts[5]};
    const bool nothingAboveGreen = std::all_of(upperZones.begin(), upperZones.end(), [](double a) { return a == 0; });
    const bool somethingAboveGreen = std::any_of(upperZones.begin(), upperZones.end(), [](double a) { return a > 0; });

    m_billingPowerCharge = 0;
    for (const auto &row : tariff::billingPower) {
        const bool conditionHolds = row.condition == tariff::PowerCondition::Always
            || (row.condition == tariff::PowerCondition::NothingAboveGreen && nothingAboveGreen)
            || (row.condition == tariff::PowerCondition::SomethingAboveGreen && somethingAboveGreen);
        if (!conditionHolds || !sameText(text(u"Combo5"_s), QString::fromUtf8(row.connection))
            || !sameText(text(u"Combo6"_s), QString::fromUtf8(row.limiter)))
            continue;
        m_billingPowerCharge = row.charge;
        setText(u"Label2(6)"_s,
                QString::fromUtf8(row.message == tariff::PowerMessage::WithoutLimiter ? messages::withoutLimiter
                                                                                      : messages::maximumPower));
        setText(u"Label2(7)"_s, QString::fromUtf8(row.power));
    }
    setText(u"Label37"_s, patternFormat(absoluteValue(m_billingPowerCharge), u"#,##0.00", locale()));
}

void Run::writeTotals()
{
    double withoutVat = 0;
    for (const double amount : m_amounts)
        withoutVat += amount;
    withoutVat += tariff::meteringPointFee;
    withoutVat += m_billingPowerCharge;
    const double vat = withoutVat * tariff::vatRate;
    const double withVat = withoutVat + vat;
    setText(u"Label26"_s, patternFormat(absoluteValue(withoutVat), u"#,###.00", locale()));
    setText(u"Label27"_s, patternFormat(absoluteValue(vat), u"#,###.00", locale()));
    setText(u"Label28"_s, patternFormat(absoluteValue(withVat), u"#,###.00", locale()));

    // A rollover entered for this bill does not carry into the next one.
    setText(u"Text3"_s, u"0"_s);
    setText(u"Text4"_s, u"0"_s);

    for (std::size_t r = 0; r < 2; ++r) {
        const std::int32_t registerTotal = m_zones.green[r] + m_zones.blue[r] + m_zones.red[r];
        setText(r == 0 ? u"Label30"_s : u"Label31"_s, integerText(registerTotal));
    }
    m_effects.append({Kind::Beep, {}, {}});
}

} // namespace

CalculationResult calculate(const CalculationInput &input) { return Run(input).execute(); }

QList<QString> calculationInputNames()
{
    return {u"txtVT1"_s, u"txtMT1"_s, u"txtVT2"_s, u"txtMT2"_s, u"Text1"_s,  u"Text2"_s, u"Combo1"_s,
            u"Combo2"_s, u"Combo3"_s, u"Combo4"_s, u"Combo5"_s, u"Combo6"_s, u"Text3"_s, u"Text4"_s};
}

QList<QString> calculationResultCells()
{
    QList<QString> cells;
    for (std::size_t i = 0; i < kwhCells.size(); ++i)
        cells << kwhCells[i] << priceCells[i] << amountCells[i];
    cells << u"Label22"_s << u"Label24"_s << u"Label26"_s << u"Label27"_s << u"Label28"_s << u"Label30"_s
          << u"Label31"_s << u"Label36"_s << u"Label37"_s << u"Label2(6)"_s << u"Label2(7)"_s;
    return cells;
}

} // namespace tarivo
