#pragma once

#include "numberlocale.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tarivo {

// The rollover modulus, 10 to the power of the meter's digit count, for the
// count typed in the digit-count dialog ("5" gives "100000"). Empty when the
// count is refused: not a number, outside 4 to 7, or not a whole count
// ("4,5" is no meter's number of digits).
std::optional<QString> rolloverModulus(QStringView digitCount, const NumberLocale &locale);

// The rollover a modulus field ("Text3", "Text4") adds to its register's
// consumption: the value of one of the moduli above, or 0 for anything else.
// Only the dialog writes there, so any other text is no rollover; a stray
// "0,5" must not turn a whole number of kWh into a fraction.
double rolloverModulusValue(QStringView fieldText, const NumberLocale &locale);

} // namespace tarivo
