#include "programicon.h"

#include "storedpicture.h"

#include <QPixmap>
#include <QString>

namespace tarivo {

QIcon programIcon()
{
    QIcon icon;
    // A size whose picture is missing is left out.
    for (int size : {16, 24, 32, 48}) {
        const QImage picture = storedPicture(QStringLiteral(":/pictures/icon-%1.pam").arg(size));
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace tarivo
