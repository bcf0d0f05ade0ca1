#include "screenpicture.h"

#include "doublesizepictures.h"
#include "storedpicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>

using namespace Qt::StringLiterals;

namespace tarivo {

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
    const bool sharp = qApp->devicePixelRatio() > 1.0;
    for (const QString &path : resourcePaths) {
        const QPixmap picture = screenPicture(path, 1.0);
        if (picture.isNull())
            continue;
        icon.addPixmap(picture);
        if (sharp)
            icon.addPixmap(screenPicture(path, 2.0));
    }
    return icon;
}

} // namespace tarivo
