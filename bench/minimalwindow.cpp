// The yardstick for the start-up benchmark: the least a Qt Widgets program
// does to put one window on the screen. One empty window, the outer size of
// Tarivo's main window (its client area and menu bar), nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(TARIVO_MAIN_WINDOW_WIDTH, TARIVO_MAIN_WINDOW_HEIGHT);
    window.show();
    return app.exec();
}
