#pragma once

#include <QPushButton>
#include <QRect>

namespace tarivo {

// A command that shows only its picture on the face the style draws. While it
// has the keyboard focus its picture wears the focus ring: the style's own
// mark lies in the thin strip the picture leaves free, where nobody sees it.
class PictureCommand : public QPushButton {
public:
    explicit PictureCommand(QWidget *parent = nullptr);

    // Where the style draws the picture, in the command's own pixels.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tarivo
