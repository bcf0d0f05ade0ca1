/*
 * Builds the main window's menu bar from one table in which each row names a menu, one item of it
 * and an optional shortcut. Rows are read in order; adjacent rows with the same menu name share
 * one QMenu, and each item becomes a QAction named so the rest of the program can find it.
 */
#include "form3menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

struct MenuItemRow {
    const char16_t *menu; // a new menu starts where this changes
    const char16_t *menuTitle;
    const char16_t *item;
    const char16_t *itemText;
    QKeyCombination shortcut; // Qt::Key_unknown: none
};

// Key_unknown with no modifiers marks a row without a shortcut, so such an item gets no key
// sequence.
constexpr QKeyCombination NoShortcut(Qt::Key_unknown);

// clang-format off
const MenuItemRow menuItemRows[] = {
    {u"mnuOpcije", u"&Osnovne opcije", u"mnuObračunajItem", u"&Obračunaj", Qt::CTRL | Qt::Key_O},
    {u"mnuOpcije", u"&Osnovne opcije", u"mnuŠtampajItem", u"&Štampaj", Qt::CTRL | Qt::Key_P},
    {u"mnuOpcije", u"&Osnovne opcije", u"mnuIzlazItem", u"&Izlaz", NoShortcut},
    {u"mnuPomoć", u"&Pomoć", u"mnuUputstvoItem", u"&Uputstvo za rad", NoShortcut},
    {u"mnuPomoć", u"&Pomoć", u"mnuProgramItem", u"O programu", NoShortcut},
    {u"mnuŠtednja", u"&Ušteda", u"mnuŠtednjaItem", u"Štednja električne energije", NoShortcut},
};
// clang-format on

} // namespace

void buildForm3Menus(QMenuBar *menuBar)
{
    QMenu *menu = nullptr;
    for (const MenuItemRow &row : menuItemRows) {
        const QString menuName = QString::fromUtf16(row.menu);
        // Only the most recent menu is compared, so a menu's rows must be adjacent: if "mnuOpcije"
        // came back after "mnuPomoć", a second menu of that name would be added.
        if (!menu || menu->objectName() != menuName) {
            menu = menuBar->addMenu(QString::fromUtf16(row.menuTitle));
            menu->setObjectName(menuName);
        }
        QAction *item = menu->addAction(QString::fromUtf16(row.itemText));
        item->setObjectName(QString::fromUtf16(row.item));
        if (row.shortcut != NoShortcut)
            item->setShortcut(QKeySequence(row.shortcut));
    }
}

} // namespace tarivo
