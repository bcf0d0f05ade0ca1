#include "fontwarmup.h"
#include "mainwindow.h"
#include "programstyle.h"
#include "uifont.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const tarivo::FontWarmUp fontWarmUp;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarivo"));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarivo"));
    QApplication::setStyle(tarivo::makeProgramStyle());
    // Menus and message boxes in the same face as the windows, so that no
    // second font family has to be opened and measured at start.
    QApplication::setFont(tarivo::uiFont(tarivo::Face::MsSansSerif, 9, false));
    tarivo::MainWindow window;
    window.show();
    return app.exec();
}
