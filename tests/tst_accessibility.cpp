// What a screen reader hears: every field, list and command names what it is,
// and every result cell reads its figure first and then says what the figure
// is. A name put on a value cell would hide the figure, so value cells must
// carry none.

#include "billwindow.h"
#include "digitcountdialog.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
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

QString spoken(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return accessible->text(what);
}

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

QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << u"%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

const QStringList months{"jan", "feb", "mar", "apr", "maj", "jun", "jul", "avg", "sep", "okt", "nov", "dec"};

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowControlIsNamed_data();
    void mainWindowControlIsNamed();
    void mainWindowCellReadsItsFigureFirst_data();
    void mainWindowCellReadsItsFigureFirst();
    void dropDownListsItsEntries_data();
    void dropDownListsItsEntries();
    void openedDropDownListFollowsTheKeys();
    void everyFieldListAndCommandOfTheMainWindowIsNamed();
    void noCaptionOrCellOfTheMainWindowHidesItsText();
    void warningSignPressOpensTheRules();

    void billCellReadsItsFigureFirst_data();
    void billCellReadsItsFigureFirst();
    void billTitleAndPrintCommandAreWords();

    void digitCountDialogIsNamed_data();
    void digitCountDialogIsNamed();

private:
    std::unique_ptr<WindowFixture> m_main;
};

void TstAccessibility::init()
{
    m_main = std::make_unique<WindowFixture>();
}

void TstAccessibility::cleanup()
{
    m_main.reset();
}

void TstAccessibility::mainWindowControlIsNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("old VT") << "txtVT1" << "Staro stanje VT";
    QTest::newRow("old MT") << "txtMT1" << "Staro stanje MT";
    QTest::newRow("old day") << "Combo1" << "Dan starog očitavanja";
    QTest::newRow("old month") << "Combo2" << "Mesec starog očitavanja";
    QTest::newRow("old year") << "Text1" << "Godina starog očitavanja";
    QTest::newRow("new VT") << "txtVT2" << "Novo stanje VT";
    QTest::newRow("new MT") << "txtMT2" << "Novo stanje MT";
    QTest::newRow("new day") << "Combo3" << "Dan novog očitavanja";
    QTest::newRow("new month") << "Combo4" << "Mesec novog očitavanja";
    QTest::newRow("new year") << "Text2" << "Godina novog očitavanja";
    QTest::newRow("connection type") << "Combo5" << "Tip brojila";
    QTest::newRow("limiter") << "Combo6" << "Amperaža limitatora";
    QTest::newRow("calculate") << "Command1" << "Obračunaj";
    QTest::newRow("print") << "Command3" << "Štampaj";
    QTest::newRow("exit") << "Command2" << "Izlaz";
    QTest::newRow("billing-power hotspot") << "Label35" << "Obračunska snaga, objašnjenje";
}

void TstAccessibility::mainWindowControlIsNamed()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    QWidget *widget = m_main->control(control);
    QCOMPARE(spoken(widget, QAccessible::Name), name);
    QVERIFY(!spoken(widget, QAccessible::Description).isEmpty());
    // Inside a drop-down the reader may land on its text part: same words.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(spoken(combo->lineEdit(), QAccessible::Name), name);
        QCOMPARE(spoken(combo->lineEdit(), QAccessible::Description), spoken(widget, QAccessible::Description));
    }
}

void TstAccessibility::mainWindowCellReadsItsFigureFirst_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("description");

    QTest::newRow("green VT kWh") << "Label4" << "Zelena zona, Veća Tarifa, kWh";
    QTest::newRow("green MT price") << "Label8" << "Zelena zona, Manja Tarifa, din / kWh";
    QTest::newRow("blue VT amount") << "Label12" << "Plava zona, Veća Tarifa, Ukupno din";
    QTest::newRow("blue MT kWh") << "Label13" << "Plava zona, Manja Tarifa, kWh";
    QTest::newRow("red VT price") << "Label17" << "Crvena zona, Veća Tarifa, din / kWh";
    QTest::newRow("red MT amount") << "Label21" << "Crvena zona, Manja Tarifa, Ukupno din";
    QTest::newRow("energy charge") << "Label36" << "Utrošena električna energija, din";
    QTest::newRow("metering-point fee") << "Label24" << "Naknada za merno mesto, din";
    QTest::newRow("billing-power charge") << "Label37" << "Obračunska snaga brojila, din";
    QTest::newRow("total without VAT") << "Label26" << "Ukupno zaduženje bez PDV-a, din";
    QTest::newRow("VAT") << "Label27" << "PDV 18 %, din";
    QTest::newRow("total with VAT") << "Label28" << "Ukupno zaduženje sa PDV-om, din";
    QTest::newRow("billing power") << "Label2(7)" << "Obračunska snaga u kW";
    QTest::newRow("day count") << "Label22" << "Broj dana za koji se vrši obračunavanje";
}

