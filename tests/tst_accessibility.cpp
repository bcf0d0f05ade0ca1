// What a screen reader hears: every field, list and command names what it is,
// every result cell reads what it is with its figure, decorations stay out of
// a review of the window, a completed calculation is announced, the bill
// takes the keyboard and its print picture is a command the keyboard and the
// reader can press.

#include "billwindow.h"
#include "screenreadersupport.h"
#include "usernotifier.h"
#include "digitcountdialog.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace tarivo;
using namespace tarivo::testing;

namespace {

// Asks a widget's accessible interface for one of its texts, as a screen reader would. A widget
// with no interface stops the whole run through qFatal rather than failing one row, because the
// text call below would otherwise go through a null pointer.
QString spoken(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return accessible->text(what);
}

// Finds a descendant at any depth by object name, since findChild searches recursively by default.
// A missing name stops the run through qFatal, so a renamed control is reported by its name
// instead of crashing later on a null pointer.
QWidget *child(QWidget *parent, const QString &name)
{
    auto *widget = parent->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

// The figures of one complete calculation, as the main window holds them.
QHash<QString, QString> calculatedCells()
{
    // Keys are main-window object names. The bill windows below read their figures from this map
    // through a lambda, and QHash::value gives an empty string for any name not listed here.
    return {
        {"Combo1", "01"}, {"Combo2", "jan"}, {"Combo3", "31"}, {"Combo4", "jan"},
        {"Label32", "2008"}, {"Label33", "2008"}, {"Label22", "31"},
        {"txtVT1", "0"}, {"txtVT2", "1500"}, {"txtMT1", "0"}, {"txtMT2", "500"},
        {"Label30", "1500"}, {"Label31", "500"},
        {"Label4", "527"}, {"Label5", "3,679"}, {"Label6", "1.938,83"},
        {"Label7", "175"}, {"Label8", "0,920"}, {"Label9", "161,00"},
        {"Label10", "791"}, {"Label11", "5,518"}, {"Label12", "4.364,74"},
        {"Label13", "264"}, {"Label14", "1,380"}, {"Label15", "364,32"},
        {"Label16", "182"}, {"Label17", "11,037"}, {"Label18", "2.008,73"},
        {"Label19", "61"}, {"Label20", "2,759"}, {"Label21", "168,30"},
        {"Label36", "9.005,92"}, {"Label37", "148,40"}, {"Label24", "95,83"},
        {"Label26", "9.250,15"}, {"Label27", "1.665,03"}, {"Label28", "10.915,18"},
    };
}

// Builds the day entries of a drop-down. arg with field width 2 and fill '0' turns 1 into "01" and
// leaves 31 as "31", so numbered(31) runs from "01" to "31".
QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << u"%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// Month entries in list order. Index 4 is "maj", the entry openedDropDownListFollowsTheKeys starts
// from.
const QStringList months{"jan", "feb", "mar", "apr", "maj", "jun", "jul", "avg", "sep", "okt", "nov", "dec"};

} // namespace

// Each slot checks one promise made to a screen reader. Tests of the main window work through
// m_main, which QtTest has rebuilt before every test and data row. The bill, digit-count and
// announcement tests build their own widgets and do not touch m_main.
class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowControlIsNamed_data();
    void mainWindowControlIsNamed();
    void mainWindowCellReadsCaptionAndFigure_data();
    void mainWindowCellReadsCaptionAndFigure();
    void reviewOfTheMainWindowSkipsDecorations_data();
    void reviewOfTheMainWindowSkipsDecorations();
    void fieldTextIsOneRun_data();
    void fieldTextIsOneRun();
    void completedCalculationIsAnnounced_data();
    void completedCalculationIsAnnounced();
    void announcementIsANotificationThatAppears();
    void dropDownListsItsEntries_data();
    void dropDownListsItsEntries();
    void openedDropDownListFollowsTheKeys();
    void everyFieldListAndCommandOfTheMainWindowIsNamed();
    void warningSignPressOpensTheRules();

    void billCellReadsCaptionAndFigure_data();
    void billCellReadsCaptionAndFigure();
    void billIsAWindowWithItsTitleInWords();
    void billTakesTheKeyboardAndGivesItBack();
    void printPictureIsAButton();
    void printPictureIsReachedAndPressedByKeys_data();
    void printPictureIsReachedAndPressedByKeys();

