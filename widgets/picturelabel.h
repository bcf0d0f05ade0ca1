#pragma once

#include "screenpicture.h"

#include <QLabel>

namespace tarivo {

// A label showing a picture compiled into the program at the ratio of the
// screen it is painted on, chosen again when it is painted on a screen of
// another ratio. It holds the picture for its first screen from the start,
// so that it is a picture to screen readers before it is first shown.
// No Q_OBJECT: to everything else it is a QLabel.
class PictureLabel : public QLabel {
public:
    PictureLabel(const QString &resourcePath, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFor(qreal ratio);

    ScreenPicture m_picture;
    qreal m_ratio = 0;
};

} // namespace tarivo
