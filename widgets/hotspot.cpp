#include "hotspot.h"

#include "screenreadersupport.h"

#include <QShortcut>

namespace tarivo {

// Made without a text: a label asks for its interface as soon as it gets
// one, and the toolkit keeps the first it makes. Until this constructor has
// run, the object is no hotspot yet.
Hotspot::Hotspot(QWidget *parent)
    : QLabel(parent)
{
    prepareScreenReaderSupport();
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
