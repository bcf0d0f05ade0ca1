/*
 * Turns a meter digit count typed in the dialog into its rollover modulus text, and reads a
 * modulus field back as a number. Both functions use the one table of four counts.
 */
#include "digitcount.h"

#include "textnumbers.h"

#include <array>
#include <cmath>

namespace tarivo {

namespace {

const std::array<std::pair<double, const char16_t *>, 4> moduli{{
    {4, u"10000"},
    {5, u"100000"},
    {6, u"1000000"},
    {7, u"10000000"},
}};

} // namespace

std::optional<QString> rolloverModulus(QStringView digitCount, const NumberLocale &locale)
{
    const auto value = textnum::toNumber(digitCount, locale);
    if (!value || *value < 4 || *value > 7)
        return std::nullopt;
    // Exact comparison: a count such as 4,5 passes the range check but matches no row, so it falls
    // through to the empty result.
    for (const auto &[digits, modulus] : moduli)
        if (*value == digits)
            return QString::fromUtf16(modulus);
    return std::nullopt;
}

double rolloverModulusValue(QStringView fieldText, const NumberLocale &locale)
{
    const auto value = textnum::toNumber(fieldText, locale);
    for (const auto &[digits, modulus] : moduli)
        if (value == std::pow(10.0, digits))
            return *value;
    return 0;
}

} // namespace tarivo