    void digitCountDialogIsNamed_data();
    void digitCountDialogIsNamed();
    void emptyDigitCountIsNotItsNameAgain();

protected:
    // Counts Show events into m_shows. Only the announcement widget is ever made a watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The main window under test, made fresh in init and dropped in cleanup.
    std::unique_ptr<WindowFixture> m_main;
    // Show events counted by eventFilter since the announcement test last set it to zero.
    int m_shows = 0;
};

void TstAccessibility::init()
{
    // A fresh window for every test and data row, so a figure typed or calculated in one row never
    // shows in the next. mainWindowCellReadsCaptionAndFigure relies on its cells starting empty.
    m_main = std::make_unique<WindowFixture>();
}

void TstAccessibility::cleanup()
{
    m_main.reset();
}

void TstAccessibility::mainWindowControlIsNamed_data()
{
    // Each row pairs an object name with the exact name and description a reader must hear. The
    // description adds the range or the meaning that the short name leaves out, as in the day
    // rows, which run from 01 to 31.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("old VT") << "txtVT1" << "Staro stanje VT"
                        << "Staro stanje brojila, Veća Tarifa";
    QTest::newRow("old MT") << "txtMT1" << "Staro stanje MT"
                        << "Staro stanje brojila, Manja Tarifa";
    QTest::newRow("old day") << "Combo1" << "Dan starog očitavanja"
                        << "Dan starog očitavanja, od 01 do 31";
    QTest::newRow("old month") << "Combo2" << "Mesec starog očitavanja"
                        << "Mesec starog očitavanja, od jan do dec";
    QTest::newRow("old year") << "Text1" << "Godina starog očitavanja"
                        << "Godina starog očitavanja";
    QTest::newRow("new VT") << "txtVT2" << "Novo stanje VT"
                        << "Novo stanje brojila, Veća Tarifa";
    QTest::newRow("new MT") << "txtMT2" << "Novo stanje MT"
                        << "Novo stanje brojila, Manja Tarifa";
    QTest::newRow("new day") << "Combo3" << "Dan novog očitavanja"
                        << "Dan novog očitavanja, od 01 do 31";
    QTest::newRow("new month") << "Combo4" << "Mesec novog očitavanja"
                        << "Mesec novog očitavanja, od jan do dec";
    QTest::newRow("new year") << "Text2" << "Godina novog očitavanja"
                        << "Godina novog očitavanja";
    QTest::newRow("connection type") << "Combo5" << "Tip brojila"
                        << "Monofazno ili trofazno";
    QTest::newRow("limiter") << "Combo6" << "Amperaža limitatora"
                        << "Jačina limitatora u amperima, ili bez limitatora";
    QTest::newRow("calculate") << "Command1" << "Obračunaj"
                        << "Izračunava račun iz unetih podataka";
    QTest::newRow("print") << "Command3" << "Štampaj"
                        << "Otvara račun za štampu";
    QTest::newRow("exit") << "Command2" << "Izlaz"
                        << "Završava program";
    QTest::newRow("billing-power hotspot") << "Label35" << "Obračunska snaga, objašnjenje"
                        << "Otvara objašnjenje obračunske snage (taster F1)";
}

void TstAccessibility::mainWindowControlIsNamed()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // m_main->control looks the control up by the object name given in the row.
    QWidget *widget = m_main->control(control);
    QCOMPARE(spoken(widget, QAccessible::Name), name);
    QCOMPARE(spoken(widget, QAccessible::Description), description);
    // Inside a drop-down the reader may land on its text part: same words.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // lineEdit() is null for a drop-down that is not editable, so every drop-down in these
        // rows must be editable for these checks to run.
        QCOMPARE(spoken(combo->lineEdit(), QAccessible::Name), name);
        QCOMPARE(spoken(combo->lineEdit(), QAccessible::Description), spoken(widget, QAccessible::Description));
    }
}

