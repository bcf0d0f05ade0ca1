#pragma once

#include <QStringView>

namespace tarivo {

// Whether the toolkit's beep makes no sound on this display platform: its
// Wayland plugin has no bell.
bool toolkitBeepIsSilent(QStringView platformName);

// Rings the desktop's bell sound, the sound theme's "bell", through
// libcanberra. The library is loaded at the first ring, so that a program
// that never needs it does not load it at start. False when the library is
// missing or plays nothing.
bool ringSoundThemeBell();

} // namespace tarivo