void TstAccessibility::mainWindowCellReadsItsFigureFirst()
{
    QFETCH(QString, cell);
    QFETCH(QString, description);

    QWidget *widget = m_main->control(cell);
    QVERIFY(spoken(widget, QAccessible::Name).isEmpty());
    QCOMPARE(spoken(widget, QAccessible::Description), description);

    m_main->window->setFieldText(cell, u"10.915,18"_s);
    QCOMPARE(spoken(widget, QAccessible::Name), u"10.915,18"_s);
    QCOMPARE(spoken(widget, QAccessible::Description), description);
}

void TstAccessibility::dropDownListsItsEntries_data()
{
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
    QCOMPARE(dropDown->childCount(), 2);
    QAccessibleInterface *list = dropDown->child(0);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->parent(), dropDown);
    QCOMPARE(dropDown->indexOfChild(list), 0);
    QCOMPARE(dropDown->child(1)->object(), combo->lineEdit());

    QStringList names;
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
    QCOMPARE(dropDown->text(QAccessible::Value), items.at(current));
    QVERIFY(!combo->findChild<QAbstractItemView *>());
}

// Opened from the keyboard, the list the drop-down shows the reader is the
// one on screen, whose items follow the arrow keys: the entry under the
// cursor has the focus and is the chosen one. Closed, it follows the field.
void TstAccessibility::openedDropDownListFollowsTheKeys()
{
    auto *combo = qobject_cast<QComboBox *>(m_main->control(u"Combo2"_s));
    combo->setCurrentIndex(4);
    QApplication::setActiveWindow(combo->window());
    combo->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(combo);
    const auto heardItem = [dropDown](int row) {
        QAccessibleInterface *item = dropDown->child(0)->child(row);
        return item->text(QAccessible::Name) + (item->state().focused ? u" focused"_s : u""_s)
             + (item->state().selected ? u" selected"_s : u""_s);
    };

    QTest::keyClick(combo->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    QCOMPARE(dropDown->child(0)->object(), combo->view());
    QCOMPARE(dropDown->child(0)->childCount(), 12);
    QCOMPARE(heardItem(4), u"maj focused selected"_s);
    QCOMPARE(heardItem(5), u"jun"_s);

    QTest::keyClick(combo->view(), Qt::Key_Down);
    QCOMPARE(heardItem(4), u"maj"_s);
    QCOMPARE(heardItem(5), u"jun focused selected"_s);

    // Closed again, the list keeps up with the entry chosen in the field.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
    QCOMPARE(combo->currentText(), u"jul"_s);
    QCOMPARE(heardItem(5), u"jun"_s);
    QCOMPARE(heardItem(6), u"jul selected"_s);
}

// A control added to the window later must not be silent either.
void TstAccessibility::everyFieldListAndCommandOfTheMainWindowIsNamed()
{
    int checked = 0;
    for (QWidget *widget : m_main->window->surface()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(m_main->window.get()))
            continue;
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractButton *>(widget)) {
            QVERIFY2(!spoken(widget, QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
            ++checked;
        }
    }
    QCOMPARE(checked, 15); // 12 fields and lists, 3 commands
}

void TstAccessibility::noCaptionOrCellOfTheMainWindowHidesItsText()
{
    const auto cells = calculatedCells();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (qobject_cast<QLabel *>(m_main->control(it.key())))
            m_main->window->setFieldText(it.key(), it.value());
    }
    for (auto *label : m_main->window->surface()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(spoken(label, QAccessible::Name), label->text());
        // Every boxed cell is a figure, and says what it is.
        if (label->frameShape() == QFrame::Panel)
            QVERIFY2(!spoken(label, QAccessible::Description).isEmpty(), qPrintable(label->objectName()));
    }
}

// The warning sign answers the pointer alone on screen; assistive technology
// presses it, and learns the key that does the same.
void TstAccessibility::warningSignPressOpensTheRules()
{
    QWidget *sign = m_main->control(u"Label35"_s);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(sign);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(spoken(sign, QAccessible::Description).contains(u"F1"_s));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{u"F1"_s});

    QWidget *focused = QApplication::focusWidget();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_main->sideWindowVisible(u"Form8"_s));
    for (const QString &other : {u"Form1"_s, u"Form2"_s, u"Form6"_s, u"Form7"_s})
        QVERIFY2(!m_main->sideWindowVisible(other), qPrintable(other));
    // Pressed from afar: the sign takes no focus and keeps out of the Tab chain.
    QCOMPARE(sign->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(m_main->notifier.beeps, 0);
}