void TstAccessibility::mainWindowCellReadsCaptionAndFigure_data()
{
    // The test sets the figure itself, with no calculation, so the figures need not match the
    // worked example. Where there is a unit, it follows the figure in the name, or, as in the
    // billing-power row, it is part of the figure.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("name");

    QTest::newRow("green VT kWh") << "Label4" << "210" << "Zelena zona, Veća Tarifa, kWh: 210";
    QTest::newRow("green MT price") << "Label8" << "0,920" << "Zelena zona, Manja Tarifa, din / kWh: 0,920";
    QTest::newRow("blue VT amount") << "Label12" << "4.364,74" << "Plava zona, Veća Tarifa, Ukupno din: 4.364,74";
    QTest::newRow("red MT amount") << "Label21" << "168,30" << "Crvena zona, Manja Tarifa, Ukupno din: 168,30";
    QTest::newRow("energy charge") << "Label36" << "9.005,92" << "Utrošena električna energija: 9.005,92 din";
    QTest::newRow("metering-point fee") << "Label24" << "95,83" << "Naknada za merno mesto: 95,83 din";
    QTest::newRow("billing-power charge") << "Label37" << "148,40" << "Obračunska snaga brojila: 148,40 din";
    QTest::newRow("total without VAT") << "Label26" << "9.250,15" << "Ukupno zaduženje bez PDV-a: 9.250,15 din";
    QTest::newRow("VAT") << "Label27" << "1.665,03" << "PDV 18 %: 1.665,03 din";
    QTest::newRow("total with VAT") << "Label28" << "15.261,39" << "Ukupno zaduženje sa PDV-om: 15.261,39 din";
    QTest::newRow("billing power") << "Label2(7)" << "5,75 kW" << "Obračunska snaga: 5,75 kW";
    QTest::newRow("day count") << "Label22" << "31" << "Broj dana za koji se vrši obračunavanje: 31";
}

// The name carries the caption, which is elsewhere on screen, with the
// figure as it stands; the cell offers no text of its own, so a review of
// the screen reads the name too. Empty, the cell reads its caption alone.
void TstAccessibility::mainWindowCellReadsCaptionAndFigure()
{
    QFETCH(QString, cell);
    QFETCH(QString, figure);
    QFETCH(QString, name);

    QWidget *widget = m_main->control(cell);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // Before any figure is set, the expected name is the caption alone, taken as the text before
    // the first ": ". For the VAT row that gives "PDV 18 %".
    QCOMPARE(accessible->text(QAccessible::Name), name.section(u": "_s, 0, 0));
    QVERIFY(!accessible->textInterface());

    // Writing the figure has to change the name at once, without a recalculation in between.
    m_main->window->setFieldText(cell, figure);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The label itself shows only the bare figure. Caption and unit reach the reader only through
    // the accessible name.
    QCOMPARE(qobject_cast<QLabel *>(widget)->text(), figure);
}

void TstAccessibility::reviewOfTheMainWindowSkipsDecorations_data()
{
    // heard says whether the control has to be one of the direct accessible children of the
    // window's surface.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("heard");

    QTest::newRow("frame line") << "Line1" << false;
    QTest::newRow("result frame line") << "Line5(3)" << false;
    QTest::newRow("column heading") << "Label1(6)" << false;
    QTest::newRow("row heading") << "Label3(0)" << false;
    QTest::newRow("total caption") << "Label25(2)" << false;
    QTest::newRow("day-count caption") << "Label23" << false;
    QTest::newRow("reading caption") << "Label2(0)" << true;
    QTest::newRow("limiter caption") << "Label2(5)" << false;
    QTest::newRow("meter-type caption") << "Label2(4)" << true;
    QTest::newRow("total") << "Label28" << true;
    QTest::newRow("field") << "txtVT1" << true;
    QTest::newRow("command") << "Command1" << true;
}

void TstAccessibility::reviewOfTheMainWindowSkipsDecorations()
{
    QFETCH(QString, control);
    QFETCH(bool, heard);

    // The worked example is calculated first, and each control has to be visible. A control
    // missing from the review is then missing because it was left out, not because it was hidden.
    m_main->calculateWorkedExample();
    QWidget *widget = m_main->control(control);
    QVERIFY(widget->isVisible());
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(m_main->window->surface());
    bool found = false;
    // Walks the surface's accessible children and checks that the tree agrees both ways: each
    // child names the surface as its parent and is found at its own index.
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface *child = surface->child(i);
        QCOMPARE(child->parent()->object(), m_main->window->surface());
        QCOMPARE(surface->indexOfChild(child), i);
        found = found || child->object() == widget;
    }
    QCOMPARE(found, heard);
    // indexOfChild has to agree with the walk: non-negative for a heard control, negative for a
    // control left out.
    QCOMPARE(surface->indexOfChild(QAccessible::queryAccessibleInterface(widget)) >= 0, heard);
}

