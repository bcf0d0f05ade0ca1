#include "platformchoice.h"

#include <QtGlobal>

namespace tarivo {

QByteArray platformRequest(const QByteArray &setInEnvironment)
{
    if (!setInEnvironment.isEmpty())
        return setInEnvironment;
    // On a Wayland desktop the toolkit takes its Wayland plugin whenever that
    // happens to be installed. There the compositor places every window, so
    // the bill loses its fixed place, and the toolkit draws title bars of its
    // own with minimise and maximise boxes on every window. Through XWayland
    // the program looks and behaves as on X11; Wayland stays the fallback for
    // a desktop without X. Asked first, X11 also spares a start without the
    // Wayland plugin the toolkit's warning about it.
    return QByteArrayLiteral("xcb;wayland");
}

void requestPlatform() { qputenv("QT_QPA_PLATFORM", platformRequest(qgetenv("QT_QPA_PLATFORM"))); }

} // namespace tarivo
