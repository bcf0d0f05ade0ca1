#include "screenpicture.h"

#include "doublesizepictures.h"
#include "storedpicture.h"

#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSize>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// Holds an icon of the pictures at ratio 1 and hands it out; the first time
// it is asked for a larger ratio, it adds the renderings at twice the size.
class ScreenIconEngine final : public QIconEngine {
public:
    ScreenIconEngine(const QStringList &resourcePaths, const QIcon &icon)
        : m_resourcePaths(resourcePaths)
        , m_icon(icon)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        iconFor(painter->device()->devicePixelRatioF()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.pixmap(size, 1.0, mode, state);
    }

    // Asked for the size in the screen's pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return iconFor(scale).pixmap(size / scale, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QString key() const override { return u"tarivo.screen"_s; }

    QIconEngine *clone() const override { return new ScreenIconEngine(*this); }

private:
    QIcon &iconFor(qreal ratio)
    {
        if (ratio > 1.0 && !m_sharp) {
            m_sharp = true;
            for (const QString &path : m_resourcePaths)
                m_icon.addPixmap(screenPicture(path, 2.0));
        }
        return m_icon;
    }

    QStringList m_resourcePaths;
    QIcon m_icon;
    bool m_sharp = false;
};

} // namespace

QString doubleSizePath(const QString &resourcePath)
{
    const qsizetype dot = resourcePath.lastIndexOf(u'.');
    return resourcePath.first(dot < 0 ? resourcePath.size() : dot) + u"@2x.png"_s;
}

QPixmap screenPicture(const QString &resourcePath, qreal ratio)
{
    if (ratio <= 1.0)
        return QPixmap::fromImage(storedPicture(resourcePath));
    registerDoubleSizePictures();
    QImage doubled = storedPicture(doubleSizePath(resourcePath));
    if (doubled.isNull())
        return QPixmap::fromImage(storedPicture(resourcePath));
    doubled.setDevicePixelRatio(2.0);
    if (qFuzzyCompare(ratio, 2.0))
        return QPixmap::fromImage(doubled);
    // Scaled once here, so that painting draws the screen's own pixels.
    const QSize size(qRound(doubled.width() / 2.0 * ratio), qRound(doubled.height() / 2.0 * ratio));
    QImage scaled = doubled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(scaled);
}

const QPixmap &ScreenPicture::forRatio(qreal ratio)
{
    if (ratio != m_ratio) {
        m_pixmap = screenPicture(m_resourcePath, ratio);
        m_ratio = ratio;
    }
    return m_pixmap;
}

QIcon screenIcon(const QStringList &resourcePaths)
{
    // Pixmaps added one by one rather than files: a file name would have the
    // icon ask every icon engine plugin about its suffix first.
    QIcon icon;
    QStringList found;
    for (const QString &path : resourcePaths) {
        const QPixmap picture = screenPicture(path, 1.0);
        if (picture.isNull())
            continue;
        icon.addPixmap(picture);
        found.append(path);
    }
    if (icon.isNull())
        return icon;
    return QIcon(new ScreenIconEngine(found, icon));
}

} // namespace tarivo