void TstAccessibility::fieldTextIsOneRun_data()
{
    // The empty row checks that an empty field still answers with one run, from 0 to 0.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("reading") << "txtVT1" << "400";
    QTest::newRow("year") << "Text1" << "2008";
    QTest::newRow("one digit") << "txtMT2" << "7";
    QTest::newRow("empty") << "txtMT1" << "";
    QTest::newRow("drop-down") << "Combo2" << "jan";
}

// Asked for the run at any offset, a field answers with its whole text: a
// run ending at the offset made Orca read "400" as "40".
void TstAccessibility::fieldTextIsOneRun()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    QWidget *widget = m_main->control(field);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        widget = combo->lineEdit();
    // The drop-down row writes its text part directly. Every control in these rows has to be a
    // line edit or hold one, or the cast gives null.
    qobject_cast<QLineEdit *>(widget)->setText(text);
    QAccessibleTextInterface *runs = QAccessible::queryAccessibleInterface(widget)->textInterface();
    QVERIFY(runs);
    QCOMPARE(runs->text(0, runs->characterCount()), text);
    // Every offset is asked, and max(1, size) makes an empty text still ask offset 0 once. For
    // "400", offsets 0, 1 and 2 each have to give start 0, end 3 and no attributes.
    for (int offset = 0; offset < std::max<int>(1, text.size()); ++offset) {
        int start = -1;
        int end = -1;
        QVERIFY(runs->attributes(offset, &start, &end).isEmpty());
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
}

void TstAccessibility::completedCalculationIsAnnounced_data()
{
    // The expected sentence keeps %1 until the test can read the window's total. The
    // rollover-dialog and failed-check rows expect no announcement at all.
    QTest::addColumn<QString>("newVT");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("completed") << "1500" << QStringList{u"Obračun je završen. Ukupno zaduženje sa PDV-om: %1 din."_s};
    QTest::newRow("rollover dialog") << "-5" << QStringList{};
    QTest::newRow("stopped at a check") << "abc" << QStringList{};
}

// Once, with the total as the window shows it; a run that stops speaks
// through its warning or dialog instead.
void TstAccessibility::completedCalculationIsAnnounced()
{
    QFETCH(QString, newVT);
    QFETCH(QStringList, announced);

    // The worked example is filled and then only the new VT reading changes, so each row differs
    // from a completed bill in that one field.
    m_main->fill(workedExampleInput());
    m_main->type(u"txtVT2"_s, newVT);
    m_main->calculate();
    // %1 is filled from Label28 as it reads after this run, so the announced total has to be in
    // the window's own format.
    for (QString &sentence : announced)
        sentence = sentence.arg(m_main->text(u"Label28"_s));
    QCOMPARE(m_main->notifier.announcements, announced);
    // An empty total would still match a sentence built from it, so a completed row also requires
    // Label28 to hold text.
    if (!announced.isEmpty())
        QVERIFY(!m_main->text(u"Label28"_s).isEmpty());
}

// On the desktop the sentence is the name of a notification that appears
// anew for each sentence: Orca speaks such an object when it starts to
// show. Nothing shows on screen.
void TstAccessibility::announcementIsANotificationThatAppears()
{
    // A bare window, shown and exposed, gives the notifier a parent and a picture to compare
    // against once both sentences have been announced.
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.grab().toImage();
    DesktopNotifier notifier(&window);

    int appearances = 0;
    // Two sentences in turn. Each time the announcement widget has to carry the sentence as its
    // name, have the Notification role, and be visible both on the widget and in the accessibility
    // state.
    for (const QString &sentence : {u"Prvo."_s, u"Drugo."_s}) {
        notifier.announce(sentence);
        auto *notice = window.findChild<QWidget *>(u"announcement"_s);
        QVERIFY(notice);
        // The widget exists only after the first announce, so the filter is installed then.
        // m_shows is set to zero to drop earlier counts, so only a Show caused by the second
        // sentence is counted.
        if (appearances == 0) {
            notice->installEventFilter(this);
            m_shows = 0;
        }
        ++appearances;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), sentence);
        QVERIFY(notice->isVisible());
        QVERIFY(!accessible->state().invisible);
    }
    QCOMPARE(m_shows, 1); // the second sentence showed it anew
    // There is only one announcement child, so the second sentence reused the first widget instead
    // of adding another.
    QCOMPARE(window.findChildren<QWidget *>(u"announcement"_s).size(), 1);
    // The grab has to match the earlier one pixel for pixel.
    QCOMPARE(window.grab().toImage(), before);
}

