#include "picturesurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace tarivo {

PictureSurface::PictureSurface(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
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
    painter.drawImage(0, 0, m_picture);
}

} // namespace tarivo
