#pragma once

#include "calculation.h"

#include <QByteArrayView>
#include <QStringList>

// One household at the main window, as the fuzzer and the corpus describe it:
// what every field holds, which locale the desktop has, and what the user
// types into the digit-count dialogs when the calculation asks.
namespace tarivo::fuzzing {

struct CalculationCase {
    NumberLocale locale;
    FieldTexts fields; // the calculation's input fields, by name
    QString vtDigitCount; // typed into Form4's Combo1
    QString mtDigitCount; // typed into Form5's Combo1
};

// Reads a case from UTF-8 text, one line each:
//   sr | en                  the locale, on the first line (anything else: sr)
//   txtVT2=1500              a field's text; fields not named keep a complete
//                            single-register bill's values
//   Form4.Combo1=5           the digit count typed into a dialog ("5" if not named)
// In a value, \n stands for a line break, \\ for a backslash and \uXXXX for
// any UTF-16 code unit, so that every text a field can hold has a spelling.
// Lines that name nothing known are skipped: any bytes make some case.
CalculationCase decodeCase(QByteArrayView bytes);

// The case written back in the notation above.
QByteArray encodeCase(const CalculationCase &c);

// Presses "Obračunaj" as the window does, answers the digit-count dialogs
// with the typed counts and presses again, and judges every run by the
// invariants. Empty when all of them held.
QStringList runAndCheck(const CalculationCase &c);

} // namespace tarivo::fuzzing
