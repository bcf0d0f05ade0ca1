#pragma once

#include "screenpicture.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace tarivo {

// A window's client area: its picture drawn unscaled from the top-left
// corner and clipped, the button-face colour beyond it, so that enlarging the
// window uncovers plain colour and moves nothing.
//
// The picture is named by its resource path. At device pixel ratio 1 it is
// drawn as stored; on a HiDPI screen the rendering for the screen's ratio is
// picked when first painted there.
class PictureSurface : public QWidget {
public:
    explicit PictureSurface(const QString &resourcePath, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    ScreenPicture m_sharpPicture;
};

} // namespace tarivo
