/*
 * Builds the printed bill's name from its heading, adding the period only when both reading dates
 * pass the digit and letter checks below.
 */
#include "billdocumentname.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

bool readsAsDate(const BillDate &date)
{
    static const QRegularExpression day(u"^\\d{1,2}$"_s);
    static const QRegularExpression month(u"^\\p{L}{1,9}$"_s);
    static const QRegularExpression year(u"^\\d{1,4}$"_s);
    return day.match(date.day).hasMatch() && month.match(date.month).hasMatch() && year.match(date.year).hasMatch();
}

QString dateText(const BillDate &date) { return date.day + u' ' + date.month + u' ' + date.year; }

} // namespace

QString billDocumentName(const BillDate &from, const BillDate &to)
{
    const QString heading = u"Račun za utrošak električne energije"_s;
    // One failing cell in either date drops the whole period, not just that date.
    if (!readsAsDate(from) || !readsAsDate(to))
        return heading;
    return heading + u", "_s + dateText(from) + u" – "_s + dateText(to);
}

} // namespace tarivo
