#pragma once

#include <QComboBox>

namespace tarivo {

// An editable drop-down. What the user types stays exactly as typed: no
// completion from the list, no new list items, no case folding.
//
// Its list window is made the first time it opens: QComboBox::setEditable()
// builds it at once, and lists nobody has opened yet would hold up a window's
// first appearance and its memory for nothing.
//
// A screen reader hears its accessible name ("Amperaža limitatora") as its
// name and the chosen text as its value. Qt's own drop-down reports the
// chosen text as the name on Linux, where it expects a label beside the list
// to say what it is; these lists have no caption of their own to point to.
// It keeps QComboBox's class name, so whatever looks for a drop-down by
// that name finds it.
class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    // The wheel steps through the items only once the list has the keyboard
    // focus: rolled over in passing, on the way through the window, it would
    // change a field nobody meant to touch.
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_listPrepared = false;
};

} // namespace tarivo
