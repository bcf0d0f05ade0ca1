#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace tarivo {

// A picture compiled into the program, by its resource path, for a screen of
// the given device pixel ratio: the picture itself at ratio 1, its rendering
// at twice the size ("<name>@2x.png") at ratio 2, and that one scaled down
// smoothly to the screen's pixels at ratios in between, so that pictures stay
// as sharp as the text. The pixmap carries the ratio and keeps the picture's
// size in the window's own pixels. The picture itself when there is no
// larger rendering of it.
QPixmap screenPicture(const QString &resourcePath, qreal ratio);

// A picture as a widget draws it: chosen for the ratio of the screen the
// widget is painted on, and chosen again when it is painted on a screen of
// another ratio, as when its window moves to another monitor. Ask for it in
// the paint event.
class ScreenPicture {
public:
    explicit ScreenPicture(const QString &resourcePath)
        : m_resourcePath(resourcePath)
    {
    }

    const QPixmap &forRatio(qreal ratio);

private:
    QString m_resourcePath;
    QPixmap m_pixmap;
    qreal m_ratio = 0;
};

// An icon of the pictures at the given resource paths, one a size. It
// carries their renderings at twice the size too, read the first time it is
// drawn or asked for a pixmap at a ratio above 1, so that a screen of ratio 1
// never reads them.
QIcon screenIcon(const QStringList &resourcePaths);

// Where the rendering at twice the size of a picture lies once
// registerDoubleSizePictures() has made those reachable.
QString doubleSizePath(const QString &resourcePath);

} // namespace tarivo
