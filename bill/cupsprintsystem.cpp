#include "cupsprintsystem.h"

#include <QPrinter>
#include <QString>

#include <cups/cups.h>

namespace tarivo {

namespace {

bool printsToQueue(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

// The client library keeps the status of its latest request per thread; the
// toolkit makes its requests on this thread too.
PrintFailure lastRequestFailure()
{
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return PrintFailure::None;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return PrintFailure::QueueRefusesJobs;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintFailure::NoPrintService;
    default:
        return PrintFailure::PrinterError;
    }
}

} // namespace

PrintFailure CupsPrintSystem::queueRefusal(const QPrinter &printer)
{
    if (!printsToQueue(printer))
        return PrintFailure::None;
    // The toolkit names a queue's instance after a slash.
    const QString name = printer.printerName();
    const QByteArray queue = name.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = name.section(u'/', 1).toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        const PrintFailure failure = lastRequestFailure();
        return failure == PrintFailure::None ? PrintFailure::PrinterError : failure;
    }
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return refuses ? PrintFailure::QueueRefusesJobs : PrintFailure::None;
}

PrintFailure CupsPrintSystem::submissionRefusal(const QPrinter &printer)
{
    // The question of the queue just before printing succeeded, so a failure
    // now is the submission's, not that of some earlier request.
    return printsToQueue(printer) ? lastRequestFailure() : PrintFailure::None;
}

} // namespace tarivo
