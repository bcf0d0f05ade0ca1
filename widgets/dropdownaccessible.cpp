/*
 * Gives a closed drop-down a list and items that a screen reader can walk while the list window
 * does not exist. ClosedListAccessible makes one ClosedItemAccessible per row the first time that
 * row is asked for, registers it in the accessibility cache and keeps its id by row. Each item
 * reads its words, selection and enabled state from the combo box's model at the moment it is
 * asked. Both report themselves invisible and offscreen through closedState, or invalid once the
 * combo box is gone; the list deletes its items' interfaces when it goes.
 */
#include "dropdownaccessible.h"

#include <QComboBox>
#include <QWidget>

namespace tarivo {

namespace {

// A closed list and its items are not on screen: once the list opens, the
// list window answers for them.
QAccessible::State closedState(bool valid)
{
    QAccessible::State state;
    if (!valid) {
        state.invalid = true;
        return state;
    }
    state.invisible = true;
    state.offscreen = true;
    return state;
}

class ClosedItemAccessible : public QAccessibleInterface {
public:
    ClosedItemAccessible(QComboBox *comboBox, const ClosedListAccessible *list, int row)
        : m_comboBox(comboBox)
        , m_list(list)
        , m_row(row)
    {
    }

    // A cached item can outlive entries removed from the list: row 5 of a list now holding 3
    // entries reads as invalid, and text() and state() check this before touching the model.
    bool isValid() const override { return m_comboBox && m_row < m_comboBox->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Items are made only by their list and deleted with it, so the pointer held here stays good
    // for the item's life.
    QAccessibleInterface *parent() const override { return const_cast<ClosedListAccessible *>(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // The words a reader speaks for an entry: its own, or what it shows.
        switch (t) {
        case QAccessible::Name: {
            // Example: an entry shown as "16 A" with no AccessibleTextRole data is spoken "16 A".
            const QString spoken = m_comboBox->itemData(m_row, Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? m_comboBox->itemText(m_row) : spoken;
        }
        case QAccessible::Description:
            return m_comboBox->itemData(m_row, Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        // An invalid item returns at once, before the lookups below that need a live combo box and
        // an existing row.
        QAccessible::State state = closedState(isValid());
        if (state.invalid)
            return state;
        state.selectable = true;
        state.focusable = true;
        // With currentIndex() at -1, no item is selected.
        state.selected = m_row == m_comboBox->currentIndex();
        // Looked up at the combo box's model column and root index, where its entries come from; a
        // row whose model entry lacks ItemIsEnabled is reported disabled.
        const QModelIndex index =
            m_comboBox->model()->index(m_row, m_comboBox->modelColumn(), m_comboBox->rootModelIndex());
        if (!(index.flags() & Qt::ItemIsEnabled))
            state.disabled = true;
        return state;
    }

private:
    // Reads as null once the combo box is deleted, which is what turns isValid() false.
    QPointer<QComboBox> m_comboBox;
    const ClosedListAccessible *m_list;
    int m_row;
};

} // namespace

ClosedListAccessible::ClosedListAccessible(QComboBox *comboBox)
    : m_comboBox(comboBox)
{
}

ClosedListAccessible::~ClosedListAccessible()
{
    // Removing each id from the cache deletes the item it stands for.
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

bool ClosedListAccessible::isValid() const { return m_comboBox; }

QObject *ClosedListAccessible::object() const { return nullptr; }

// The list has no window of its own, so it reports the top-level window that holds the combo box.
QWindow *ClosedListAccessible::window() const { return m_comboBox ? m_comboBox->window()->windowHandle() : nullptr; }

QAccessibleInterface *ClosedListAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface *ClosedListAccessible::parent() const { return QAccessible::queryAccessibleInterface(m_comboBox); }

QAccessibleInterface *ClosedListAccessible::child(int index) const
{
    // Checked against the count as it is now, so an index past the end after entries were removed
    // gives null.
    if (index < 0 || index >= childCount())
        return nullptr;
    // One interface per row, kept: asking twice gives the same one, which indexOfChild() relies on
    // to map an id back to its row.
    auto id = m_items.constFind(index);
    if (id == m_items.cend()) {
        auto *item = new ClosedItemAccessible(m_comboBox, this, index);
        id = m_items.insert(index, QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(*id);
}

int ClosedListAccessible::childCount() const { return m_comboBox ? m_comboBox->count() : 0; }

int ClosedListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only items made by this list are found; any other interface, or an unknown id, gives -1.
    if (!child || child->parent() != this)
        return -1;
    return m_items.key(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)), -1);
}

QString ClosedListAccessible::text(QAccessible::Text) const { return {}; }

void ClosedListAccessible::setText(QAccessible::Text, const QString &) {}

QRect ClosedListAccessible::rect() const { return {}; }

QAccessible::Role ClosedListAccessible::role() const { return QAccessible::List; }

QAccessible::State ClosedListAccessible::state() const { return closedState(isValid()); }

} // namespace tarivo
