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

// A server that is gone shows in the client library's status only as "no
// such printer" or an internal error, so it is asked for directly.
bool serviceAnswers()
{
    constexpr int waitMs = 5000;
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, waitMs, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

// The client library keeps the status of its latest request per thread; the
// toolkit makes its requests on this thread too.
PrintFailure lastRequestFailure()
{
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return PrintFailure::None;
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return PrintFailure::QueueRefusesJobs;
    return serviceAnswers() ? PrintFailure::PrinterError : PrintFailure::NoPrintService;
}

} // namespace

PrintFailure CupsPrintSystem::queueRefusal(const QPrinter &printer)
{
    if (!printsToQueue(printer))
        return PrintFailure::None;
    if (!serviceAnswers())
        return PrintFailure::NoPrintService;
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
