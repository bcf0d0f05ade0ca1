#pragma once

class QWidget;

namespace tarivo {

// The side windows with fixed texts. Each returns a new top-level window,
// hidden, named after its form and deleted when the user closes it; keep it
// in a LazyWindow to show and hide it.
QWidget *createInstructionsWindow(); // Form1, "Uputstvo za rad"
QWidget *createAboutWindow();        // Form2, "O Programu"
QWidget *createSavingWindow();       // Form7, advice on saving electricity
QWidget *createPowerRulesWindow();   // Form8, rules of the billing power

} // namespace tarivo
