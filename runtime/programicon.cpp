#include "programicon.h"

#include <QSize>
#include <QString>

namespace tarivo {

QIcon programIcon()
{
    QIcon icon;
    // QIcon skips a file it cannot read, so a missing size costs nothing.
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tarivo
