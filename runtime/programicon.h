#pragma once

#include <QIcon>

namespace tarivo {

// The icon every window of the program carries: 16, 24, 32 and 48 pixels.
// One icon for the program's whole run, made at the first call, which needs
// the application. Null while the pictures are not compiled in.
QIcon programIcon();

} // namespace tarivo
