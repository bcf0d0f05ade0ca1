#include "nomaximize.h"

#include <QApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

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
        if (window->isWindow() && window->isMaximized()
            && !window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
            // Undone once the toolkit has finished applying the state.
            QMetaObject::invokeMethod(
                window, [window] { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// weston maximizes a window whatever its least and greatest sizes, and once
// the toolkit has taken the maximized state the window must be shown at the
// maximized size, or weston drops the program. A fixed-size window is
// therefore let grow from the moment the toolkit asks for the maximize, before
// the compositor answers, and fixed again once it is back at its size.
class FixedSizeMaximizeAllower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window)
            return false;
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated) {
            connect(window, &QWindow::windowStateChanged, this, &FixedSizeMaximizeAllower::letGrow,
                    Qt::UniqueConnection);
        } else if (event->type() == QEvent::Resize) {
            fixAgain(window, static_cast<QResizeEvent *>(event)->size());
        }
        return false;
    }

private:
    static constexpr const char *fixedSizeProperty = "tarivoFixedSize";

    void letGrow(Qt::WindowState state)
    {
        auto *window = qobject_cast<QWindow *>(sender());
        if (!window || state != Qt::WindowMaximized || window->flags().testFlag(Qt::WindowMaximizeButtonHint)
            || window->minimumSize() != window->maximumSize())
            return;
        window->setProperty(fixedSizeProperty, window->maximumSize());
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    static void fixAgain(QWindow *window, QSize size)
    {
        const QVariant fixedSize = window->property(fixedSizeProperty);
        if (!fixedSize.isValid() || size != fixedSize.toSize() || window->windowStates().testFlag(Qt::WindowMaximized))
            return;
        window->setProperty(fixedSizeProperty, QVariant());
        window->setMaximumSize(fixedSize.toSize());
    }
};

} // namespace

void keepUnmaximizedWithoutMaximizeBox()
{
    QCoreApplication *application = QApplication::instance();
    if (QGuiApplication::platformName().startsWith(u"wayland"_s))
        application->installEventFilter(new FixedSizeMaximizeAllower(application));
    application->installEventFilter(new MaximizeUndoer(application));
}

} // namespace tarivo
