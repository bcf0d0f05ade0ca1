#pragma once

#include <QString>

namespace tarivo {

// A reading date as the bill shows it: day, month and year cells.
struct BillDate {
    QString day;
    QString month;
    QString year;
};

// The printed bill's name, for the print queue and as a PDF's title: the
// bill's heading, followed by the period when both dates read as dates (a day
// and a year in digits, a month in letters, as the drop-downs offer them).
// A year cell that holds today's date instead, or a field typed into
// something else, leaves the heading alone.
QString billDocumentName(const BillDate &from, const BillDate &to);

} // namespace tarivo
