/*
 * Wraps a loading function in an icon engine so the pictures are made only when needed: each
 * drawing, pixmap or size request goes through icon(), which calls the loader on the first request
 * and keeps its result. deferredIcon hands the new engine to a QIcon, which owns it.
 */
#include "deferredicon.h"

#include <QIconEngine>

#include <optional>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load)
        : m_load(std::move(load))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QString key() const override { return u"tarivo.deferred"_s; }

    // A copy made before the first load calls the loader again on its own.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // The loader runs at most once per engine: even a null icon it returns is kept, so a failed
    // load is not tried again.
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_load();
        return *m_icon;
    }

    std::function<QIcon()> m_load;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> load) { return QIcon(new DeferredIconEngine(std::move(load))); }

} // namespace tarivo
