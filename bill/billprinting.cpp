#include "billprinting.h"

#include "printsetup.h"
#include "printsystem.h"
#include "usernotifier.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QWidget>

#include <cstdint>
#include <limits>

namespace tarivo {

namespace {
// Layouts are measured in twips, 15 to a logical pixel: 96 pixels to the inch.
constexpr double layoutPixelsPerInch = 1440.0 / 15.0;

// Written straight into the file rather than through a renamed temporary
// one: the chosen file may be a device or a link the user means.
bool copyChecked(QFile &from, const QString &to)
{
    if (!from.seek(0))
        return false;
    const QByteArray content = from.readAll();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = out.write(content) == content.size() && out.flush();
    out.close();
    return written && out.error() == QFileDevice::NoError;
}
} // namespace

int printPassCount(bool printerMakesCopies, int copyCount)
{
    if (copyCount < 1 || copyCount > std::numeric_limits<std::int16_t>::max())
        return 0;
    return printerMakesCopies ? 1 : copyCount;
}

PrintOutcome printClientArea(QWidget &window, QPrinter &printer)
{
    const int passes = printPassCount(printer.supportsMultipleCopies(), printer.copyCount());
    if (passes == 0)
        return {};
    // The page origin is the paper's corner, so the bill lands where the
    // window's client area starts, not inside the printer's margins.
    printer.setFullPage(true);

    // The window is recorded as drawing commands and replayed on the page:
    // rendered straight onto a printer, Qt would turn it into one big bitmap,
    // whereas replayed commands keep the text as text, sharp at any
    // resolution and searchable in a PDF.
    QPicture image;
    window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    // Into a file, the file is what fails; on a queue, the printer.
    const QString file = printer.outputFileName();
    const bool toFile = !file.isEmpty();
    const auto failedFrom = [&](int copy) {
        return toFile ? PrintOutcome{PrintFailure::FileNotWritable, copy, file} : PrintOutcome{PrintFailure::PrinterError, copy, {}};
    };
    // The toolkit's PDF writer does not notice a write that fails, on a full
    // disk for one, so the PDF is made in a draft and then copied into the
    // chosen file with every write checked.
    QTemporaryFile draft;
    if (toFile) {
        if (!draft.open())
            return failedFrom(1);
        printer.setOutputFileName(draft.fileName());
    }
    const auto restoreFile = qScopeGuard([&] {
        if (toFile)
            printer.setOutputFileName(file);
    });

    QPainter painter;
    if (!painter.begin(&printer))
        return failedFrom(1);
    // Replaying a picture already scales it from the screen's resolution, at
    // which it was recorded, to the printer's; what is left is the step from
    // the screen's resolution to the layout's 96 pixels to the inch.
    painter.scale(image.logicalDpiX() / layoutPixelsPerInch, image.logicalDpiY() / layoutPixelsPerInch);
    int firstLostCopy = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0 && !printer.newPage()) {
            firstLostCopy = pass + 1;
            break;
        }
        painter.drawPicture(0, 0, image);
    }
    // Ending the painting finishes the file or hands the job to the queue.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failedFrom(1);
    if (toFile && !copyChecked(draft, file))
        return failedFrom(1);
    return firstLostCopy > 0 ? failedFrom(firstLostCopy) : PrintOutcome{};
}

void SetupBillPrinter::print(QWidget &window, const QString &documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the queue, and the title of a PDF.
    printer.setDocName(documentName);
    if (!m_setup.choose(printer, &window))
        return;
    PrintOutcome outcome;
    outcome.failure = m_system.queueRefusal(printer);
    if (outcome.failure == PrintFailure::None)
        outcome = printClientArea(window, printer);
    if (outcome.failure == PrintFailure::None)
        outcome.failure = m_system.submissionRefusal(printer);
    if (outcome.failure != PrintFailure::None)
        m_notifier.warn(printFailureText(outcome), WarningIcon::Stop);
}

} // namespace tarivo
