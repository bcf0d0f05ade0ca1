#pragma once

#include "numberlocale.h"

#include <QDate>

#include <functional>

namespace tarivo {

class BillPrinter;
class UserNotifier;

// What the main window needs from the world outside its own widgets. The
// program takes the desktop's; tests give their own, so that no modal box or
// printer dialog waits on the screen and the date and locale are fixed.
struct MainWindowServices {
    NumberLocale locale = NumberLocale::from(QLocale::system());
    UserNotifier *notifier = nullptr; // null: the desktop's warning box and beep
    BillPrinter *billPrinter = nullptr; // null: the printing module, with the system's printer dialog
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    std::function<void()> endProgram; // empty: quit the application
};

} // namespace tarivo
