#pragma once

#include <array>
#include <cstdint>

namespace tarivo {

// Whole kWh of each register in each zone, VT before MT.
struct ZoneFigures {
    std::array<std::int32_t, 2> green{};
    std::array<std::int32_t, 2> blue{};
    std::array<std::int32_t, 2> red{};
};

// Places the consumption of both registers in the green, blue and red zones,
// whose widths grow with the billing days, and shares every zone between the
// registers in proportion to their consumption. Each consumption is a whole,
// non-negative number of kWh that fits a signed 32-bit integer; days > 0,
// fractional when a reading day was typed with a fraction.
ZoneFigures splitIntoZones(double vtConsumption, double mtConsumption, double billingDays);

} // namespace tarivo
