/*
 * The desktop side of UserNotifier: a modal QMessageBox for warnings, the toolkit or sound-theme
 * bell for beeps, and an Announcement owned by the parent widget for screen readers.
 */
#include "usernotifier.h"

#include "announcement.h"
#include "soundthemebell.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace tarivo {

void DesktopNotifier::warn(const QString &text, WarningIcon icon)
{
    QMessageBox box(icon == WarningIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, u"Upozorenje"_s, text,
                    QMessageBox::Ok, m_parent);
    box.setObjectName(u"warningBox"_s);
    box.exec();
}

void DesktopNotifier::beep()
{
    // Where the toolkit's beep makes no sound, the desktop's bell sound does.
    if (toolkitBeepIsSilent(QApplication::platformName()) && ringSoundThemeBell())
        return;
    QApplication::beep();
}

void DesktopNotifier::announce(const QString &sentence)
{
    // With no parent to own the announcement, the sentence is dropped.
    if (!m_parent)
        return;
    // Made on first use and held in a QPointer, so if the parent deletes it, a later announce
    // makes a new one.
    if (!m_announcement)
        m_announcement = new Announcement(m_parent);
    m_announcement->say(sentence);
}

} // namespace tarivo
