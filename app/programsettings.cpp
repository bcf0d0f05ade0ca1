#include "programsettings.h"

#include "programstyle.h"
#include "toolkittranslation.h"
#include "uifont.h"

#include <QApplication>

namespace tarivo {

void applyProgramSettings()
{
    installToolkitTranslation();
    QApplication::setApplicationName(QStringLiteral("Tarivo"));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarivo"));
    QApplication::setStyle(makeProgramStyle());
    // Menus and message boxes in the same face as the windows, so that no
    // second font family has to be opened and measured at start.
    QApplication::setFont(uiFont(Face::MsSansSerif, 9, false));
}

} // namespace tarivo
