#include "programsettings.h"

#include "nomaximize.h"
#include "programstyle.h"
#include "toolkittranslation.h"
#include "uifont.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace tarivo {

void applyProgramSettings()
{
    installToolkitTranslation();
    QApplication::setApplicationName(u"Tarivo"_s);
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(u"org.example.tarivo"_s);
    QApplication::setStyle(makeProgramStyle());
    // Menus and message boxes in the same face as the windows, so that no
    // second font family has to be opened and measured at start.
    QApplication::setFont(uiFont(Face::MsSansSerif, 9, false));
    keepUnmaximizedWithoutMaximizeBox();
}

} // namespace tarivo
