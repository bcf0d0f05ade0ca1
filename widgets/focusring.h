#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace tarivo {

// The mark a picture command wears while it has the keyboard focus: a ring
// just inside its picture, a dark line outside a bright yellow one. The
// pictures run from nearly white to deep blue, and no single colour stands
// out three times against both; of the two lines, one always does.
inline const QColor FocusRingOuter = QColor::fromRgb(0x0a, 0x14, 0x28);
inline const QColor FocusRingInner = QColor::fromRgb(0xff, 0xd4, 0x00);

// Widths in the window's own pixels, from the picture's edge inwards: what
// the picture's rim keeps, then the dark line, then the yellow one.
constexpr int FocusRingInset = 2;
constexpr int FocusRingOuterWidth = 1;
constexpr int FocusRingInnerWidth = 2;

// Paints the ring inside `area`, the picture's place in the painter's
// coordinates. Whole pixels only, so the edges stay sharp at ratios 1 and 2.
void paintFocusRing(QPainter &painter, const QRect &area);

} // namespace tarivo
