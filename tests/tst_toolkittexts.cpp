// The toolkit's own texts in Serbian: the translation the build compiles in,
// what the user meets in the fields' menu and in the printer dialog, and the
// program starting in English when the translation is unusable.
#include "dropdown.h"
#include "printsetup.h"
#include "toolkittranslation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tarivo;

namespace {

// Every text a widget and its children show, hidden ones included: a part
// of the dialog the user unfolds later is made with the dialog.
QStringList shownTexts(QWidget &top, const QStringList &skipped)
{
    QStringList texts{top.windowTitle()};
    QList<QWidget *> widgets = top.findChildren<QWidget *>();
    widgets.prepend(&top);
    for (QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *list = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
    }
    texts.removeAll(QString());
    for (const QString &skip : skipped)
        texts.removeAll(skip);
    return texts;
}

QStringList menuTexts(QMenu &menu)
{
    QStringList texts;
    for (QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut's name
    return texts;
}

QByteArray builtTranslation()
{
    const QResource stored(toolkitTranslationResource());
    return QByteArray(reinterpret_cast<const char *>(stored.data()), stored.size());
}

// The printer dialog as the program sets it up, shown (never run) and
// printing into a PDF file, so that what it shows does not depend on the
// printers of the machine. False when it has no list of printers.
bool showPdfPrintDialog(QPrintDialog &dialog)
{
    setUpPrintDialog(dialog);
    dialog.show();
    auto *printers = dialog.findChild<QComboBox *>(u"printers"_s);
    if (!printers)
        return false;
    printers->setCurrentIndex(printers->count() - 1);
    return true;
}

} // namespace

class TestToolkitTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installToolkitTranslation(); }

    void builtTranslationSpeaksSerbian_data();
    void builtTranslationSpeaksSerbian();
    void unusableTranslationLeavesEnglish_data();
    void unusableTranslationLeavesEnglish();
    void fieldMenu_data();
    void fieldMenu();
    void printerDialogHasNoEnglish();
    void printerDialogButtons_data();
    void printerDialogButtons();
    void pageSizeNamesFit();
    void printerDialogAccessKeys_data();
    void printerDialogAccessKeys();
    void accessibleActions_data();
    void accessibleActions();
};

// Looked up the way the toolkit looks them up, through the installed
// translation; a build that lost or damaged it leaves these English.
void TestToolkitTexts::builtTranslationSpeaksSerbian_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("disambiguation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("message box button") << "QPlatformTheme"_ba << "OK"_ba << QByteArray() << u"U redu"_s;
    QTest::newRow("dialog button") << "QPlatformTheme"_ba << "Cancel"_ba << QByteArray() << u"Otkaži"_s;
    QTest::newRow("field menu") << "QLineEdit"_ba << "Cu&t"_ba << QByteArray() << u"Ise&ci"_s;
    QTest::newRow("printer") << "QPrintWidget"_ba << "Printer"_ba << QByteArray() << u"Štampač"_s;
    QTest::newRow("write error") << "QPrintDialog"_ba << "File %1 is not writable.\nPlease choose a different file name."_ba
                                 << QByteArray()
                                 << u"U datoteku %1 nije moguće upisivati.\nIzaberite drugo ime datoteke."_s;
    QTest::newRow("file chooser") << "QFileDialog"_ba << "File &name:"_ba << QByteArray() << u"&Ime datoteke:"_s;
    QTest::newRow("page order") << "QPrintDialog"_ba << "Left to Right, Top to Bottom"_ba << QByteArray()
                                << u"Sleva nadesno, odozgo nadole"_s;
    QTest::newRow("print settings") << "QPrintSettingsOutput"_ba << "Output Settings"_ba << QByteArray()
                                    << u"Podešavanja štampe"_s;
    // The file chooser puts the column's name after it.
    QTest::newRow("column menu") << "QFileDialog"_ba << "Show "_ba << QByteArray() << u"Prikaži kolonu "_s;
    QTest::newRow("scroll bar") << "QScrollBar"_ba << "Page left"_ba << QByteArray() << u"Stranica levo"_s;
    QTest::newRow("page size") << "QPageSize"_ba << "%1 x %2 in"_ba << QByteArray() << u"%1 x %2 inča"_s;
    QTest::newRow("disambiguated") << "QCupsJobWidget"_ba << "None"_ba << "CUPS Banner page"_ba << u"Bez naslovne"_s;
}

void TestToolkitTexts::builtTranslationSpeaksSerbian()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, disambiguation);
    QFETCH(QString, expected);

    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(),
                                         disambiguation.isNull() ? nullptr : disambiguation.constData()),
             expected);
}

void TestToolkitTexts::unusableTranslationLeavesEnglish_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray built = builtTranslation();
    QByteArray wrongMagic = built;
    if (!wrongMagic.isEmpty())
        wrongMagic[0] = char(wrongMagic[0] ^ 0xff);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a translation") << QByteArray(4096, 'x');
    QTest::newRow("wrong magic") << wrongMagic;
    QTest::newRow("cut short") << built.left(built.size() / 2);
    QTest::newRow("header only") << built.left(16);
}

