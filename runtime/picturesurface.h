#pragma once

#include <QImage>
#include <QWidget>

namespace tarivo {

// A window's client area: its picture drawn unscaled from the top-left
// corner and clipped, the button-face colour beyond it, so that enlarging the
// window uncovers plain colour and moves nothing.
class PictureSurface : public QWidget {
public:
    explicit PictureSurface(const QImage &picture, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace tarivo
