#include "deferredicon.h"

#include <QIconEngine>

#include <memory>
#include <optional>

namespace tarivo {

namespace {

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load)
        : m_state(std::make_shared<State>(State{std::move(load), std::nullopt}))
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

    QString key() const override { return QStringLiteral("tarivo.deferred"); }

    // Copies of the icon share the pictures, made once for all of them.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        std::function<QIcon()> load;
        std::optional<QIcon> icon;
    };

    const QIcon &icon()
    {
        if (!m_state->icon)
            m_state->icon = m_state->load();
        return *m_state->icon;
    }

    std::shared_ptr<State> m_state;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> load)
{
    return QIcon(new DeferredIconEngine(std::move(load)));
}

} // namespace tarivo
