#include "fontwarmup.h"
#include "mainwindow.h"
#include "programstyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const tarivo::FontWarmUp fontWarmUp;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarivo"));
    // Lets the desktop match the window with its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarivo"));
    QApplication::setStyle(tarivo::makeProgramStyle());
    tarivo::MainWindow window;
    window.show();
    return app.exec();
}
