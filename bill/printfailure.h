#pragma once

#include <QString>

namespace tarivo {

// Why a bill that the user sent to the printer did not all come out.
enum class PrintFailure {
    None,
    QueueRefusesJobs, // the printer's queue is set not to take jobs
    NoPrintService, // the print system does not answer
    FileNotWritable, // printing into a file that cannot be written
    PrinterError, // anything else that stopped the printing
};

// How far a print got.
struct PrintOutcome {
    PrintFailure failure = PrintFailure::None;
    // The first copy that did not come out; 1 when none did.
    int firstLostCopy = 1;
    // The file that could not be written, when printing into one.
    QString file;
};

// The household's explanation of a failed print: what did not come out, why,
// and that reopening the bill brings the print command back.
QString printFailureText(const PrintOutcome &outcome);

} // namespace tarivo
