#pragma once

#include "infowindow.h"

namespace tarivo {

// The "U redu" command of the instructions and about windows.
inline constexpr InfoButtonRow okButtonRows[] = {
    {u"Command1", 2880, 4560, 2295, 375, u"U redu"},
};

} // namespace tarivo
