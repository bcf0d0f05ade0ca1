#pragma once

class QWidget;

namespace tarivo {

// Puts every control of the main window on its surface with its place, look,
// initial text and visibility, and sets the order in which Tab visits them.
// Every control is a direct child of the surface, named as the rest of the
// program addresses it ("txtVT1", "Label2(6)", "Line5(3)").
void buildForm3Controls(QWidget *surface);

} // namespace tarivo
