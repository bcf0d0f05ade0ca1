/*
 * Sums the two register totals for the bill: each text's leading number is rounded to whole kWh,
 * in 32 bits or else in 64 bits, and if either total cannot be rounded the sum is left empty.
 */
#include "consumptiontotal.h"

#include "textnumbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tarivo {

namespace {

std::optional<std::int64_t> wholeKilowattHours(QStringView text)
{
    const double value = textnum::leadingNumber(text);
    if (const auto small = textnum::roundToInt32(value))
        return *small;
    // Past 2^53 neighbouring whole numbers share one double, so no exact value exists.
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p53)
        return std::nullopt;
    // Same halves-to-even rule as the 32-bit rounding: the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace

QString totalConsumptionText(QStringView vtTotal, QStringView mtTotal)
{
    const auto vt = wholeKilowattHours(vtTotal);
    const auto mt = wholeKilowattHours(mtTotal);
    if (!vt || !mt)
        return {};
    return textnum::integerText(*vt + *mt);
}

} // namespace tarivo
