#pragma once

#include "numberlocale.h"
#include "warningicon.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tarivo {

// The texts of the main window's controls, by object name.
using FieldTexts = QHash<QString, QString>;

struct CalculationInput {
    // The twelve input fields and the rollover moduli Text3 and Text4.
    FieldTexts fields;
    NumberLocale locale;
    QString todayText; // today's date in the locale's short form
};

// One thing the window must do, in the order the calculation does it.
struct CalculationEffect {
    enum class Kind {
        SetText, // target's text or caption becomes `text`
        Show, // target becomes visible
        Warn, // the warning box with `text` and `icon`; the window waits for it
        OpenDigitCount, // show the digit-count dialog named by target ("Form4" or "Form5")
        Beep,
    };
    Kind kind;
    QString target;
    QString text;
    WarningIcon icon = WarningIcon::None;

    bool operator==(const CalculationEffect &) const = default;
};

enum class CalculationEnd { Completed, Stopped, AwaitingDigitCount };

struct CalculationResult {
    QList<CalculationEffect> effects;
    CalculationEnd end = CalculationEnd::Stopped;
};

// The whole bill calculation over a snapshot of the main window's fields.
// Pure: it reads nothing else and changes nothing; the window applies the effects.
CalculationResult calculate(const CalculationInput &input);

// The names of the input fields the calculation reads.
QList<QString> calculationInputNames();

// The result cells a completed calculation writes: the grid, the day count,
// the billing-power line, the totals and the register totals.
QList<QString> calculationResultCells();

} // namespace tarivo
