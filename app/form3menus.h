#pragma once

class QMenuBar;

namespace tarivo {

// Fills the main window's menu bar. Every menu is a QMenu and every item a
// QAction, named as the rest of the program addresses them
// ("mnuOpcije", "mnuObračunajItem"); none is connected to anything here.
void buildForm3Menus(QMenuBar *menuBar);

} // namespace tarivo
