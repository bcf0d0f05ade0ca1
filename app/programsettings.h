#pragma once

namespace tarivo {

// The application-wide settings of the program: the toolkit's texts in
// Serbian, its name, the desktop entry it belongs to, its style and its font.
// Call right after QApplication exists, before the first window.
void applyProgramSettings();

} // namespace tarivo
