#include "picturesurface.h"

#include "screenpicture.h"
#include "storedpicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tarivo {

PictureSurface::PictureSurface(const QString &resourcePath, QWidget *parent)
    : QWidget(parent), m_resourcePath(resourcePath), m_picture(storedPicture(resourcePath))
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
    // Picked again when the window moves to a screen of another ratio.
    if (m_sharpPicture.isNull() || m_sharpPicture.devicePixelRatio() != ratio)
        m_sharpPicture = screenPicture(m_resourcePath, ratio);
    painter.drawPixmap(0, 0, m_sharpPicture);
}

} // namespace tarivo
