#include "cupsprintsystem.h"

#include <QPrinter>

#include <cups/cups.h>

namespace tarivo {

namespace {

// Whether the server answers at all. The question goes through the
// connection that the job went through, which the client library keeps for
// the thread: a server that is gone has closed it and cannot be reached
// again, one that is there answers on it, a new connection to a server that
// hangs would be taken and never answered. Any answer counts, a refusal too.
bool serviceAnswers()
{
    ipp_t *answer = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(answer);
    return answer != nullptr;
}

} // namespace

PrintFailure CupsPrintSystem::submissionRefusal(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return PrintFailure::None;
    // The client library keeps the status of its latest request per thread;
    // the toolkit has just submitted the job on this one.
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return PrintFailure::None;
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return PrintFailure::QueueRefusesJobs;
    // Not reached at all. A server that is gone otherwise shows only as "no
    // such printer" or an internal error, so it is asked.
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !serviceAnswers())
        return PrintFailure::NoPrintService;
    return PrintFailure::PrinterError;
}

} // namespace tarivo
