#pragma once

#include "picturelabel.h"
#include "pressable.h"

namespace tarivo {

// A picture that works as a command from the keyboard as well as by a click:
// Tab reaches it, Space or Enter presses it, and it wears the focus ring
// while it has the keyboard focus. A click does not take the focus, so the
// mouse works on it as on any picture (whoever owns it watches the clicks).
class PictureButton : public PictureLabel, public Pressable {
    Q_OBJECT
public:
    PictureButton(const QString &resourcePath, QWidget *parent);

    // What Space, Enter and a screen reader's press action do.
    void press() override;
    QKeySequence pressKey() const override;

Q_SIGNALS:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tarivo
