/*
 * Lays out and paints the label's plain text itself, one wrapped line per fixed step, so the
 * height it asks for and what it paints come from the same layout. heightForWidth and paintEvent
 * each build a fresh QTextLayout and hand it to layOut, which places the lines lineStep() apart.
 */
#include "paragraphlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tarivo {

ParagraphLabel::ParagraphLabel(const QString &text, double lineStepEms, QWidget *parent)
    : QLabel(text, parent)
    , m_lineStepEms(lineStepEms)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

int ParagraphLabel::lineStep() const
{
    const QFontMetricsF metrics(font());
    const double em = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    // The step is never below the font's own line spacing, rounded up. For example, 1.5 ems at a
    // 12-pixel font with a spacing of 14.4 gives max(18, 15) = 18.
    return std::max(int(std::lround(m_lineStepEms * em)), int(std::ceil(metrics.lineSpacing())));
}

int ParagraphLabel::layOut(QTextLayout &layout, int width) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setFont(font());
    layout.setTextOption(option);
    const int step = lineStep();
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * step));
        ++lines;
    }
    layout.endLayout();
    if (lines == 0)
        return 0;
    const QFontMetrics metrics(font());
    // The last line takes only the font's height, not a full step: three lines at step 18 and
    // height 15 give 2 * 18 + 15 = 51.
    return (lines - 1) * step + metrics.height();
}

int ParagraphLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout(text());
    return layOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize ParagraphLabel::sizeHint() const { return {width(), heightForWidth(width())}; }

void ParagraphLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    QTextLayout layout(text());
    layOut(layout, area.width());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

} // namespace tarivo
