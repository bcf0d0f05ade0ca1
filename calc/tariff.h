#pragma once

#include <array>

// The household tariff in one place: a new price list is a change to this file only.
namespace tarivo::tariff {

// Prices per kWh in thousandths of a dinar, so every price has exactly three
// decimals once divided by 1000.
struct ZonePrices {
    int green;
    int blue;
    int red;
};
inline constexpr ZonePrices twoRegisterVT{3936, 5904, 11808};
inline constexpr ZonePrices twoRegisterMT{984, 1476, 2952};
inline constexpr ZonePrices singleRegister{3444, 5166, 10332};

constexpr double dinars(int thousandths) { return thousandths / 1000.0; }

// Zone limits in kWh per billing day, as thirds: 35/3 kWh a day is 350 kWh in
// 30 days, 160/3 is 1600. Thirds keep the thresholds exact fractions.
inline constexpr int greenRateThirds = 35;
inline constexpr int blueRateThirds = 160;
inline constexpr int blueWidthRateThirds = blueRateThirds - greenRateThirds;

inline constexpr double meteringPointFee = 95.83;
// VAT in whole percent; the captions that name it are made from it.
inline constexpr int vatPercent = 18;
inline constexpr double vatRate = vatPercent / 100.0;

// Billing power by connection type and limiter. Without a limiter a
// three-phase connection pays the lower power while the whole consumption
// stays in the green zone.
enum class PowerCondition { Always, NothingAboveGreen, SomethingAboveGreen };
enum class PowerMessage { WithoutLimiter, MaximumPower };

struct BillingPowerRow {
    const char *connection;
    const char *limiter;
    PowerCondition condition;
    PowerMessage message;
    const char *power;
    double charge;
};

// clang-format off
inline constexpr std::array<BillingPowerRow, 21> billingPower{{
    {"monofazno", "bez limitatora", PowerCondition::Always, PowerMessage::WithoutLimiter, "5,75 kW", 148.40},
    {"trofazno", "bez limitatora", PowerCondition::NothingAboveGreen, PowerMessage::WithoutLimiter, "6,90 kW", 178.08},
    {"trofazno", "bez limitatora", PowerCondition::SomethingAboveGreen, PowerMessage::WithoutLimiter, "11,04 kW", 284.92},
    {"monofazno", "      6  A", PowerCondition::Always, PowerMessage::MaximumPower, "1,38 kW", 35.62},
    {"monofazno", "    10  A", PowerCondition::Always, PowerMessage::MaximumPower, "2,30 kW", 59.36},
    {"monofazno", "    16  A", PowerCondition::Always, PowerMessage::MaximumPower, "3,68 kW", 94.97},
    {"monofazno", "    20  A", PowerCondition::Always, PowerMessage::MaximumPower, "4,60 kW", 118.72},
    {"monofazno", "    25  A", PowerCondition::Always, PowerMessage::MaximumPower, "5,75 kW", 148.40},
    {"monofazno", "    32  A", PowerCondition::Always, PowerMessage::MaximumPower, "7,36 kW", 189.95},
    {"monofazno", "    40  A", PowerCondition::Always, PowerMessage::MaximumPower, "9,20 kW", 237.43},
    {"monofazno", "    50  A", PowerCondition::Always, PowerMessage::MaximumPower, "11,50 kW", 296.79},
    {"monofazno", "    63  A", PowerCondition::Always, PowerMessage::MaximumPower, "14,49 kW", 373.96},
    {"trofazno", "      6  A", PowerCondition::Always, PowerMessage::MaximumPower, "4,14 kW", 106.85},
    {"trofazno", "    10  A", PowerCondition::Always, PowerMessage::MaximumPower, "6,90 kW", 178.08},
    {"trofazno", "    16  A", PowerCondition::Always, PowerMessage::MaximumPower, "11,04 kW", 284.92},
    {"trofazno", "    20  A", PowerCondition::Always, PowerMessage::MaximumPower, "13,80 kW", 356.15},
    {"trofazno", "    25  A", PowerCondition::Always, PowerMessage::MaximumPower, "17,25 kW", 445.19},
    {"trofazno", "    32  A", PowerCondition::Always, PowerMessage::MaximumPower, "22,08 kW", 569.84},
    {"trofazno", "    40  A", PowerCondition::Always, PowerMessage::MaximumPower, "27,60 kW", 712.30},
    {"trofazno", "    50  A", PowerCondition::Always, PowerMessage::MaximumPower, "34,50 kW", 890.38},
    {"trofazno", "    63  A", PowerCondition::Always, PowerMessage::MaximumPower, "43,47 kW", 1121.87},
}};
// clang-format on

} // namespace tarivo::tariff
