#include "storedtext.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace tarivo {

QString storedText(const QString &name)
{
    // Opened without QIODevice::Text so that CR LF stays CR LF.
    QFile file(u":/texts/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tarivo
