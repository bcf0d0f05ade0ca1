// The fuzz entry point for the calculation: any bytes are read as a case
// (calculationscenario.h), calculated as the window would, and every
// invariant is checked. A broken invariant aborts, so that libFuzzer keeps
// the input and the corpus replay fails.
#include "calculationscenario.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tarivo::fuzzing;
    const CalculationCase c = decodeCase(QByteArrayView(data, qsizetype(size)));
    const QStringList broken = runAndCheck(c);
    if (broken.isEmpty())
        return 0;
    std::fprintf(stderr, "Broken invariants:\n");
    for (const QString &rule : broken)
        std::fprintf(stderr, "  %s\n", rule.toUtf8().constData());
    std::fprintf(stderr, "Case:\n%s", encodeCase(c).constData());
    std::abort();
}
