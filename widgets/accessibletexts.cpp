/*
 * Gives each control named in the table its screen-reader texts, skipping empty fields. Line edits
 * and drop-downs also go to announceFocusFirst, and an editable drop-down's text part is given the
 * drop-down's texts.
 */
#include "accessibletexts.h"

#include "screenreadersupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace tarivo {

void applyAccessibleTexts(QWidget &parent, std::span<const AccessibleText> texts)
{
    for (const AccessibleText &row : texts) {
        // Only direct children are searched, so a control inside a nested container is not found.
        auto *control = parent.findChild<QWidget *>(QString::fromUtf16(row.control), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(control, "applyAccessibleTexts", "a control named in the table is missing");
        if (!control)
            continue;
        if (row.name[0] != u'\0')
            control->setAccessibleName(QString::fromUtf16(row.name));
        if (row.description[0] != u'\0')
            control->setAccessibleDescription(QString::fromUtf16(row.description));
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control))
            announceFocusFirst(*control);
        if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit()) {
            // These are copied after the drop-down's own texts are set. A row with an empty name
            // therefore passes on whatever name the drop-down already had.
            combo->lineEdit()->setAccessibleName(control->accessibleName());
            combo->lineEdit()->setAccessibleDescription(control->accessibleDescription());
        }
    }
}

} // namespace tarivo
