#pragma once

#include <QPixmap>
#include <QWidget>

namespace tarivo {

// A window's client area: its picture drawn unscaled from the top-left
// corner and clipped, the button-face colour beyond it, so that enlarging the
// window uncovers plain colour and moves nothing.
class PictureSurface : public QWidget {
public:
    explicit PictureSurface(const QPixmap &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace tarivo
