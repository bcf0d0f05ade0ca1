#pragma once

#include "tariff.h"

#include <array>
#include <cstddef>

// Captions that name the VAT rate ("PDV  18 %") take it from the tariff, so a
// new rate there changes them all. They are composed at compile time: the
// windows' layout tables keep plain text pointers, and start-up builds no text.
namespace tarivo {

constexpr std::size_t decimalDigitCount(int value)
{
    std::size_t count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// prefix + the percent in decimal digits + suffix, zero-terminated.
template <int Percent, typename Char, std::size_t PrefixSize, std::size_t SuffixSize>
constexpr auto withPercent(const Char (&prefix)[PrefixSize], const Char (&suffix)[SuffixSize])
{
    static_assert(Percent >= 0, "a VAT rate is not negative");
    constexpr std::size_t digits = decimalDigitCount(Percent);
    std::array<Char, PrefixSize - 1 + digits + SuffixSize> text{};
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < PrefixSize; ++i)
        text[at++] = prefix[i];
    int value = Percent;
    for (std::size_t i = digits; i > 0; --i, value /= 10)
        text[at + i - 1] = static_cast<Char>('0' + value % 10);
    at += digits;
    for (std::size_t i = 0; i < SuffixSize; ++i)
        text[at++] = suffix[i];
    return text;
}

template <typename Char, std::size_t PrefixSize, std::size_t SuffixSize>
constexpr auto withVatPercent(const Char (&prefix)[PrefixSize], const Char (&suffix)[SuffixSize])
{
    return withPercent<tariff::vatPercent>(prefix, suffix);
}

// What a screen reader calls the VAT cell, in the main window and on the bill.
inline constexpr auto vatAccessibleCaption = withVatPercent(u"PDV ", u" %");

} // namespace tarivo
