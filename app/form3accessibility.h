#pragma once

class QWidget;

namespace tarivo {

// What a screen reader says about the main window's controls. Fields, lists
// and commands get a name that says what they hold or do. A result cell keeps
// its caption, the figure, as its name, so that the figure is read first, and
// says what the figure is in its description. Nothing visible changes.
void describeForm3Controls(QWidget *surface);

} // namespace tarivo
