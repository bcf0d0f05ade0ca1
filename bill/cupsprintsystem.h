#pragma once

#include "printsystem.h"

namespace tarivo {

// The print system of the desktop: CUPS, asked through its client library,
// the same one the toolkit submits the job with.
class CupsPrintSystem final : public PrintSystem {
public:
    PrintFailure queueRefusal(const QPrinter &printer) override;
    PrintFailure submissionRefusal(const QPrinter &printer) override;
};

} // namespace tarivo
