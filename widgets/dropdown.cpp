#include "dropdown.h"
#include "dropdownaccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// The list window while it is on screen. Asking QComboBox::view() would
// make it; once closed, it no longer follows the chosen entry.
QAbstractItemView *shownList(const QComboBox *comboBox)
{
    auto *view = comboBox->findChild<QAbstractItemView *>();
    return view && view->isVisible() ? view : nullptr;
}

// Laid out as Qt's own editable drop-down: the list first, then the text part.
// The open list answers for itself, as it is the one that tells the reader
// where the arrow keys are; otherwise the entries are read from the model.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(DropDown *dropDown)
        : QAccessibleWidget(dropDown, QAccessible::ComboBox)
    {
    }

    ~DropDownAccessible() override
    {
        if (m_closedList)
            QAccessible::deleteAccessibleInterface(m_closedList);
    }

    int childCount() const override { return 2; }

    QAccessibleInterface *child(int index) const override
    {
        auto *dropDown = static_cast<DropDown *>(widget());
        if (index == 0)
            return list();
        if (index == 1)
            return QAccessible::queryAccessibleInterface(dropDown->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child == list())
            return 0;
        if (child->object() && child->object() == static_cast<DropDown *>(widget())->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *edit = static_cast<DropDown *>(widget())->lineEdit();
        if (QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    // The text part never holds the focus itself (the drop-down stands in
    // for it), yet that is where the reader is.
    QAccessibleInterface *focusChild() const override { return child(1); }

    QString text(QAccessible::Text t) const override
    {
        const auto *dropDown = static_cast<DropDown *>(widget());
        if (t == QAccessible::Value)
            return dropDown->currentText();
        if (t == QAccessible::Name && dropDown->accessibleName().isEmpty())
            return dropDown->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &actionName) override
    {
        auto *dropDown = static_cast<DropDown *>(widget());
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (shownList(dropDown))
                dropDown->hidePopup();
            else
                dropDown->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAccessibleInterface *list() const
    {
        auto *dropDown = static_cast<DropDown *>(widget());
        if (QAbstractItemView *view = shownList(dropDown))
            return QAccessible::queryAccessibleInterface(view);
        if (!m_closedList)
            m_closedList = QAccessible::registerAccessibleInterface(new ClosedListAccessible(dropDown));
        return QAccessible::accessibleInterface(m_closedList);
    }

    mutable QAccessible::Id m_closedList = 0;
};

QAccessibleInterface *dropDownAccessible(const QString &className, QObject *object)
{
    // Asked before Qt's own interface for the same class name.
    if (className == u"QComboBox"_s) {
        if (auto *dropDown = dynamic_cast<DropDown *>(object))
            return new DropDownAccessible(dropDown);
    }
    return nullptr;
}

// One empty completer, with no model to follow, shared by every drop-down:
// each would otherwise build a completion model of its own only to drop it.
QCompleter *handOverCompleter()
{
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

} // namespace

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(dropDownAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    // Editable through its own line edit, without making the list window.
    // The list gives a line edit without a completer one over its items; as
    // nothing here completes, the line edit holds the empty stand-in while
    // it is handed over, and the list then takes it away again.
    auto *edit = new QLineEdit(this);
    edit->setCompleter(handOverCompleter());
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // A turn of the wheel over the list does not move the focus into it.
    setFocusPolicy(Qt::StrongFocus);
}

void DropDown::showPopup()
{
    if (!m_listPrepared) {
        m_listPrepared = true;
        // What setEditable() gives an editable list that pops up over its
        // field: a scroll bar when the items do not fit.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

void DropDown::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace tarivo
