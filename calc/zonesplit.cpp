#include "zonesplit.h"

#include "tariff.h"
#include "textnumbers.h"

#include <algorithm>

namespace tarivo {
namespace {

// Every share here lies between 0 and a consumption that fits 32 bits, so the
// rounding cannot fail; the fallback only keeps the types honest.
std::int32_t whole(double value) { return textnum::roundToInt32(value).value_or(0); }

} // namespace

ZoneFigures splitIntoZones(double vtConsumption, double mtConsumption, double billingDays)
{
    using namespace tariff;
    const std::array<double, 2> consumption{vtConsumption, mtConsumption};
    const double total = vtConsumption + mtConsumption;
    const double d = billingDays;

    // total > 35·d/3, compared without dividing so that a total equal to the
    // threshold (350 kWh in 30 days) stays in the lower zone.
    const bool aboveGreen = 3.0 * total > greenRateThirds * d;
    const bool aboveBlue = 3.0 * total > blueRateThirds * d;

    ZoneFigures figures;
    std::int32_t greenLimit = 0;
    if (aboveGreen)
        greenLimit = whole(greenRateThirds * d / 3.0);
    std::int32_t blueBand = 0;
    if (aboveBlue)
        blueBand = whole(blueWidthRateThirds * d / 3.0 - (greenLimit - greenRateThirds * d / 3.0));

    for (std::size_t r = 0; r < 2; ++r) {
        const double x = consumption[r];
        // The quotient first, then the product, then the rounding: halves of
        // a kWh go to the even neighbour.
        figures.green[r] = aboveGreen ? whole((greenLimit / total) * x) : whole(x);
        if (aboveBlue)
            // Two shares that are both exact halves can both round up and
            // together exceed the register by one kWh (a fractional day count,
            // 61 and 61 kWh in 2.28125 days); the red zone must not go below zero.
            figures.blue[r] = std::min(whole((blueBand / total) * x), whole(x) - figures.green[r]);
        else if (aboveGreen)
            figures.blue[r] = whole(x) - figures.green[r];
        figures.red[r] = aboveBlue ? whole(x) - figures.green[r] - figures.blue[r] : 0;
    }
    return figures;
}

} // namespace tarivo
