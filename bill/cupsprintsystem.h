#pragma once

#include "printsystem.h"

namespace tarivo {

// The print system of the desktop: CUPS, asked through its client library,
// the same one the toolkit submits the job with. It keeps nothing, so one
// instance serves every thread.
class CupsPrintSystem final : public PrintSystem {
public:
    PrintFailure submissionRefusal(const QPrinter &printer) override;
};

} // namespace tarivo
