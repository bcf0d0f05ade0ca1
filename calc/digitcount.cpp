#include "digitcount.h"

#include "textnumbers.h"

#include <array>

namespace tarivo {

std::optional<QString> rolloverModulus(QStringView digitCount, const NumberLocale &locale)
{
    const auto value = textnum::toNumber(digitCount, locale);
    if (!value || *value < 4 || *value > 7)
        return std::nullopt;
    static const std::array<std::pair<double, const char *>, 4> moduli{{
        {4, "10000"}, {5, "100000"}, {6, "1000000"}, {7, "10000000"},
    }};
    for (const auto &[digits, modulus] : moduli)
        if (*value == digits)
            return QString::fromLatin1(modulus);
    return std::nullopt;
}

} // namespace tarivo
