#pragma once

#include "picturelabel.h"

#include <QAccessibleWidget>

namespace tarivo {

// A picture that works as a command from the keyboard as well as by a click:
// Tab reaches it, Space or Enter presses it, and it wears the focus ring
// while it has the keyboard focus. A click does not take the focus, so the
// mouse works on it as on any picture (whoever owns it watches the clicks).
class PictureButton : public PictureLabel {
    Q_OBJECT
public:
    PictureButton(const QString &resourcePath, QWidget *parent);

    // What Space, Enter and a screen reader's press action do.
    void press();

Q_SIGNALS:
    void pressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The picture as a screen reader sees it: a button, pressed by its action.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton *button);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
};

} // namespace tarivo
