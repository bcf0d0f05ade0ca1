#include "usernotifier.h"

#include "soundthemebell.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace tarivo {

void DesktopNotifier::warn(const QString &text, WarningIcon icon)
{
    QMessageBox box(icon == WarningIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    u"Upozorenje"_s, text, QMessageBox::Ok, m_parent);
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

} // namespace tarivo
