#include "programicon.h"

#include "screenpicture.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

QIcon *madeIcon = nullptr;

void releaseIcon()
{
    delete madeIcon;
    madeIcon = nullptr;
}

} // namespace

QIcon programIcon()
{
    // Made once and shared: the toolkit keeps the pictures of every window
    // icon in its picture cache by the icon's identity, so an icon made
    // afresh for each window would leave its pictures there long after the
    // window is gone. Released with the application, while pictures can
    // still be let go.
    if (!madeIcon) {
        // A size whose picture is missing is left out.
        QStringList sizes;
        for (int size : {16, 24, 32, 48})
            sizes.append(u":/pictures/icon-%1.pam"_s.arg(size));
        madeIcon = new QIcon(screenIcon(sizes));
        qAddPostRoutine(releaseIcon);
    }
    return *madeIcon;
}

} // namespace tarivo
