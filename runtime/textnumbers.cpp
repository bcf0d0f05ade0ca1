/*
 * Converts between numbers and the texts a household types, under a NumberLocale. Reading first
 * rewrites the text into plain ASCII such as "-1234.5" and lets std::from_chars parse that, so
 * locale rules and overflow are handled in one place. leadingNumber does the same for meter
 * digits, with a fixed "." point. Writing goes through printf: numberText uses %.15G, and
 * patternFormat takes 15 significant digits from %.14e and rounds the kept decimals by hand.
 * roundToInt32 decides which doubles become 32-bit whole numbers.
 */
#include "textnumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace tarivo::textnum {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Parses the locale notation into an ASCII form that from_chars reads
// ("-1234.5"); empty when the text does not follow the notation.
std::optional<std::string> localeToAscii(QStringView text, const NumberLocale &locale)
{
    const QStringView decimal = locale.decimalSeparator;
    const QStringView group = locale.groupSeparator;

    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    // Only spaces and tabs are trimmed, and only at the two ends; a blank inside the number is
    // later rejected by the check at the end.
    const QStringView body = text.mid(begin, end - begin);

    std::string ascii;
    ascii.reserve(std::size_t(body.size()) + 1);
    qsizetype i = 0;
    // A "+" is accepted but not copied, since the parsed value is the same without it.
    if (i < body.size() && (body[i] == u'+' || body[i] == u'-')) {
        if (body[i] == u'-')
            ascii += '-';
        ++i;
    }

    bool anyDigit = false;
    bool previousWasDigit = false;
    while (i < body.size()) {
        if (isAsciiDigit(body[i])) {
            ascii += char(body[i].unicode());
            anyDigit = previousWasDigit = true;
            ++i;
        } else if (!group.isEmpty() && group != decimal && body.mid(i).startsWith(group)) {
            // A group separator counts only between two digits of the whole part.
            const qsizetype next = i + group.size();
            // Under a Serbian locale "1.234" passes, while "1..2", ".5" and "1." are refused
            // because a digit must stand on both sides of the separator.
            if (!previousWasDigit || next >= body.size() || !isAsciiDigit(body[next]))
                return std::nullopt;
            i = next;
            previousWasDigit = false;
        } else {
            break;
        }
    }
    if (i < body.size() && !decimal.isEmpty() && body.mid(i).startsWith(decimal)) {
        ascii += '.';
        i += decimal.size();
        while (i < body.size() && isAsciiDigit(body[i])) {
            ascii += char(body[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    // Anything left over, such as "12a" or a second decimal separator, refuses the whole text, and
    // so does a text with a sign or separator but no digit.
    if (i != body.size() || !anyDigit)
        return std::nullopt;
    return ascii;
}

} // namespace

std::optional<double> toNumber(QStringView text, const NumberLocale &locale)
{
    const auto ascii = localeToAscii(text, locale);
    if (!ascii)
        return std::nullopt;
    double value = 0;
    const char *first = ascii->data();
    const char *last = first + ascii->size();
    const auto [ptr, error] = std::from_chars(first, last, value);
    // On out_of_range, from_chars leaves `value` unset, so the magnitude is judged from the digits
    // instead. A nonzero whole digit means overflow, while only zeros before the point means a
    // fraction too small to hold.
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large is not a number.
        const bool anyNonZeroWholeDigit = [&] {
            for (const char *p = first; p != last && *p != '.'; ++p)
                if (*p >= '1' && *p <= '9')
                    return true;
            return false;
        }();
        if (anyNonZeroWholeDigit)
            return std::nullopt;
        // The sign is kept, so "-0,000…1" reads as -0.0.
        return (*first == '-') ? -0.0 : 0.0;
    }
    if (error != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isNumeric(QStringView text, const NumberLocale &locale) { return toNumber(text, locale).has_value(); }

double leadingNumber(QStringView text)
{
    std::string ascii;
    bool signAllowed = true;
    bool pointSeen = false;
    bool anyDigit = false;
    // Blanks are skipped even between digits, so "1 2" reads as 12. A sign counts only before the
    // first non-blank character, so "  -3.5kWh" reads as -3.5.
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (signAllowed && (c == u'+' || c == u'-')) {
            if (c == u'-')
                ascii += '-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (isAsciiDigit(c)) {
            ascii += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !pointSeen) {
            ascii += '.';
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    double value = 0;
    const char *first = ascii.data();
    const char *last = first + ascii.size();
    const auto [ptr, error] = std::from_chars(first, last, value);
    // Unlike toNumber, an overflow here yields ±infinity rather than no value, and roundToInt32
    // then refuses it.
    if (error == std::errc::result_out_of_range) {
        bool wholeDigits = false;
        for (const char *p = first; p != last && *p != '.'; ++p)
            wholeDigits = wholeDigits || (*p >= '1' && *p <= '9');
        const double magnitude = wholeDigits ? std::numeric_limits<double>::infinity() : 0.0;
        return *first == '-' ? -magnitude : magnitude;
    }
    if (error != std::errc())
        return 0.0;
    return value;
}

std::optional<std::int32_t> roundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // Ties go to the even neighbour. For 2.5, floor 2 is even, so 2 is kept. For 3.5 the result is
    // 4. For -2.5 the floor is -3 and fmod gives -1, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    // The range is checked after rounding, so 2147483647.4 still fits.
    if (rounded < double(std::numeric_limits<std::int32_t>::min())
        || rounded > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(rounded);
}

QString integerText(std::int64_t value) { return QString::number(value); }

QString numberText(double value, const NumberLocale &locale)
{
    // Also catches -0.0, so no "-0" is ever shown.
    if (value == 0)
        return u"0"_s;
    if (!std::isfinite(value))
        return std::isnan(value) ? u"NaN"_s : (value > 0 ? u"Inf"_s : u"-Inf"_s);
    char buffer[64];
    // %G switches to an exponent for large or tiny values: 1e20 gives "1E+20" and 0.00001 gives
    // "1E-05".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    QString text = QString::fromLatin1(buffer);
    text.replace(u'.', locale.decimalSeparator);
    return text;
}

QString patternFormat(double value, QStringView pattern, const NumberLocale &locale)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePattern = point < 0 ? pattern : pattern.left(point);
    // Counts every character after the point, so "#,##0.000" keeps 3 decimals. It counts only the
    // '0's before it, so "#,###.00" prints 0.5 as ",50".
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const bool grouped = wholePattern.contains(u',');
    const int minimumWholeDigits = int(wholePattern.count(u'0'));

    if (!std::isfinite(value))
        return numberText(value, locale);

    // Fifteen significant digits, as the number text shows them.
    std::string digits = "0";
    int wholeDigitCount = 1; // digits before the decimal point in `digits`
    if (value != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
        const std::string scientific(buffer);
        const auto e = scientific.find('e');
        // The mantissa's 15 digits without the point. For 1234.5678, "1.23456780000000e+03" gives
        // digits "123456780000000" and wholeDigitCount 4.
        digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
        wholeDigitCount = std::stoi(scientific.substr(e + 1)) + 1;
    }
    std::string whole;
    std::string fraction;
    if (wholeDigitCount <= 0) {
        // A value below 1, such as 0.004 with wholeDigitCount -2, gets leading zeros in its
        // fraction, here "004…".
        fraction = std::string(std::size_t(-wholeDigitCount), '0') + digits;
    } else if (std::size_t(wholeDigitCount) >= digits.size()) {
        whole = digits + std::string(std::size_t(wholeDigitCount) - digits.size(), '0');
    } else {
        whole = digits.substr(0, std::size_t(wholeDigitCount));
        fraction = digits.substr(std::size_t(wholeDigitCount));
    }
    // Pads or cuts the fraction to one digit past the kept decimals. That digit decides rounding:
    // "#,##0.00" on 1234.5678 keeps "123456", sees '7', and ends with "123457".
    fraction.resize(std::size_t(decimals) + 1, '0');
    const bool roundUp = fraction[std::size_t(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, std::size_t(decimals));
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9')
            kept[std::size_t(i--)] = '0';
        if (i >= 0)
            ++kept[std::size_t(i)];
        else
            kept.insert(kept.begin(), '1');
    }
    std::string keptWhole = kept.substr(0, kept.size() - std::size_t(decimals));
    const std::string keptFraction = kept.substr(kept.size() - std::size_t(decimals));
    const auto firstNonZero = keptWhole.find_first_not_of('0');
    keptWhole = firstNonZero == std::string::npos ? std::string() : keptWhole.substr(firstNonZero);
    if (int(keptWhole.size()) < minimumWholeDigits)
        keptWhole.insert(0, std::size_t(minimumWholeDigits) - keptWhole.size(), '0');

    QString text;
    const bool nonZero = kept.find_first_not_of('0') != std::string::npos;
    // A negative value that rounds to all zeros, such as -0.004 with "0.00", shows "0,00" with no
    // minus.
    if (value < 0 && nonZero)
        text += u'-';
    for (std::size_t i = 0; i < keptWhole.size(); ++i) {
        // Places a separator before each digit whose count of remaining digits is a multiple of
        // three, so "1234" becomes "1.234" under a Serbian locale.
        if (grouped && i > 0 && (keptWhole.size() - i) % 3 == 0)
            text += locale.groupSeparator;
        text += QLatin1Char(keptWhole[i]);
    }
    if (decimals > 0) {
        text += locale.decimalSeparator;
        text += QString::fromLatin1(keptFraction.data(), qsizetype(keptFraction.size()));
    }
    return text;
}

QString dateText(const QDate &date, const NumberLocale &locale) { return date.toString(locale.shortDateFormat); }

} // namespace tarivo::textnum
