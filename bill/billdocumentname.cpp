#include "billdocumentname.h"

#include <QRegularExpression>

namespace tarivo {

namespace {

bool readsAsDate(const BillDate &date)
{
    static const QRegularExpression day(QStringLiteral("^\\d{1,2}$"));
    static const QRegularExpression month(QStringLiteral("^\\p{L}{1,9}$"));
    static const QRegularExpression year(QStringLiteral("^\\d{1,4}$"));
    return day.match(date.day).hasMatch() && month.match(date.month).hasMatch() && year.match(date.year).hasMatch();
}

QString dateText(const BillDate &date)
{
    return date.day + u' ' + date.month + u' ' + date.year;
}

} // namespace

QString billDocumentName(const BillDate &from, const BillDate &to)
{
    const QString heading = QStringLiteral("Račun za utrošak električne energije");
    if (!readsAsDate(from) || !readsAsDate(to))
        return heading;
    return heading + QStringLiteral(", ") + dateText(from) + QStringLiteral(" – ") + dateText(to);
}

} // namespace tarivo
