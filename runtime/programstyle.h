#pragma once

class QStyle;

namespace tarivo {

// The desktop's widget style, unchanged to the eye, with one difference in
// how it gets there: the menu bar's overflow arrow, which every menu bar
// asks for when it is made, is read as the PNG it is. Qt's own way reads it
// by guessing the file's format, which loads every image-format plugin (SVG,
// JPEG, GIF, ICO) at start-up; the program itself only shows PNGs and raw
// pixels. Its standard icons (a message box's sign, a button's picture) are
// made once for each kind and size and handed out again. Set it on the
// application before the first window is made.
QStyle *makeProgramStyle();

} // namespace tarivo