void TestToolkitTexts::unusableTranslationLeavesEnglish()
{
    QFETCH(QByteArray, data);

    QTranslator translator;
    QVERIFY(!loadTranslation(translator, data));
    QVERIFY(translator.isEmpty());
    QVERIFY(!loadToolkitTranslation(translator, u":/translations/missing.qm"_s));
    QVERIFY(translator.isEmpty());
    // An empty translator answers nothing, so the toolkit keeps its English.
    QCOMPARE(translator.translate("QPlatformTheme", "OK"), QString());
}

// The menu the right mouse button opens over a text field and over the
// program's drop-downs.
void TestToolkitTexts::fieldMenu_data()
{
    QTest::addColumn<bool>("dropDown");
    QTest::newRow("text field") << false;
    QTest::newRow("drop-down") << true;
}

void TestToolkitTexts::fieldMenu()
{
    QFETCH(bool, dropDown);

    QLineEdit field;
    DropDown list;
    QLineEdit *edit = dropDown ? list.lineEdit() : &field;
    QVERIFY(edit);
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QCOMPARE(menuTexts(*menu), (QStringList{u"&Opozovi"_s, u"&Ponovi"_s, u"Ise&ci"_s, u"&Kopiraj"_s,
                                            u"&Nalepi"_s, u"Izbriši"_s, u"Izaberi sve"_s}));
}

// The printers' queue names are their own, hence the PDF file.
void TestToolkitTexts::printerDialogHasNoEnglish()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QVERIFY(showPdfPrintDialog(dialog));

    static const QRegularExpression english(
        uR"(\b(print|printer|name|properties|location|type|output|file|copies|collate|reverse|pages?|options|)"
        uR"(colou?r|mode|double|sided|cancel|set|all|odd|even|settings|range|selection|current|from|to|off|)"
        uR"(long|short|side|binding|grayscale|preview|local|write|ok)\b)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QStringList texts = shownTexts(dialog, QPrinterInfo::availablePrinterNames());
    QVERIFY(texts.size() > 30);
    for (const QString &text : texts)
        QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
}

void TestToolkitTexts::printerDialogButtons_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("title") << u"title"_s << u"Štampanje"_s;
    QTest::newRow("print") << u"print"_s << u"&Štampaj"_s;
    QTest::newRow("cancel") << u"cancel"_s << u"Otkaži"_s;
    QTest::newRow("properties") << u"properties"_s << u"&Svojstva"_s;
    QTest::newRow("more options") << u"options"_s << u"O&pcije >>"_s;
    QTest::newRow("print to file") << u"printers"_s << u"Štampanje u datoteku (PDF)"_s;
}

void TestToolkitTexts::printerDialogButtons()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    setUpPrintDialog(dialog);
    // Showing it fills in what depends on the options; it is never run.
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);

    QString shown;
    if (which == u"title") {
        shown = dialog.windowTitle();
    } else if (which == u"print") {
        shown = buttons->button(QDialogButtonBox::Ok)->text();
    } else if (which == u"cancel") {
        shown = buttons->button(QDialogButtonBox::Cancel)->text();
    } else if (which == u"options") {
        // The button that unfolds the rest of the dialog sits beside the others.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text().endsWith(u">>"_s))
                shown = button->text();
    } else if (which == u"printers") {
        auto *list = dialog.findChild<QComboBox *>(u"printers"_s);
        QVERIFY(list);
        shown = list->itemText(list->count() - 1);
    } else {
        auto *button = dialog.findChild<QPushButton *>(which);
        QVERIFY(button);
        shown = button->text();
    }
    QCOMPARE(shown, expected);
}

// The page sizes the printer's properties offer, each read whole in the
// closed list as the dialog first opens: the dialog is sized for the
// toolkit's English names, and a longer Serbian one loses its end.
void TestToolkitTexts::pageSizeNamesFit()
{
    // The dialog's room depends on the numbers it shows, so the user's own.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QVERIFY(showPdfPrintDialog(dialog));
    auto *properties = dialog.findChild<QPushButton *>(u"properties"_s);
    QVERIFY(properties);

    QStringList cut;
    int names = 0;
    // The properties wait for the user; they are read while open, then closed.
    QTimer::singleShot(0, &dialog, [&] {
        QCoreApplication::processEvents(); // the layout's pending request
        QWidget *shown = QApplication::activeModalWidget();
        auto *sizes = shown ? shown->findChild<QComboBox *>(u"pageSizeCombo"_s) : nullptr;
        if (sizes) {
            QStyleOptionComboBox option;
            option.initFrom(sizes);
            option.frame = sizes->hasFrame();
            const QRect field = sizes->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, sizes);
            names = sizes->count();
            for (int i = 0; i < sizes->count(); ++i) {
                const int needed = sizes->fontMetrics().horizontalAdvance(sizes->itemText(i));
                if (needed > field.width())
                    cut << u"%1 needs %2, has %3"_s.arg(sizes->itemText(i)).arg(needed).arg(field.width());
            }
        }
        if (auto *open = qobject_cast<QDialog *>(shown))
            open->reject();
    });
    properties->click();
    QVERIFY(names > 100);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"\n"_s)));
}

