#include "picturesurface.h"

#include <QPaintEvent>
#include <QPainter>

namespace tarivo {

PictureSurface::PictureSurface(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    // Every pixel is painted here, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    // A missing picture is a null pixmap and draws nothing.
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace tarivo
