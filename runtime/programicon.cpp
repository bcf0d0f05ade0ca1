#include "programicon.h"

#include "screenpicture.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tarivo {

QIcon programIcon()
{
    // A size whose picture is missing is left out.
    QStringList sizes;
    for (int size : {16, 24, 32, 48})
        sizes.append(u":/pictures/icon-%1.pam"_s.arg(size));
    return screenIcon(sizes);
}

} // namespace tarivo
