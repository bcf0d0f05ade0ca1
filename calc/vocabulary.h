#pragma once

#include <array>

// The words the input lists offer, compared as exact, case-sensitive texts.
namespace tarivo::vocabulary {

struct Month {
    const char *name;
    int daysBefore; // in a year of 365 days
};
// clang-format off
inline constexpr std::array<Month, 12> months{{
    {"jan", 0}, {"feb", 31}, {"mar", 59}, {"apr", 90}, {"maj", 120}, {"jun", 151},
    {"jul", 181}, {"avg", 212}, {"sep", 243}, {"okt", 273}, {"nov", 304}, {"dec", 334},
}};
// clang-format on

// clang-format off
inline constexpr std::array<const char *, 2> connectionTypes{"monofazno", "trofazno"};

// The blanks belong to the values: the lists show the amperes right-aligned.
inline constexpr std::array<const char *, 10> limiters{
    "      6  A", "    10  A", "    16  A", "    20  A", "    25  A",
    "    32  A", "    40  A", "    50  A", "    63  A", "bez limitatora",
};
// clang-format on

} // namespace tarivo::vocabulary
