/*
 * Keeps the label's pixmap matched to the device pixel ratio. m_ratio starts at 0, so the
 * constructor always sets one, and later paints replace it only when the ratio changes.
 */
#include "picturelabel.h"

namespace tarivo {

PictureLabel::PictureLabel(const QString &resourcePath, QWidget *parent)
    : QLabel(parent)
    , m_picture(resourcePath)
{
    showFor(devicePixelRatioF());
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    showFor(devicePixelRatioF());
    QLabel::paintEvent(event);
}

void PictureLabel::showFor(qreal ratio)
{
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    setPixmap(m_picture.forRatio(ratio));
}

} // namespace tarivo
