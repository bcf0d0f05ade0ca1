#include "usernotifier.h"

#include <QApplication>
#include <QMessageBox>

namespace tarivo {

void DesktopNotifier::warn(const QString &text, WarningIcon icon)
{
    QMessageBox box(icon == WarningIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("Upozorenje"), text, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("warningBox"));
    box.exec();
}

void DesktopNotifier::beep()
{
    QApplication::beep();
}

} // namespace tarivo