// Alt with a letter must reach one button only. The Cancel button has an
// access key only where the desktop's theme gives it one (GNOME's "&Cancel");
// the offscreen platform gives none, so that row sets the theme's text.
void TestToolkitTexts::printerDialogAccessKeys_data()
{
    QTest::addColumn<bool>("unfolded");
    QTest::addColumn<bool>("gnomeCancel");

    QTest::newRow("folded") << false << false;
    QTest::newRow("options shown") << true << false;
    QTest::newRow("folded, GNOME's Cancel") << false << true;
    QTest::newRow("options shown, GNOME's Cancel") << true << true;
}

void TestToolkitTexts::printerDialogAccessKeys()
{
    QFETCH(bool, unfolded);
    QFETCH(bool, gnomeCancel);

    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QVERIFY(showPdfPrintDialog(dialog));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    if (gnomeCancel) {
        const QString cancel = QCoreApplication::translate("QGnomeTheme", "&Cancel");
        QCOMPARE(cancel, u"&Otkaži"_s);
        buttons->button(QDialogButtonBox::Cancel)->setText(cancel);
    }
    if (unfolded) {
        QPushButton *options = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text().endsWith(u">>"_s))
                options = button;
        QVERIFY(options);
        options->click();
        QVERIFY(options->text().endsWith(u"<<"_s));
    }

    // A hidden widget's access key does nothing, so only what the user sees counts.
    QHash<QKeySequence, QString> owners;
    int keys = 0;
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&dialog))
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            text = label->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget); group && group->isCheckable())
            text = group->title();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        ++keys;
        QVERIFY2(!owners.contains(key),
                 qPrintable(u"%1 and %2 share %3"_s.arg(owners.value(key), text, key.toString())));
        owners.insert(key, text);
    }
    // The print button, Properties, the printer's name and the options button at least.
    QVERIFY(keys >= 4 + int(gnomeCancel));
}

// What a screen reader offers on a control: the action's name stays the
// toolkit's own, since screen readers find actions by it; the description
// they speak is Serbian.
void TestToolkitTexts::accessibleActions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("button") << u"button"_s << QAccessibleActionInterface::pressAction() << u"Pritisni"_s
                            << u"Izvršava radnju"_s;
    QTest::newRow("any control's focus") << u"button"_s << QAccessibleActionInterface::setFocusAction()
                                         << u"Postavi fokus"_s << u"Postavlja fokus"_s;
    QTest::newRow("check box") << u"check box"_s << QAccessibleActionInterface::toggleAction()
                               << u"Promeni stanje"_s << u"Menja stanje"_s;
    QTest::newRow("button with a menu") << u"menu button"_s << QAccessibleActionInterface::showMenuAction()
                                        << u"Prikaži meni"_s << u"Prikazuje meni"_s;
    QTest::newRow("number up") << u"spin box"_s << QAccessibleActionInterface::increaseAction() << u"Povećaj"_s
                               << u"Povećava vrednost"_s;
    QTest::newRow("number down") << u"spin box"_s << QAccessibleActionInterface::decreaseAction() << u"Smanji"_s
                                 << u"Smanjuje vrednost"_s;
}

void TestToolkitTexts::accessibleActions()
{
    QFETCH(QString, widget);
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QPushButton button(u"&Štampaj"_s);
    QCheckBox checkBox(u"Dvostrano"_s);
    QPushButton menuButton(u"Opcije"_s);
    QMenu menu;
    menu.addAction(u"A4"_s);
    menuButton.setMenu(&menu);
    QSpinBox spinBox;
    const QHash<QString, QWidget *> widgets{{u"button"_s, &button},
                                            {u"check box"_s, &checkBox},
                                            {u"menu button"_s, &menuButton},
                                            {u"spin box"_s, &spinBox}};
    QWidget *shown = widgets.value(widget);
    QVERIFY(shown);
    shown->show();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    // A number field's steps are offered through its value, not its own list.
    const bool stepsByValue = accessible->valueInterface()
                              && (action == QAccessibleActionInterface::increaseAction()
                                  || action == QAccessibleActionInterface::decreaseAction());
    QVERIFY2(stepsByValue || actions->actionNames().contains(action),
             qPrintable(actions->actionNames().join(u", "_s)));
    QCOMPARE(actions->localizedActionName(action), name);
    QCOMPARE(actions->localizedActionDescription(action), description);
}

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