bool TstAccessibility::eventFilter(QObject *watched, QEvent *event)
{
    // Counts Show events only and returns the base class result, so the watched widget still
    // receives every event.
    if (event->type() == QEvent::Show)
        ++m_shows;
    return QObject::eventFilter(watched, event);
}

void TstAccessibility::dropDownListsItsEntries_data()
{
    // current is the row expected to be selected: 0 for most lists and 9 for the limiter, the last
    // of its ten entries. The limiter entries keep their leading blanks because names are compared
    // exactly.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");

    QTest::newRow("old day") << "Combo1" << numbered(31) << 0;
    QTest::newRow("old month") << "Combo2" << months << 0;
    QTest::newRow("new day") << "Combo3" << numbered(31) << 0;
    QTest::newRow("new month") << "Combo4" << months << 0;
    QTest::newRow("connection type") << "Combo5" << QStringList{"monofazno", "trofazno"} << 0;
    QTest::newRow("limiter") << "Combo6"
                             << QStringList{"      6  A", "    10  A", "    16  A", "    20  A", "    25  A",
                                            "    32  A", "    40  A", "    50  A", "    63  A", "bez limitatora"}
                             << 9;
}

// A reader hears every entry of a list nobody has opened, without the list
// window being made for it.
void TstAccessibility::dropDownListsItsEntries()
{
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    QFETCH(int, current);

    auto *combo = qobject_cast<QComboBox *>(m_main->control(control));
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(combo);
    QCOMPARE(dropDown->role(), QAccessible::ComboBox);
    // Exactly two accessible children: the list at index 0 and the text part at index 1.
    QCOMPARE(dropDown->childCount(), 2);
    QAccessibleInterface *list = dropDown->child(0);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->parent(), dropDown);
    QCOMPARE(dropDown->indexOfChild(list), 0);
    QCOMPARE(dropDown->child(1)->object(), combo->lineEdit());

    QStringList names;
    // Each item has to name the list as its parent, be found at its own index, be selectable, and
    // be selected only at row current.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), i);
        QVERIFY(item->state().selectable);
        QCOMPARE(bool(item->state().selected), i == current);
        names << item->text(QAccessible::Name);
    }
    QCOMPARE(names, items);
    // The drop-down's value is the text of the selected entry, for example "jan" for the month
    // lists.
    QCOMPARE(dropDown->text(QAccessible::Value), items.at(current));
    QVERIFY(!combo->findChild<QAbstractItemView *>());
}

// Opened from the keyboard, the list the drop-down shows the reader is the
// one on screen, whose items follow the arrow keys: the entry under the
// cursor has the focus and is the chosen one. Closed, it follows the field.
void TstAccessibility::openedDropDownListFollowsTheKeys()
{
    auto *combo = qobject_cast<QComboBox *>(m_main->control(u"Combo2"_s));
    // Index 4 is "maj" in months.
    combo->setCurrentIndex(4);
    // The window is made active and the drop-down given focus, so the key clicks below act as
    // typed keys and the focused state can show up on items.
    QApplication::setActiveWindow(combo->window());
    combo->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(combo);
    // Turns an item into the words a reader hears: its name, then " focused" and " selected" when
    // those states are set, so one comparison checks all three.
    const auto heardItem = [dropDown](int row) {
        QAccessibleInterface *item = dropDown->child(0)->child(row);
        return item->text(QAccessible::Name) + (item->state().focused ? u" focused"_s : u""_s)
             + (item->state().selected ? u" selected"_s : u""_s);
    };

    // Alt+Down opens the popup. It may show only after the event loop runs, so the check waits
    // with QTRY_VERIFY.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    // While open, child 0 is the view on screen itself, and it holds all twelve months.
    QCOMPARE(dropDown->child(0)->object(), combo->view());
    QCOMPARE(dropDown->child(0)->childCount(), 12);
    QCOMPARE(heardItem(4), u"maj focused selected"_s);
    QCOMPARE(heardItem(5), u"jun"_s);

    // One Down inside the open list moves focus and selection together from row 4 to row 5.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QCOMPARE(heardItem(4), u"maj"_s);
    QCOMPARE(heardItem(5), u"jun focused selected"_s);

    // Closed again, the list keeps up with the entry chosen in the field.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    // Escape did not take "jun". Two Down keys from "maj" at index 4 reach "jul" at index 6, and
    // from "jun" they would have reached "avg".
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QCOMPARE(combo->currentText(), u"jul"_s);
    // While closed, items still report which one is selected but report no focus.
    QCOMPARE(heardItem(5), u"jun"_s);
    QCOMPARE(heardItem(6), u"jul selected"_s);
}

