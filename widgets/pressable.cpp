/*
 * Gives a Pressable widget a button interface for assistive technology. The press action is listed
 * first and forwarded to press(), and any other action goes to QAccessibleWidget.
 */
#include "pressable.h"

namespace tarivo {

Pressable::~Pressable() = default;

PressableAccessible::PressableAccessible(QWidget *widget, Pressable &pressable)
    : QAccessibleWidget(widget, QAccessible::Button)
    , m_pressable(pressable)
{
}

QStringList PressableAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressableAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        m_pressable.press();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList PressableAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    const QKeySequence key = m_pressable.pressKey();
    // A control without a key reports no binding at all, rather than an empty string.
    if (key.isEmpty())
        return {};
    return {key.toString(QKeySequence::NativeText)};
}

} // namespace tarivo
