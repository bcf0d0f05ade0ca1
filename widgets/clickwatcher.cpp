#include "clickwatcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace tarivo {

ClickWatcher::ClickWatcher(QObject *parent)
    : QObject(parent)
{
}

void ClickWatcher::watch(QWidget *control) { control->installEventFilter(this); }

void ClickWatcher::click(QWidget *control) { Q_EMIT clicked(control); }

bool ClickWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    auto *control = static_cast<QWidget *>(watched);
    if (press) {
        m_pressed = control;
        return true;
    }
    // The release goes to the control that had the press, wherever the
    // pointer is now; only one still over it, and not over a control lying
    // on it, completes the click.
    const QPoint at = mouse->position().toPoint();
    const bool click = m_pressed == control && control->rect().contains(at) && !control->childAt(at);
    m_pressed = nullptr;
    if (click)
        Q_EMIT clicked(control);
    return true;
}

} // namespace tarivo
