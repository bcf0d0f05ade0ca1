#include "printhandover.h"

#include "printsystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>
#include <QThread>
#include <QTimer>

namespace tarivo {

PrintHandOver::PrintHandOver(std::unique_ptr<QPrinter> printer, const RecordedPage &page, PrintSystem &system,
                             QObject *parent)
    : QObject(parent)
{
    // A file has no print system to wait for; a slow disk is waited out.
    const bool toPrintSystem = printer->outputFormat() == QPrinter::NativeFormat;
    auto outcome = std::make_shared<PrintOutcome>();
    // The thread owns what it works on, so that it can outlive this object:
    // a hung server keeps it until the server answers or drops the connection.
    QThread *thread =
        QThread::create([printer = std::shared_ptr<QPrinter>(std::move(printer)), page, &system, outcome] {
            *outcome = printPage(page, *printer);
            // The client library keeps the answer to the latest request for the
            // thread that made it: this one.
            if (outcome->failure == PrintFailure::None)
                outcome->failure = system.submissionRefusal(*printer);
        });
    connect(thread, &QThread::finished, this, [this, outcome] { end(*outcome); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (toPrintSystem)
        QTimer::singleShot(answerBound, Qt::PreciseTimer, this, [this] { end({PrintFailure::NoPrintService, 1, {}}); });

    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    thread->start();
}

PrintHandOver::~PrintHandOver()
{
    if (!m_ended)
        QGuiApplication::restoreOverrideCursor();
}

void PrintHandOver::end(const PrintOutcome &outcome)
{
    if (m_ended)
        return;
    m_ended = true;
    QGuiApplication::restoreOverrideCursor();
    emit ended(outcome);
}

} // namespace tarivo