// A control added to the window later must not be silent either.
void TstAccessibility::everyFieldListAndCommandOfTheMainWindowIsNamed()
{
    int checked = 0;
    // Only the surface's direct children are walked, so the text part inside a drop-down is not
    // counted a second time. Controls not visible to the window are skipped.
    for (QWidget *widget : m_main->window->surface()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(m_main->window.get()))
            continue;
        // Fields, drop-downs and every kind of button are counted. Labels are not, even the
        // warning sign that presents the Button role.
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractButton *>(widget)) {
            QVERIFY2(!spoken(widget, QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
            ++checked;
        }
    }
    QCOMPARE(checked, 15); // 12 fields and lists, 3 commands
}

// The warning sign answers the pointer alone on screen; assistive technology
// presses it, and learns the key that does the same.
void TstAccessibility::warningSignPressOpensTheRules()
{
    // Label35 is a label on screen, yet it has to present the Button role.
    QWidget *sign = m_main->control(u"Label35"_s);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(sign);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(spoken(sign, QAccessible::Description).contains(u"F1"_s));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action's only key binding has to be F1, the same key that its description names.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{u"F1"_s});

    // The current focus holder is saved before the press, so the test can show that the press
    // leaves the focus where it was.
    QWidget *focused = QApplication::focusWidget();
    // Pressing through the accessible action has to open Form8 and none of the other side windows.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_main->sideWindowVisible(u"Form8"_s));
    for (const QString &other : {u"Form1"_s, u"Form2"_s, u"Form6"_s, u"Form7"_s})
        QVERIFY2(!m_main->sideWindowVisible(other), qPrintable(other));
    // Pressed from afar: the sign takes no focus and keeps out of the Tab chain.
    QCOMPARE(sign->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), focused);
    // The press gives no beep.
    QCOMPARE(m_main->notifier.beeps, 0);
    // The rules then take the keyboard, so that the reader follows them.
    QTRY_COMPARE(QApplication::activeWindow(), m_main->window->sideWindow(u"Form8"_s));
}

void TstAccessibility::billCellReadsCaptionAndFigure_data()
{
    // Each expected name joins a bill caption to a figure taken from calculatedCells. Total
    // consumption 2000 equals the 1500 of Label30 plus the 500 of Label31, and the total with VAT
    // carries the 10.915,18 of Label28.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");

    QTest::newRow("old day") << "Label4" << "Prethodno stanje čitano dana, dan: 01";
    QTest::newRow("new month") << "Label7" << "Novo stanje čitano dana, mesec: jan";
    QTest::newRow("old year") << "Label8" << "Prethodno stanje čitano dana, godina: 2008";
    QTest::newRow("day count") << "Label10" << "Broj dana između starog i novog stanja: 31";
    QTest::newRow("old VT") << "Label11" << "Stanje brojila, Prethodno VT: 0";
    QTest::newRow("new MT") << "Label14" << "Stanje brojila, Novo MT: 500";
    QTest::newRow("VT total") << "Label16" << "Ukupno VT: 1500 kWh";
    QTest::newRow("green VT kWh") << "Label20" << "Zelena zona, Veća Tarifa, Potrošnja kWh: 527";
    QTest::newRow("red MT kWh") << "Label25(0)" << "Crvena zona, Manja Tarifa, Potrošnja kWh: 61";
    QTest::newRow("blue MT price") << "Label29(1)" << "Plava zona, Manja Tarifa, Cena din / kWh: 1,380";
    QTest::newRow("red VT amount") << "Label36" << "Crvena zona, Veća Tarifa, Iznos din: 2.008,73";
    QTest::newRow("total consumption") << "Label41" << "Ukupna potrošnja: 2000 kWh";
    QTest::newRow("energy in the grid") << "Label42(0)" << "Ukupan iznos za energiju: 9.005,92 din";
    QTest::newRow("energy charge") << "Label42(1)" << "Utrošena električna energija: 9.005,92 din";
    QTest::newRow("fee") << "Label43" << "Naknada za merno mesto: 95,83 din";
    QTest::newRow("billing power") << "Label42(2)" << "Obračunska snaga brojila: 148,40 din";
    QTest::newRow("VAT base") << "Label44" << "Osnovica za PDV: 9.250,15 din";
    QTest::newRow("VAT") << "Label45" << "PDV 18 %: 1.665,03 din";
    QTest::newRow("total with VAT") << "Label46"
                                    << "Zaduženje za obračun, ukupno zaduženje sa PDV-om: 10.915,18 din";
}

