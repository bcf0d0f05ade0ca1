/*
 * Copies a QLocale's decimal point, group separator and short date format into a NumberLocale; the
 * Serbian Latin and US English presets reuse from().
 */
#include "numberlocale.h"

namespace tarivo {

NumberLocale NumberLocale::from(const QLocale &locale)
{
    return {locale.decimalPoint(), locale.groupSeparator(), locale.dateFormat(QLocale::ShortFormat)};
}

NumberLocale NumberLocale::serbianLatin()
{
    return from(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
}

NumberLocale NumberLocale::english() { return from(QLocale(QLocale::English, QLocale::UnitedStates)); }

} // namespace tarivo
