#include "screenreadersupport.h"

#include "lineeditaccessible.h"
#include "pressable.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

constexpr char decorationProperty[] = "tarivoDecoration";
constexpr char holdsDecorationProperty[] = "tarivoHoldsDecoration";
constexpr char roleProperty[] = "tarivoAccessibleRole";
constexpr char captionProperty[] = "tarivoCaption";
constexpr char unitProperty[] = "tarivoUnit";

// A window or a surface whose decorations a screen reader never meets, in
// the role it is given.
class TidyWidgetAccessible : public QAccessibleWidget {
public:
    TidyWidgetAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(shownChildren().indexOf(child->object()));
    }

private:
    // As Qt lists a widget's children, less the decorations.
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu *>(child)
                && !child->property(decorationProperty).toBool())
                shown.append(child);
        }
        return shown;
    }
};

// A result cell: read by its name, caption and figure together. It offers no
// text of its own, so that a review of the screen, which prefers an object's
// text to its name, reads the name too.
class CaptionedValueAccessible : public QAccessibleWidget {
public:
    explicit CaptionedValueAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return captionedValueName(*widget());
        return QAccessibleWidget::text(t);
    }
};

// While a field takes the focus, the caret and selection news it sends
// before Qt's focus news are held back: Orca would take the first for the
// focus. They tell nothing then that the focus news does not: the reader
// says the field's text, selected or not, as it comes to the field.
QPointer<QWidget> enteredField;
QAccessible::UpdateHandler earlierHandler = nullptr;

void passOn(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    // Qt's own path to the screen reader is the one taken with no handler.
    QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

void holdCaretUntilFocus(QAccessibleEvent *event)
{
    QWidget *field = enteredField;
    auto *source = qobject_cast<QWidget *>(event->object());
    if (field && source && (source == field || field->isAncestorOf(source))) {
        const QAccessible::Event type = event->type();
        if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged)
            return;
        if (type == QAccessible::Focus)
            enteredField = nullptr;
    }
    passOn(event);
}

class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            enteredField = qobject_cast<QWidget *>(watched);
            // Should the focus news not come (a window that is not active),
            // the field is let go once the event loop turns.
            QTimer::singleShot(0, this, [] { enteredField = nullptr; });
        }
        return QObject::eventFilter(watched, event);
    }
};

// A widget asked about before it was marked (a window's name set early, a
// child added while a screen reader listens) keeps the interface Qt gave it
// then. Dropped, the next question gets the program's.
template <class Wanted>
void dropStaleInterface(QWidget &widget)
{
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(&widget);
    if (current && !dynamic_cast<Wanted *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

QAccessibleInterface *screenReaderInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Each asked at the level of Qt's own class, before Qt's own interface.
    if (className == u"QLineEdit"_s)
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    if (className == u"QLabel"_s) {
        // A label that works as a button (a picture, a place on a picture).
        if (auto *pressable = dynamic_cast<Pressable *>(widget))
            return new PressableAccessible(widget, *pressable);
        if (widget->property(captionProperty).isValid())
            return new CaptionedValueAccessible(static_cast<QLabel *>(widget));
        return nullptr;
    }
    if (className == u"QWidget"_s) {
        const QVariant role = widget->property(roleProperty);
        if (role.isValid())
            return new TidyWidgetAccessible(widget, QAccessible::Role(role.toInt()));
        if (widget->property(holdsDecorationProperty).toBool())
            return new TidyWidgetAccessible(widget, QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void prepareScreenReaderSupport()
{
    static const bool installed = [] {
        QAccessible::installFactory(screenReaderInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceFocusFirst(QWidget &control)
{
    static FocusFirst *const filter = [] {
        earlierHandler = QAccessible::installUpdateHandler(holdCaretUntilFocus);
        return new FocusFirst(QCoreApplication::instance());
    }();
    control.installEventFilter(filter);
}

void hideFromScreenReaders(QWidget &control)
{
    control.setProperty(decorationProperty, true);
    if (QWidget *parent = control.parentWidget()) {
        parent->setProperty(holdsDecorationProperty, true);
        dropStaleInterface<TidyWidgetAccessible>(*parent);
    }
}

void hideDecorations(QWidget &parent, std::span<const char16_t *const> carriedCaptions)
{
    for (const char16_t *name : carriedCaptions)
        hideFromScreenReaders(*parent.findChild<QLabel *>(QString::fromUtf16(name), Qt::FindDirectChildrenOnly));
    for (QFrame *frame : parent.findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        if (frame->objectName().startsWith(u"Line"))
            hideFromScreenReaders(*frame);
    }
}

void exposeAs(QWidget &widget, QAccessible::Role role)
{
    widget.setProperty(roleProperty, int(role));
    dropStaleInterface<TidyWidgetAccessible>(widget);
}

void captionValues(QWidget &parent, std::span<const CaptionedValue> cells)
{
    for (const CaptionedValue &cell : cells) {
        auto *label = parent.findChild<QLabel *>(QString::fromUtf16(cell.control), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(label, "captionValues", "a cell named in the table is missing");
        if (!label)
            continue;
        label->setProperty(captionProperty, QString::fromUtf16(cell.caption));
        label->setProperty(unitProperty, QString::fromUtf16(cell.unit));
        dropStaleInterface<CaptionedValueAccessible>(*label);
    }
}

QString captionedValueName(const QWidget &cell)
{
    const QString caption = cell.property(captionProperty).toString();
    const auto *label = qobject_cast<const QLabel *>(&cell);
    const QString value = label ? label->text().trimmed() : QString();
    if (value.isEmpty())
        return caption;
    const QString unit = cell.property(unitProperty).toString();
    return caption + u": "_s + value + (unit.isEmpty() ? QString() : u" "_s + unit);
}

} // namespace tarivo
