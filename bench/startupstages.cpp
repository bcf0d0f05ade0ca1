// Tarivo's own start-up, step by step, timed from inside the process: where
// the time goes between main() and the first painted frame of the main
// window. The program quits right after that frame.
#include "fontwarmup.h"
#include "mainwindow.h"
#include "programsettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

QElapsedTimer clock_;

void stage(const char *what) { std::printf("%8.2f ms  %s\n", clock_.nsecsElapsed() / 1e6, what); }

// Reports the surface's first paint and ends the program on the next turn of
// the event loop, once the frame has been flushed to the screen.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            stage("first paint event of the main window's surface");
            QTimer::singleShot(0, qApp, [] {
                stage("first frame flushed");
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    clock_.start();
    // The same start as the program's own main().
    const tarivo::FontWarmUp fontWarmUp;
    QApplication app(argc, argv);
    tarivo::applyProgramSettings();
    stage("QApplication made");
    tarivo::MainWindow window;
    stage("main window built");
    FirstPaint firstPaint;
    window.centralWidget()->installEventFilter(&firstPaint);
    window.show();
    stage("main window shown");
    return app.exec();
}