void TstAccessibility::billCellReadsItsFigureFirst_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("description");

    QTest::newRow("old day") << "Label4" << "Combo1" << "Prethodno stanje čitano dana, dan";
    QTest::newRow("new month") << "Label7" << "Combo4" << "Novo stanje čitano dana, mesec";
    QTest::newRow("old year") << "Label8" << "Label32" << "Prethodno stanje čitano dana, godina";
    QTest::newRow("day count") << "Label10" << "Label22" << "Broj dana između starog i novog stanja";
    QTest::newRow("old VT") << "Label11" << "txtVT1" << "Stanje brojila, Prethodno VT";
    QTest::newRow("new MT") << "Label14" << "txtMT2" << "Stanje brojila, Novo MT";
    QTest::newRow("VT total") << "Label16" << "Label30" << "Ukupno VT, kWh";
    QTest::newRow("green VT kWh") << "Label20" << "Label4" << "Zelena zona, Veća Tarifa, Potrošnja kWh";
    QTest::newRow("red MT kWh") << "Label25(0)" << "Label19" << "Crvena zona, Manja Tarifa, Potrošnja kWh";
    QTest::newRow("blue MT price") << "Label29(1)" << "Label14" << "Plava zona, Manja Tarifa, Cena din / kWh";
    QTest::newRow("red VT amount") << "Label36" << "Label18" << "Crvena zona, Veća Tarifa, Iznos din";
    QTest::newRow("energy in the grid") << "Label42(0)" << "Label36" << "Ukupan iznos za energiju, din";
    QTest::newRow("energy charge") << "Label42(1)" << "Label36" << "Utrošena električna energija, din";
    QTest::newRow("fee") << "Label43" << "Label24" << "Naknada za merno mesto, din";
    QTest::newRow("billing power") << "Label42(2)" << "Label37" << "Obračunska snaga, din";
    QTest::newRow("VAT base") << "Label44" << "Label26" << "Osnovica za PDV, din";
    QTest::newRow("VAT") << "Label45" << "Label27" << "PDV 18 %, din";
    QTest::newRow("total with VAT") << "Label46" << "Label28"
                                    << "Zaduženje za obračun, ukupno zaduženje sa PDV-om, din";
}

void TstAccessibility::billCellReadsItsFigureFirst()
{
    QFETCH(QString, cell);
    QFETCH(QString, source);
    QFETCH(QString, description);

    const auto cells = calculatedCells();
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);
    QWidget *widget = child(&bill, cell);
    QCOMPARE(spoken(widget, QAccessible::Name), cells.value(source));
    QCOMPARE(spoken(widget, QAccessible::Description), description);
}

void TstAccessibility::billTitleAndPrintCommandAreWords()
{
    const auto cells = calculatedCells();
    CancellingPrinter printer;
    BillWindow bill([&cells](const QString &name) { return cells.value(name); }, printer);

    QCOMPARE(spoken(&bill, QAccessible::Name), u"Račun"_s);
    QCOMPARE(spoken(child(&bill, u"Label1"_s), QAccessible::Name), u"Račun za utrošak električne energije"_s);
    QCOMPARE(spoken(child(&bill, u"Picture1"_s), QAccessible::Name), u"Štampaj račun"_s);
    QCOMPARE(spoken(child(&bill, u"Label41"_s), QAccessible::Name), u"2000"_s);
    // Apart from the spaced-out title, every caption and figure is read as shown.
    for (auto *label : bill.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->objectName() == u"Label1" || label->objectName() == u"Picture1")
            continue;
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(spoken(label, QAccessible::Name), label->text());
    }
}

void TstAccessibility::digitCountDialogIsNamed_data()
{
    QTest::addColumn<bool>("vt");
    QTest::addColumn<QString>("listName");

    QTest::newRow("Form4") << true << "Broj cifara brojila VT";
    QTest::newRow("Form5") << false << "Broj cifara brojila MT";
}

void TstAccessibility::digitCountDialogIsNamed()
{
    QFETCH(bool, vt);
    QFETCH(QString, listName);

    RecordingNotifier notifier;
    DigitCountDialog dialog(vt ? MeterRegister::VT : MeterRegister::MT, NumberLocale::serbianLatin(), notifier);
    QCOMPARE(spoken(dialog.digitCountField(), QAccessible::Name), listName);
    QCOMPARE(spoken(dialog.digitCountField()->lineEdit(), QAccessible::Name), listName);
    QVERIFY(!spoken(dialog.digitCountField(), QAccessible::Description).isEmpty());
    QCOMPARE(spoken(child(&dialog, u"Command1"_s), QAccessible::Name), u"U redu"_s);
    QCOMPARE(spoken(child(&dialog, u"Command2"_s), QAccessible::Name), u"Izlaz"_s);
    QVERIFY(!spoken(child(&dialog, u"Command1"_s), QAccessible::Description).isEmpty());
    QCOMPARE(spoken(child(&dialog, u"Label2"_s), QAccessible::Name), u"Proveriti unos podataka"_s);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
