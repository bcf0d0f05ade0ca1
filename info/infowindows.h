#pragma once

class QWidget;

namespace tarivo {

// The side windows with fixed texts. Each returns a new top-level window,
// hidden, named after its form and deleted when the user closes it; keep it
// in a LazyWindow to show and hide it. The two off the task bar belong to
// the window given as `owner`: the desktop keeps them with it.
QWidget *createInstructionsWindow(); // Form1, "Uputstvo za rad"
QWidget *createAboutWindow(); // Form2, "O Programu"
QWidget *createSavingWindow(); // Form7, advice on saving electricity
QWidget *createSavingWindow(QWidget *owner);
QWidget *createPowerRulesWindow(); // Form8, rules of the billing power
QWidget *createPowerRulesWindow(QWidget *owner);

} // namespace tarivo
