#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tarivo {

// Counts a click on a control that is no button (a label, a picture, a
// window's surface) the way a push button counts it: the left button goes
// down and comes up again over the same control. Pressing and then dragging
// away before letting go does nothing, so a slip of the hand can still be
// taken back.
class ClickWatcher : public QObject {
    Q_OBJECT
public:
    explicit ClickWatcher(QObject *parent = nullptr);

    void watch(QWidget *control);

    // A click made by the program, as a push button's click() makes one.
    void click(QWidget *control);

Q_SIGNALS:
    void clicked(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_pressed;
};

} // namespace tarivo
