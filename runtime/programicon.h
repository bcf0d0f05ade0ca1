#pragma once

#include <QIcon>

namespace tarivo {

// The icon every window of the program carries: 16, 24, 32 and 48 pixels.
// Null while the pictures are not compiled in.
QIcon programIcon();

} // namespace tarivo
