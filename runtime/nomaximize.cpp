#include "nomaximize.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tarivo {

namespace {

class MaximizeUndoer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isMaximized() && !window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
            // Undone once the toolkit has finished applying the state.
            QMetaObject::invokeMethod(
                window, [window] { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void keepUnmaximizedWithoutMaximizeBox()
{
    QApplication::instance()->installEventFilter(new MaximizeUndoer(QApplication::instance()));
}

} // namespace tarivo
