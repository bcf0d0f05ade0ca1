#pragma once

namespace tarivo {

// The application-wide settings of the program: its name, the desktop entry
// it belongs to, its style and its font. Call right after QApplication exists.
void applyProgramSettings();

} // namespace tarivo
