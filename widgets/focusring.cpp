#include "focusring.h"

#include <QPainter>
#include <QRect>

namespace tarivo {

namespace {

// A frame `width` pixels wide along the inside of `outline`, as four filled
// bands: a pen would straddle pixel edges and blur them at ratio 1.
void fillFrame(QPainter &painter, const QRect &outline, int width, const QColor &colour)
{
    if (outline.width() <= 2 * width || outline.height() <= 2 * width) {
        painter.fillRect(outline, colour);
        return;
    }
    const int sideHeight = outline.height() - 2 * width;
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), width), colour);
    painter.fillRect(QRect(outline.left(), outline.bottom() - width + 1, outline.width(), width), colour);
    painter.fillRect(QRect(outline.left(), outline.top() + width, width, sideHeight), colour);
    painter.fillRect(QRect(outline.right() - width + 1, outline.top() + width, width, sideHeight), colour);
}

} // namespace

void paintFocusRing(QPainter &painter, const QRect &area)
{
    const QRect outer = area.adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset);
    if (outer.isEmpty())
        return;
    fillFrame(painter, outer, FocusRingOuterWidth, FocusRingOuter);
    const QRect inner =
        outer.adjusted(FocusRingOuterWidth, FocusRingOuterWidth, -FocusRingOuterWidth, -FocusRingOuterWidth);
    if (!inner.isEmpty())
        fillFrame(painter, inner, FocusRingInnerWidth, FocusRingInner);
}

} // namespace tarivo
