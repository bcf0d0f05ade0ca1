#pragma once

#include "calculation.h"

#include <QStringList>
#include <QStringView>

#include <optional>

// The rules a calculation keeps whatever the window's fields hold: the fuzzer,
// the corpus replay and the bad-input tests all judge a run by these, so the
// rules live here once. Each check returns the rules a run broke, in words;
// an empty list means the run kept them all.
namespace tarivo::invariants {

// Every text the calculation or the digit-count dialog may show in the
// warning box: the system's own messages and the refusal of a reading or a
// consumption that no whole number of kWh here can hold.
const QStringList &knownMessages();

// The cells a completed calculation writes and a refused one leaves alone.
const QStringList &resultCells();

// One run of the calculation over `input`, with what it asked the window to do.
QStringList brokenByCalculation(const CalculationInput &input, const CalculationResult &result);

// The digit-count dialog's answer for the typed text: a count of exactly 4,
// 5, 6 or 7 gives 10 to that power, anything else is refused.
QStringList brokenByDigitCount(QStringView typed, const NumberLocale &locale, const std::optional<QString> &modulus);

} // namespace tarivo::invariants
