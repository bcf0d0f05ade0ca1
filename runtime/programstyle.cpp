#include "programstyle.h"

#include "deferredicon.h"
#include "storedpicture.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QSize>
#include <QStyleOption>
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
        // Made once for each kind, direction and size and handed out again:
        // the toolkit keeps an icon's pictures in its picture cache by the
        // icon's identity, and every warning box asks for its button's and
        // its sign's icon, so icons made afresh would pile up there.
        const IconKey key{which, option ? option->direction : QGuiApplication::layoutDirection(),
                          !widget || widget->layoutDirection() == Qt::LeftToRight,
                          option ? option->rect.size() : QSize()};
        if (const auto made = m_icons.constFind(key); made != m_icons.cend())
            return *made;
        const QIcon icon = makeStandardIcon(which, option, widget, key.widgetLeftToRight);
        m_icons.insert(key, icon);
        return icon;
    }

private:
    struct IconKey {
        StandardPixmap which;
        Qt::LayoutDirection direction;
        bool widgetLeftToRight;
        QSize size;
        friend bool operator==(const IconKey &, const IconKey &) = default;
        friend size_t qHash(const IconKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.which), int(key.direction), key.widgetLeftToRight, key.size.width(),
                              key.size.height());
        }
    };

    QIcon makeStandardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget,
                           bool leftToRight) const
    {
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

    mutable QHash<IconKey, QIcon> m_icons;
};

} // namespace

QStyle *makeProgramStyle() { return new ProgramStyle; }

} // namespace tarivo
