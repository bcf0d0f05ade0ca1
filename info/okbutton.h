#pragma once

#include "infowindow.h"

namespace tarivo {

// The "U redu" command of the instructions and about windows.
inline constexpr InfoButtonRow okButtonRows[] = {
    {u"Command1", 2880, 4560, 2295, 375, u"U redu"},
};

// The line step of their paragraphs: Century Gothic's own, about 1.2 em,
// which leaves clear space between an accent and the line above.
inline constexpr double paragraphLineStepEms = 1.2;

} // namespace tarivo
