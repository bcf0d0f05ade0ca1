#pragma once

#include <QString>
#include <QStringView>

namespace tarivo {

// The bill's total consumption of both registers, from the register totals
// that the main window kept for the bill: each is read by its leading number
// (an empty text reads as 0), rounded to a whole number with halves going to
// the even neighbour, and the two are added.
//
// Register totals are whole kWh well inside 32 bits, and then this is the
// plain 32-bit sum. Beyond 32 bits the sum is still shown exactly, worked out
// in 64 bits. A total that is not finite, or so large that a double no longer
// holds every whole number near it (2^53 and beyond), has no exact value to
// add; the total is then left empty rather than printed wrong.
QString totalConsumptionText(QStringView vtTotal, QStringView mtTotal);

} // namespace tarivo
