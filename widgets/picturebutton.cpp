/*
 * A picture label that emits pressed() on Space, Return or Enter and rings the picture while it
 * has the focus. Through Pressable, a screen reader's press action reaches the same press().
 */
#include "picturebutton.h"

#include "focusring.h"

#include <QKeyEvent>
#include <QPainter>

namespace tarivo {

PictureButton::PictureButton(const QString &resourcePath, QWidget *parent)
    : PictureLabel(resourcePath, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::press() { Q_EMIT pressed(); }

QKeySequence PictureButton::pressKey() const { return QKeySequence(Qt::Key_Space); }

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An auto-repeated key does not press again, so holding Space down presses once.
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    PictureLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the picture itself, which is drawn from the box's corner and
    // may be smaller than the box.
    const QPixmap shown = pixmap();
    // With no pixmap the ring goes round the whole widget, and the intersection keeps it inside
    // the widget's rect.
    const QSize pictureSize = shown.isNull() ? size() : shown.deviceIndependentSize().toSize();
    QPainter painter(this);
    paintFocusRing(painter, QRect(QPoint(0, 0), pictureSize).intersected(rect()));
}

} // namespace tarivo
