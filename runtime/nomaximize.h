#pragma once

namespace tarivo {

// From now on, keeps every window whose frame offers no maximize box from
// being maximized. On Wayland the toolkit draws a title bar of its own with a
// maximize box on every window, whatever its flags say, and a window laid out
// to its size would be stretched over the screen in grey. Such a maximize is
// undone, so that the box does nothing, as on X11 where there is none. On
// Wayland a fixed-size window may grow while it is maximized, since weston
// maximizes it all the same and ends a program that keeps it at its size; it
// is fixed again once back at its size.
void keepUnmaximizedWithoutMaximizeBox();

} // namespace tarivo
