/*
 * Answers a screen reader about a QLineEdit straight from the widget: value, selection, cursor,
 * character boxes and edits all go through the line edit's own calls, and nothing is cached.
 * interface_cast() hands out the text and editable-text interfaces implemented here alongside the
 * widget interface. Edits made through the editable-text interface build the new text and set it
 * as a whole, and do nothing on a read-only field. A drop-down's own text part gives no name while
 * it is empty.
 */
#include "lineeditaccessible.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarivo {

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::edit() const { return static_cast<QLineEdit *>(widget()); }

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without these two answers a reader would not find the text interfaces this class implements.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    // An empty drop-down's text part keeps its name to itself: Orca reads a
    // drop-down's value from its text part, and where that shows no text, it
    // takes the part's name, which is the drop-down's own: said twice.
    if (t == QAccessible::Name && edit()->text().isEmpty()) {
        // Only a line edit that is its combo box's own text part; any other empty line edit keeps
        // its name.
        if (auto *dropDown = qobject_cast<QComboBox *>(edit()->parentWidget());
            dropDown && dropDown->lineEdit() == edit())
            return {};
    }
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Setting the value of a read-only field is ignored without a word.
    if (!edit()->isReadOnly())
        edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit holds at most one selection; any other index, or no selection, reports 0 to 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

// Replaces the one selection rather than adding a second.
void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 3 to 7 select 4 characters.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives no text; mid() trims a range running past the end.
    if (startOffset > endOffset)
        return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return int(edit()->text().size()); }

QRect LineEditAccessible::characterRect(int offset) const
{
    // Where the line edit draws its text: its contents less the frame and
    // margins, scrolled so that the cursor shows.
    const QString text = edit()->text();
    // Offsets outside the text, and so any offset in an empty field, give an empty box.
    if (offset < 0 || offset >= text.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit());
    option.rect = edit()->contentsRect();
    option.lineWidth =
        edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit()) : 0;
    const QRect area = edit()
                           ->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                           .marginsRemoved(edit()->textMargins());
    const QFontMetrics metrics(edit()->font());
    // How far the text is scrolled: where the cursor would sit unscrolled less where it is drawn.
    // Example: contents start at 3, the text before the cursor measures 200 and the cursor is
    // drawn at 120, so the scroll is 83, and a character 150 in starts at 3 + 150 - 83 = 70. Never
    // negative.
    const int cursorX = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int scroll =
        std::max(0, metrics.horizontalAdvance(text.left(edit()->cursorPosition())) + area.left() - cursorX);
    const int left = area.left() + metrics.horizontalAdvance(text.left(offset)) - scroll;
    // As wide as the one character, as tall as the whole contents area.
    const QRect box(left, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
    // In screen coordinates, the same ones offsetAtPoint() maps back from.
    return QRect(edit()->mapToGlobal(box.topLeft()), box.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    // Points outside the field give -1.
    if (!edit()->rect().contains(local))
        return -1;
    return edit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // To the end first, then back to the start, so both have been brought into view and the cursor
    // is left at the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

// Example: for "400", any offset gives the run 0 to 3.
QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The field has one look throughout: one run, with no attributes of its own.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Deleting and inserting both go through replaceText(), so its read-only and order checks hold for
// them too.
void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void LineEditAccessible::insertText(int offset, const QString &text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Read-only fields and reversed ranges are left alone.
    if (edit()->isReadOnly() || startOffset > endOffset)
        return;
    // Works on a copy of the text: replacing offsets 1 to 3 of "400" with "5" sets "45".
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace tarivo
