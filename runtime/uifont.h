#pragma once

#include <QFont>

namespace tarivo {

// The faces the windows were drawn for. On Linux they are replaced by
// metric-compatible families, asked for by name, so that fixed-size labels
// keep their line breaks: Liberation Sans for the sans faces, TeX Gyre
// Adventor (or URW Gothic) for Century Gothic.
enum class Face { MsSansSerif, Arial, Tahoma, CenturyGothic };

// Sizes are in points as the layout gives them; they become pixel sizes at
// 96 dots per inch so that the text fits its twips-sized box on any screen.
// Text is laid out unhinted, with the faces' design widths.
QFont uiFont(Face face, double points, bool bold = true);

} // namespace tarivo
