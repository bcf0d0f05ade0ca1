#pragma once

#include <QAccessibleWidget>
#include <QKeySequence>

namespace tarivo {

// A control that is not a button to the toolkit but works as one: a picture
// or a place on a window's picture. Assistive technology sees it as a
// button and presses it through its press action, which names the key that
// presses it too.
class Pressable {
public:
    virtual ~Pressable();
    virtual void press() = 0;
    virtual QKeySequence pressKey() const = 0;
};

class PressableAccessible final : public QAccessibleWidget {
public:
    PressableAccessible(QWidget *widget, Pressable &pressable);
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    Pressable &m_pressable;
};

} // namespace tarivo
