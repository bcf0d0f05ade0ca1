#include "billprinting.h"

#include "printhandover.h"
#include "printsetup.h"
#include "printsystem.h"
#include "usernotifier.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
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

RecordedPage recordClientArea(QWidget &window)
{
    // The window is recorded as drawing commands and replayed on the page:
    // rendered straight onto a printer, Qt would turn it into one big bitmap,
    // whereas replayed commands keep the text as text, sharp at any
    // resolution and searchable in a PDF.
    RecordedPage page;
    window.render(&page.picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Replaying a picture already scales it from the screen's resolution, at
    // which it was recorded, to the printer's; what is left is the step from
    // the screen's resolution to the layout's 96 pixels to the inch. The
    // screen is asked here, on the window's thread.
    page.scale =
        QPointF(page.picture.logicalDpiX() / layoutPixelsPerInch, page.picture.logicalDpiY() / layoutPixelsPerInch);
    return page;
}

PrintOutcome printPage(const RecordedPage &page, QPrinter &printer)
{
    const int passes = printPassCount(printer.supportsMultipleCopies(), printer.copyCount());
    if (passes == 0)
        return {};
    // The page origin is the paper's corner, so the bill lands where the
    // window's client area starts, not inside the printer's margins.
    printer.setFullPage(true);

    // Into a file, the file is what fails; on a queue, the printer.
    const QString file = printer.outputFileName();
    const bool toFile = !file.isEmpty();
    const auto failedFrom = [&](int copy) {
        return toFile ? PrintOutcome{PrintFailure::FileNotWritable, copy, file}
                      : PrintOutcome{PrintFailure::PrinterError, copy, {}};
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
    painter.scale(page.scale.x(), page.scale.y());
    int firstLostCopy = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0 && !printer.newPage()) {
            firstLostCopy = pass + 1;
            break;
        }
        painter.drawPicture(0, 0, page.picture);
    }
    // Ending the painting finishes the file or hands the job to the queue.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failedFrom(1);
    if (toFile && !copyChecked(draft, file))
        return failedFrom(1);
    return firstLostCopy > 0 ? failedFrom(firstLostCopy) : PrintOutcome{};
}

SetupBillPrinter::SetupBillPrinter(PrintSetup &setup, PrintSystem &system, UserNotifier &notifier)
    : m_setup(setup)
    , m_system(system)
    , m_notifier(notifier)
{
}

SetupBillPrinter::~SetupBillPrinter() = default;

void SetupBillPrinter::print(QWidget &window, const QString &documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The job's name in the queue, and the title of a PDF.
    printer->setDocName(documentName);
    if (!m_setup.choose(*printer, &window))
        return;
    // The dialog names a printer only from those the print system listed:
    // none named on a queue means that the print system did not answer it.
    if (printer->outputFormat() == QPrinter::NativeFormat && printer->printerName().isEmpty()) {
        m_notifier.warn(printFailureText({PrintFailure::NoPrintService, 1, {}}), WarningIcon::Stop);
        return;
    }
    auto *handOver = new PrintHandOver(std::move(printer), recordClientArea(window), m_system, &m_handOvers);
    QObject::connect(handOver, &PrintHandOver::ended, handOver, [this, handOver](const PrintOutcome &outcome) {
        handOver->deleteLater();
        if (outcome.failure != PrintFailure::None)
            m_notifier.warn(printFailureText(outcome), WarningIcon::Stop);
    });
}

bool SetupBillPrinter::isHandingOver() const
{
    const auto handOvers = m_handOvers.findChildren<PrintHandOver *>(Qt::FindDirectChildrenOnly);
    return std::any_of(handOvers.begin(), handOvers.end(), [](const PrintHandOver *h) { return !h->hasEnded(); });
}

} // namespace tarivo