void TstAccessibility::billCellReadsCaptionAndFigure()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);

    const auto cells = calculatedCells();
    // The lambda holds cells by reference. Because cells and printer are declared before the bill,
    // they are destroyed after it at the end of the scope, so the lookup never outlives its map.
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);
    // child searches the whole bill, so the cell may sit inside a frame and still be found.
    QCOMPARE(spoken(child(&bill, cell), QAccessible::Name), name);
}

// A window named in words, not the spaced-out title; the frame, headings and
// units whose words the figures carry stay out of a review of it.
void TstAccessibility::billIsAWindowWithItsTitleInWords()
{
    const auto cells = calculatedCells();
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);

    // Only the window's direct accessible children are collected, by object name, so the hidden
    // and shown lists below are checked at the top level of the bill.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&bill);
    QCOMPARE(window->role(), QAccessible::Window);
    // The window's name is the short title in words, while Label1 carries the full heading.
    QCOMPARE(window->text(QAccessible::Name), u"Račun"_s);
    QCOMPARE(spoken(child(&bill, u"Label1"_s), QAccessible::Name), u"Račun za utrošak električne energije"_s);
    QStringList heard;
    for (int i = 0; i < window->childCount(); ++i)
        heard << window->child(i)->object()->objectName();
    for (const QString &hidden : {u"Line1"_s, u"Line16"_s, u"Label19(8)"_s, u"Label19(13)"_s, u"Label38"_s, u"Label2"_s})
        QVERIFY2(!heard.contains(hidden), qPrintable(hidden));
    for (const QString &shown : {u"Label1"_s, u"Label46"_s, u"Label19(14)"_s, u"Picture1"_s})
        QVERIFY2(heard.contains(shown), qPrintable(shown));
}

// Opened, the bill is the active window, as a new window is; closed, it
// gives the keyboard back to the main window's field that had it.
void TstAccessibility::billTakesTheKeyboardAndGivesItBack()
{
    m_main->calculateWorkedExample();
    // Text2 gets the focus with the Tab reason before Ctrl+P, so the return of the focus can be
    // checked against a known field.
    QApplication::setActiveWindow(m_main->window.get());
    m_main->control(u"Text2"_s)->setFocus(Qt::TabFocusReason);
    // Ctrl+P sent to the main window has to open Form6.
    QTest::keyClick(m_main->window.get(), Qt::Key_P, Qt::ControlModifier);
    QWidget *bill = m_main->window->sideWindow(u"Form6"_s);
    QVERIFY(bill);
    // Activation can come only after the event loop runs, so the check waits with QTRY_COMPARE.
    QTRY_COMPARE(QApplication::activeWindow(), bill);

    // Closing the bill has to give back both things: first activation to the main window, then the
    // focus to Text2 inside it.
    bill->close();
    QTRY_COMPARE(QApplication::activeWindow(), m_main->window.get());
    QCOMPARE(QApplication::focusWidget(), m_main->control(u"Text2"_s));
}

// A button named in words whose press action prints; Tab reaches it, a
// click does not take the focus.
void TstAccessibility::printPictureIsAButton()
{
    const auto cells = calculatedCells();
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);
    QWidget *picture = child(&bill, u"Picture1"_s);

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"Štampaj račun"_s);
    QCOMPARE(button->text(QAccessible::Description), u"Otvara izbor štampača i štampa račun"_s);
    QCOMPARE(picture->focusPolicy(), Qt::TabFocus);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // One press gives one print request, and the picture is hidden afterwards.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(printer.requests, 1);
    QVERIFY(picture->isHidden());
}

