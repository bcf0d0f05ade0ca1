#pragma once

#include <QIcon>

#include <functional>

namespace tarivo {

// An icon whose pictures are made the first time it is drawn, measured or
// asked for a pixmap, not when it is handed to a widget: for icons that a
// widget is given when it is built but seldom or never shows.
QIcon deferredIcon(std::function<QIcon()> load);

} // namespace tarivo
