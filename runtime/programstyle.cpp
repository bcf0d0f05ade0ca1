#include "programstyle.h"

#include "storedpicture.h"

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace tarivo {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        const bool leftToRight = !widget || widget->layoutDirection() == Qt::LeftToRight;
        if (which != SP_ToolBarHorizontalExtensionButton || !leftToRight)
            return QProxyStyle::standardIcon(which, option, widget);
        // The same three pictures Qt's common style puts into this icon.
        QIcon icon;
        for (int size : {8, 16, 32}) {
            const QImage picture = storedPicture(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size));
            if (!picture.isNull())
                icon.addPixmap(QPixmap::fromImage(picture));
        }
        return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
    }
};

} // namespace

QStyle *makeProgramStyle()
{
    return new ProgramStyle;
}

} // namespace tarivo
