#pragma once

#include <QLocale>
#include <QString>

namespace tarivo {

// The parts of the user's locale that the text and number operations need.
// Taken from the system locale once at start; tests build it explicitly.
struct NumberLocale {
    QString decimalSeparator;
    QString groupSeparator;
    QString shortDateFormat;

    static NumberLocale from(const QLocale &locale);
    static NumberLocale serbianLatin();
    static NumberLocale english();
};

} // namespace tarivo
