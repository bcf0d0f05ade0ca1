#pragma once

#include "printfailure.h"

class QPrinter;

namespace tarivo {

// The print system's own word on a job. The toolkit drops the answer to its
// job submission, so the printing asks the print system instead; tests answer
// for it.
class PrintSystem {
public:
    // Defined here so that a test's print system needs nothing more.
    virtual ~PrintSystem() = default;
    // Right after the toolkit has handed the job over, on the thread that
    // ended the painting: whether the print system refused it. A printer
    // that is a file has no print system and never refuses.
    virtual PrintFailure submissionRefusal(const QPrinter &printer) = 0;
};

} // namespace tarivo
