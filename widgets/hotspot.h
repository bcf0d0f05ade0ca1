#pragma once

#include "pressable.h"

#include <QKeySequence>
#include <QLabel>

#include <functional>

namespace tarivo {

// A transparent place over part of a window's picture that the pointer
// clicks, such as a warning sign. Given a press, it needs no pointer: its key
// presses it while its window is active, and assistive technology, to which
// it is a button, presses it through its press action, which names the key.
// It stays out of the Tab order all the same.
class Hotspot : public QLabel, public Pressable {
public:
    explicit Hotspot(QWidget *parent = nullptr);

    void setPress(const QKeySequence &key, std::function<void()> press);
    QKeySequence pressKey() const override { return m_key; }
    void press() override;

private:
    QKeySequence m_key;
    std::function<void()> m_press;
};

} // namespace tarivo
