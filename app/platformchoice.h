#pragma once

#include <QByteArray>

namespace tarivo {

// The display platforms the toolkit is to try, in order: what the user or the
// desktop put in QT_QPA_PLATFORM, or else X11 first and Wayland second.
QByteArray platformRequest(const QByteArray &setInEnvironment);

// Puts that request where the toolkit reads it. Call before QApplication.
void requestPlatform();

} // namespace tarivo
