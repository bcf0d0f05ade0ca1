#include "picturebutton.h"

#include "focusring.h"

#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace tarivo {

PictureButton::PictureButton(const QString &resourcePath, QWidget *parent) : PictureLabel(resourcePath, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::press()
{
    Q_EMIT pressed();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
    const QSize pictureSize = shown.isNull() ? size() : shown.deviceIndependentSize().toSize();
    QPainter painter(this);
    paintFocusRing(painter, QRect(QPoint(0, 0), pictureSize).intersected(rect()));
}

PictureButtonAccessible::PictureButtonAccessible(PictureButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QStringList PictureButtonAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PictureButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        static_cast<PictureButton *>(widget())->press();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {u"Space"_s};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace tarivo
