#include "programstyle.h"

#include "deferredicon.h"
#include "storedpicture.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// The same three pictures Qt's common style puts into this icon.
QIcon toolBarExtensionIcon()
{
    QIcon icon;
    for (int size : {8, 16, 32}) {
        const QImage picture =
            storedPicture(u":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"_s.arg(size));
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        const bool leftToRight = !widget || widget->layoutDirection() == Qt::LeftToRight;
        if (which != SP_ToolBarHorizontalExtensionButton || !leftToRight)
            return QProxyStyle::standardIcon(which, option, widget);
        // Every menu bar gets this icon for the button that shows the menus
        // that do not fit, and this window's menus always fit: its pictures
        // are read only if the button is ever drawn.
        const QPointer<QStyle> base = baseStyle();
        return deferredIcon([base] {
            QIcon icon = toolBarExtensionIcon();
            if (icon.isNull() && base)
                icon = base->standardIcon(SP_ToolBarHorizontalExtensionButton);
            return icon;
        });
    }
};

} // namespace

QStyle *makeProgramStyle()
{
    return new ProgramStyle;
}

} // namespace tarivo
