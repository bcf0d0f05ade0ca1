#pragma once

#include <QPixmap>
#include <QWidget>

namespace tarivo {

// The client area of a window whose background is a fixed picture: drawn
// unscaled from the top-left corner and clipped, with the button-face colour
// wherever the window is larger than the picture.
class PictureSurface : public QWidget {
    Q_OBJECT
public:
    PictureSurface(const QPixmap &picture, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace tarivo
