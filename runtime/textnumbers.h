#pragma once

#include "numberlocale.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The value operations that the calculation and the bill window share.
// Texts are read and written the way a household types and reads them in its
// own locale: "1.234,5" under a Serbian locale, "1,234.5" under an English one.
namespace tarivo::textnum {

// True exactly when toNumber() accepts the text: optional blanks (space or
// tab) around it, an optional leading sign, ASCII digits with the locale's
// group separator allowed between digits of the whole part, and an optional
// decimal part. Nothing else: no exponent, no hex, no "nan" or "inf", no
// digits of other scripts, and no value beyond the range of a double.
bool isNumeric(QStringView text, const NumberLocale &locale);

// The locale number conversion; empty when the text is not numeric.
std::optional<double> toNumber(QStringView text, const NumberLocale &locale);

// The number at the start of a text, read the way the meter's own digits are
// read: "." is always the decimal point, blanks anywhere are skipped, and
// reading stops at the first character that cannot continue the number.
// 0 when there is none. A run of digits too long for a double reads as
// infinity, which whole-number rounding then refuses.
double leadingNumber(QStringView text);

// Nearest signed 32-bit whole number, a value exactly halfway going to the
// even neighbour. Empty when the value is not finite or does not fit.
std::optional<std::int32_t> roundToInt32(double value);

// Plain decimal digits, a leading minus for negatives, nothing else.
QString integerText(std::int64_t value);

// At most 15 significant digits, no trailing zeros, the locale's decimal
// separator, no group separator.
QString numberText(double value, const NumberLocale &locale);

// Formats by one of the display patterns "0.000", "#,##0.000", "#,##0.00"
// and "#,###.00": "," is the locale's group separator, "." its decimal
// separator, "0" a digit always printed, "#" a digit printed only when the
// value has one there. The value is first taken to 15 significant digits, so a
// half is judged on the decimal form the user sees, and a half then goes away
// from zero.
QString patternFormat(double value, QStringView pattern, const NumberLocale &locale);

inline double absoluteValue(double value) { return value < 0 ? -value : (value == 0 ? 0.0 : value); }

// Whole texts, character by character, case-sensitive, nothing trimmed.
inline bool sameText(QStringView a, QStringView b) { return a.compare(b, Qt::CaseSensitive) == 0; }

QString dateText(const QDate &date, const NumberLocale &locale);

} // namespace tarivo::textnum
