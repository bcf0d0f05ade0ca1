#pragma once

class QWidget;

namespace tarivo {

// What a screen reader says about the bill. Every value cell keeps its figure
// as its name, read first, and says in its description what the figure is;
// the print picture is named as the command it is, and the spaced-out title
// is given as words. Nothing visible changes.
void describeBillControls(QWidget &window);

} // namespace tarivo
