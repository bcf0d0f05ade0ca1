/*
 * A hidden, pixel-sized notification widget; say() hides it, gives it the sentence as its name and
 * shows it again.
 */
#include "announcement.h"

#include "screenreadersupport.h"

using namespace Qt::StringLiterals;

namespace tarivo {

Announcement::Announcement(QWidget *window)
    : QWidget(window)
{
    prepareScreenReaderSupport();
    exposeAs(*this, QAccessible::Notification);
    setObjectName(u"announcement"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Paints nothing, in the window's corner.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcement::say(const QString &sentence)
{
    // Hiding first makes the show below a fresh appearance, even while an earlier sentence is
    // still shown.
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace tarivo
