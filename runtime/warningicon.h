#pragma once

namespace tarivo {

// The warning box shows the stop icon for a refused input and no icon for a
// notice that lets the work go on.
enum class WarningIcon { None, Stop };

} // namespace tarivo
