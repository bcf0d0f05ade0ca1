#include "hotspot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

class HotspotAccessible final : public QAccessibleWidget {
public:
    explicit HotspotAccessible(Hotspot *hotspot) : QAccessibleWidget(hotspot, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            hotspot()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName != pressAction())
            return QAccessibleWidget::keyBindingsForAction(actionName);
        if (hotspot()->pressKey().isEmpty())
            return {};
        return {hotspot()->pressKey().toString(QKeySequence::NativeText)};
    }

private:
    Hotspot *hotspot() const { return static_cast<Hotspot *>(widget()); }
};

QAccessibleInterface *hotspotAccessible(const QString &className, QObject *object)
{
    // A hotspot is a label to the toolkit; asked before its own interface.
    if (className == u"QLabel"_s) {
        if (auto *hotspot = dynamic_cast<Hotspot *>(object))
            return new HotspotAccessible(hotspot);
    }
    return nullptr;
}

} // namespace

// Made without a text: a label asks for its interface as soon as it gets
// one, and the toolkit keeps the first it makes. Until this constructor has
// run, the object is no hotspot yet.
Hotspot::Hotspot(QWidget *parent) : QLabel(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(hotspotAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
}

void Hotspot::setPress(const QKeySequence &key, std::function<void()> press)
{
    m_key = key;
    m_press = std::move(press);
    if (key.isEmpty())
        return;
    // Owned by the hotspot, so the key works while the hotspot is shown.
    auto *shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, &Hotspot::press);
}

void Hotspot::press()
{
    if (m_press)
        m_press();
}

} // namespace tarivo
