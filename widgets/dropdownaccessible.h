#pragma once

#include <QAccessible>
#include <QHash>
#include <QPointer>

class QComboBox;

namespace tarivo {

// The list a screen reader finds in a closed drop-down: one item per entry,
// read from the drop-down's model, the chosen one selected. Making the list
// window only to be asked about it would cost every window its start-up, and
// a list window once closed keeps the entry it was closed on.
class ClosedListAccessible : public QAccessibleInterface {
public:
    explicit ClosedListAccessible(QComboBox *comboBox);
    ~ClosedListAccessible() override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<QComboBox> m_comboBox;
    // The items live in the accessibility cache, which hands out their ids;
    // they go with the list.
    mutable QHash<int, QAccessible::Id> m_items;
};

} // namespace tarivo
