/*
 * Requests a platform and holds a font warm-up for the whole run before the QApplication exists,
 * applies program settings, then shows the main window and runs the event loop.
 */
#include "fontwarmup.h"
#include "mainwindow.h"
#include "platformchoice.h"
#include "programsettings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    tarivo::requestPlatform();
    const tarivo::FontWarmUp fontWarmUp;
    QApplication app(argc, argv);
    tarivo::applyProgramSettings();
    tarivo::MainWindow window;
    window.show();
    return app.exec();
}