void TstAccessibility::printPictureIsReachedAndPressedByKeys_data()
{
    // The keys are stored as int, a type QTest columns accept, and cast back to Qt::Key when
    // pressed.
    QTest::addColumn<int>("key");

    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// Once it appears, Tab reaches it and it wears its focus mark; the key
// prints, as a click does. Without the keyboard focus, no mark.
void TstAccessibility::printPictureIsReachedAndPressedByKeys()
{
    QFETCH(int, key);

    const auto cells = calculatedCells();
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);
    // The bill is shown and exposed because focus, Tab and grab all need a window on screen.
    bill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bill));
    QWidget *picture = child(&bill, u"Picture1"_s);
    QTRY_VERIFY(picture->isVisible());
    // A grab taken before any focus is the unmarked look, which the focused look has to differ
    // from.
    const QImage unmarked = picture->grab().toImage();

    QApplication::setActiveWindow(&bill);
    // A single Tab from the bill has to be enough to reach the picture.
    QTest::keyClick(&bill, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QVERIFY(picture->grab().toImage() != unmarked);
    // Focus alone prints nothing; the request comes only from the key pressed below.
    QCOMPARE(printer.requests, 0);

    QTest::keyClick(picture, Qt::Key(key));
    QCOMPARE(printer.requests, 1);
    QVERIFY(picture->isHidden());
}

void TstAccessibility::digitCountDialogIsNamed_data()
{
    // vt chooses the register the dialog asks about. The two rows differ only in VT or MT in their
    // expected texts.
    QTest::addColumn<bool>("vt");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("explanation");

    QTest::newRow("Form4") << true << "Broj cifara brojila VT"
                           << "Novo stanje za VT je manje od starog! Ukoliko je brojilo okrenulo krug (vratilo se "
                              "ponovo na nulu) uneti broj cifara vašeg brojila. U broj cifara ne spada decimala "
                              "(cifra iza zareza)!";
    QTest::newRow("Form5") << false << "Broj cifara brojila MT"
                           << "Novo stanje za MT je manje od starog! Ukoliko je brojilo okrenulo krug (vratilo se "
                              "ponovo na nulu) uneti broj cifara vašeg brojila. U broj cifara ne spada decimala "
                              "(cifra iza zareza)!";
}

void TstAccessibility::digitCountDialogIsNamed()
{
    QFETCH(bool, vt);
    QFETCH(QString, listName);
    QFETCH(QString, explanation);

    RecordingNotifier notifier;
    DigitCountDialog dialog(vt ? MeterRegister::VT : MeterRegister::MT, NumberLocale::serbianLatin(), notifier);
    // The digit-count drop-down is named after its register, and its description only has to be
    // non-empty.
    QCOMPARE(spoken(dialog.digitCountField(), QAccessible::Name), listName);
    QVERIFY(!spoken(dialog.digitCountField(), QAccessible::Description).isEmpty());
    QCOMPARE(spoken(child(&dialog, u"Command1"_s), QAccessible::Name), u"U redu"_s);
    QCOMPARE(spoken(child(&dialog, u"Command2"_s), QAccessible::Name), u"Izlaz"_s);
    QVERIFY(!spoken(child(&dialog, u"Command1"_s), QAccessible::Description).isEmpty());
    QCOMPARE(spoken(child(&dialog, u"Label2"_s), QAccessible::Name), u"Proveriti unos podataka"_s);
    // A dialog that says why it asks, as a message box says its text.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), u"Razlika u stanju negativna"_s);
    QCOMPARE(window->text(QAccessible::Description), explanation);
}

// Orca reads a drop-down's value from its text part, and an empty text part
// by its name: the list's name must not come twice.
void TstAccessibility::emptyDigitCountIsNotItsNameAgain()
{
    RecordingNotifier notifier;
    DigitCountDialog dialog(MeterRegister::VT, NumberLocale::serbianLatin(), notifier);
    // The text part of the digit-count drop-down, from which a reader takes its value.
    QLineEdit *edit = dialog.digitCountField()->lineEdit();
    // The name is empty while nothing is typed. After "5" it takes the list's name, the same words
    // as the drop-down's own name.
    QVERIFY(spoken(edit, QAccessible::Name).isEmpty());
    QTest::keyClicks(edit, u"5"_s);
    QCOMPARE(spoken(edit, QAccessible::Name), u"Broj cifara brojila VT"_s);
    QCOMPARE(spoken(dialog.digitCountField(), QAccessible::Name), u"Broj cifara brojila VT"_s);
}

// QTEST_MAIN provides main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
