// The toolkit's own texts in Serbian: the translation the build compiles in,
// what the user meets in the fields' menu and in the printer dialog, and the
// program starting in English when the translation is unusable.
#include "dropdown.h"
#include "printsetup.h"
#include "toolkittranslation.h"

#include <QAbstractButton>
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

// Built as the program builds it and shown, never run. Printing into a PDF
// file, so that what the dialog says does not depend on the printers of the
// machine; their queue names are the printers' own.
void TestToolkitTexts::printerDialogHasNoEnglish()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    setUpPrintDialog(dialog);
    dialog.show();
    auto *printers = dialog.findChild<QComboBox *>(u"printers"_s);
    QVERIFY(printers);
    printers->setCurrentIndex(printers->count() - 1);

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
    QTest::newRow("print") << u"print"_s << u"Š&tampaj"_s;
    QTest::newRow("cancel") << u"cancel"_s << u"Otkaži"_s;
    QTest::newRow("properties") << u"properties"_s << u"&Svojstva"_s;
    QTest::newRow("more options") << u"options"_s << u"&Opcije >>"_s;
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

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
