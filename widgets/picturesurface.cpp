#include "picturesurface.h"

#include "storedpicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tarivo {

PictureSurface::PictureSurface(const QString &resourcePath, QWidget *parent)
    : QWidget(parent)
    , m_picture(storedPicture(resourcePath))
    , m_sharpPicture(resourcePath)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only what the picture does not cover gets the plain colour: painting
    // the whole area twice would double the cost of every repaint.
    const QRegion beyond = event->region() - QRect(QPoint(0, 0), m_picture.size());
    for (const QRect &rect : beyond)
        painter.fillRect(rect, palette().color(QPalette::Button));
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        painter.drawImage(0, 0, m_picture);
        return;
    }
    painter.drawPixmap(0, 0, m_sharpPicture.forRatio(ratio));
}

} // namespace tarivo
