/*
 * Builds the pieces of a form laid out in twips: labels, lines and pictures, placed by converting
 * twips to pixels. A further helper narrows a label's letter spacing until its text fits. Each
 * builder creates the widget as a child of the given parent, so the parent owns it, then names it,
 * styles it and returns it.
 */
#include "controls.h"

#include "paragraphlabel.h"
#include "picturelabel.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace tarivo {

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                 const LabelLook &look)
{
    // A paragraph label with its own line step is used only for wrapped text of fixed size with a
    // positive step; anything else is a plain QLabel.
    auto *label = look.lineStepEms > 0 && look.wrap && !look.autoSize
        ? new ParagraphLabel(text, look.lineStepEms, parent)
        : new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(look.font);
    // Text starts at the top of its box, as on a printed form.
    label->setAlignment(look.alignment | Qt::AlignTop);
    label->setWordWrap(look.wrap && !look.autoSize);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    QPalette palette = label->palette();
    if (look.text.isValid())
        palette.setColor(QPalette::WindowText, look.text);
    if (look.background.isValid()) {
        palette.setColor(QPalette::Window, look.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    if (look.boxed) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    // An auto-sized label keeps only the position of the given geometry and takes its size from
    // its text.
    if (look.autoSize) {
        label->move(geometry.topLeft());
        label->adjustSize();
    } else {
        label->setGeometry(geometry);
    }
    return label;
}

void tightenToFit(QLabel *label, int spare)
{
    // A hundredth of a pixel at a time, between every two letters, up to a
    // tenth of a pixel: more would show as a different spacing.
    constexpr double step = 0.01;
    constexpr double most = 0.1;
    // The loop tries -0.01, -0.02 and so on down to -0.1, stopping at the first spacing whose size
    // hint fits the room. The half-step margin keeps floating-point drift from skipping -0.1, so
    // at most ten spacings are tried. If none fits, the label keeps -0.1.
    const int room = label->contentsRect().width() - spare;
    QFont font = label->font();
    for (double spacing = -step; label->sizeHint().width() > room && spacing >= -most - step / 2; spacing -= step) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        label->setFont(font);
    }
}

QFrame *addLine(QWidget *parent, const QString &name, QPoint from, QPoint to, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // Ordering the endpoints gives the same box whichever way the line is drawn. The +1 makes a
    // horizontal or vertical line one pixel thick: for example, from (0,100) to (1440,100) gives
    // height 1.
    const int x1 = twipsToPixels(std::min(from.x(), to.x()));
    const int x2 = twipsToPixels(std::max(from.x(), to.x()));
    const int y1 = twipsToPixels(std::min(from.y(), to.y()));
    const int y2 = twipsToPixels(std::max(from.y(), to.y()));
    line->setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    // A line is decoration: the pointer passes through it to the window surface.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry, const QString &resourcePath)
{
    auto *box = new PictureLabel(resourcePath, parent);
    placePicture(box, name, geometry);
    return box;
}

void placePicture(PictureLabel *box, const QString &name, const QRect &geometry)
{
    box->setObjectName(name);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setScaledContents(false);
    box->setGeometry(geometry);
}

} // namespace tarivo
