#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace tarivo {

// A side window that is made the first time it is shown and kept, with its
// contents, while hidden. A window with Qt::WA_DeleteOnClose that the user
// closes is gone; the next show makes a fresh one.
template <class W>
class LazyWindow {
public:
    using Factory = std::function<W *()>;

    explicit LazyWindow(Factory make)
        : m_make(std::move(make))
    {
    }
    LazyWindow(const LazyWindow &) = delete;
    LazyWindow &operator=(const LazyWindow &) = delete;
    // Also takes a closed window whose deletion is still pending.
    ~LazyWindow() { delete m_window.data(); }

    // The window, made now if there is none.
    W *get()
    {
        if (W *window = live())
            return window;
        m_window = m_make();
        m_deletesOnClose = m_window->testAttribute(Qt::WA_DeleteOnClose);
        return m_window;
    }

    // The window if it exists; never makes one.
    W *existing() const { return live(); }

    void show()
    {
        W *window = get();
        // A window that is already open comes to the front; a newly shown
        // one is placed there by the window manager anyway.
        const bool wasVisible = window->isVisible();
        window->show();
        if (wasVisible)
            window->raise();
    }

    // Hiding a window that was never made does not make it.
    void hide()
    {
        if (W *window = live())
            window->hide();
    }

    bool isVisible() const
    {
        W *window = live();
        return window && window->isVisible();
    }

private:
    // After an accepted close QWidget clears WA_DeleteOnClose and only
    // schedules the deletion, so the pointer is still set until the event
    // loop runs. Such a window counts as gone: showing it again would show a
    // window that is about to vanish.
    W *live() const
    {
        if (m_window && m_deletesOnClose && !m_window->testAttribute(Qt::WA_DeleteOnClose))
            return nullptr;
        return m_window;
    }

    Factory m_make;
    QPointer<W> m_window;
    bool m_deletesOnClose = false;
};

} // namespace tarivo
