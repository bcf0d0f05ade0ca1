/*
 * Drives a shown MainWindow through Qt Test to check its form: each named control's class, exact
 * pixel geometry, visibility, font, colours and text, plus drop-down contents, tab order, menus,
 * stacking, pointer routing and resizing. It also checks two helpers, the deferred icon and the
 * program style. init builds, shows and activates a fresh window before every test function, and
 * cleanup destroys it, so each test starts from the window's initial state with focus in txtVT1.
 * Data-driven tests pair a _data function, which declares columns and adds rows, with a body that
 * QFETCHes one row per run. Controls are looked up by object name through the private control
 * helper.
 */
#include "deferredicon.h"
#include "labelfit.h"
#include "mainwindow.h"
#include "programstyle.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;
using tarivo::MainWindow;

namespace {

// Builds the expected items of Combo1 and Combo3: the numbers 1 to 31 left-padded with a zero to
// two characters, so 1 becomes 01 and 31 stays 31, giving 31 entries in order.
QStringList days()
{
    QStringList list;
    for (int day = 1; day <= 31; ++day)
        list << QString::number(day).rightJustified(2, u'0');
    return list;
}

// Expected items of Combo2 and Combo4: twelve lowercase three-letter entries in list order. The
// first one, jan, is also the initial text of both lists in controls_data.
const QStringList months = {u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"maj"_s, u"jun"_s,
                            u"jul"_s, u"avg"_s, u"sep"_s, u"okt"_s, u"nov"_s, u"dec"_s};

// Counts the pointer moves and presses that reach the bare window surface.
class PointerCounter : public QObject {
public:
    // Incremented once for each MouseMove that reaches the watched object;
    // pointerReachesItsControlOnly reads it after its simulated moves.
    int moves = 0;
    // Incremented once for each MouseButtonPress; a click counts once because the release is
    // ignored.
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            ++moves;
        else if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false lets every event go on to its receiver, so counting never changes how
        // the surface behaves.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot in declaration order and calls init before and cleanup after each
// one; _data slots feed the slot of the same name without the suffix.
class TestForm3Layout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void looks_data();
    void looks();
    void dropDownLists_data();
    void dropDownLists();
    void typingStaysAsTyped_data();
    void typingStaysAsTyped();
    void wheelStepsOnlyTheFocusedList_data();
    void wheelStepsOnlyTheFocusedList();
    void captionsFitTheirBoxes();
    void tabOrder();
    void menus_data();
    void menus();
    void commandsHaveNoKeyboardRole();
    void stacking_data();
    void stacking();
    void pointerReachesItsControlOnly();
    void resizingMovesNothing();
    void menuOverflowIconIsReadWhenShown();
    void printingLibraryWaitsForThePrint();

private:
    // Looks a widget up by name through the window and ends the whole run with qFatal when none is
    // found, so callers can use the result without a null check.
    QWidget *control(const QString &name) const
    {
        QWidget *widget = m_window->control(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    // Owns the window under test; cleanup resets it so no window outlives its test function.
    std::unique_ptr<MainWindow> m_window;
};

void TestForm3Layout::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // The checks on focus in window and tabOrder depend on the window being active, so the test
    // waits for activation here rather than only showing the window.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestForm3Layout::cleanup()
{
    m_window.reset();
}

void TestForm3Layout::window()
{
    QCOMPARE(m_window->objectName(), u"Form3"_s);
    QCOMPARE(m_window->windowTitle(), u"Tarivo"_s);
    QCOMPARE(m_window->surface()->objectName(), u"surface"_s);
    // The drawing surface has a fixed size of 923 by 663; resizingMovesNothing starts from this
    // size.
    QCOMPARE(m_window->surface()->size(), QSize(923, 663));
    // QRect::bottom is inclusive, so a menu bar whose bottom row is 20 must be followed by a
    // surface whose top is 21, with no gap or overlap.
    QCOMPARE(m_window->surface()->geometry().top(), m_window->menuBar()->geometry().bottom() + 1);

    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // No maximize button, yet no fixed-size hint either; resizingMovesNothing depends on the
    // window still accepting a resize.
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));

    // Right after show, focus must already be on txtVT1, the first entry of the tab chain.
    QCOMPARE(QApplication::focusWidget(), control(u"txtVT1"_s));

    // The exit timer must exist, be parented to the window so it is destroyed with it, have a 1000
    // ms interval, and be idle straight after show.
    QTimer *timer = m_window->exitTimer();
    QVERIFY(timer);
    QCOMPARE(timer->objectName(), u"Timer1"_s);
    QCOMPARE(timer->parent(), m_window.get());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
}

void TestForm3Layout::controls_data()
{
    // Geometry in pixels; text nullptr: the maker's own credit text, any.
    struct Row {
        // Object name of the control, as passed to control().
        const char16_t *name;
        // Expected class name, compared with the metaObject's className.
        const char *kind;
        // Geometry relative to the surface, in pixels.
        QRect geometry;
        // Expected text as read by fieldText; nullptr stands for any nonempty text.
        const char16_t *text;
        // Whether the control is visible right after the window is shown.
        bool visible;
    };
    // One row per control. Rows that share a corner, such as Line1 and Line2 at 8,48, are the
    // horizontal and vertical strokes of one frame; controls with visible false exist but stay
    // hidden until shown, as stacking does with Picture1 and Image1.
    static const Row rows[] = {
            {u"txtVT1", "QLineEdit", {48, 56, 105, 25}, u"", true},
            {u"txtMT1", "QLineEdit", {208, 56, 105, 25}, u"", true},
            {u"Combo1", "QComboBox", {48, 96, 49, 24}, u"01", true},
            {u"Combo2", "QComboBox", {100, 96, 53, 24}, u"jan", true},
            {u"Text1", "QLineEdit", {208, 96, 57, 21}, u"", true},
            {u"txtVT2", "QLineEdit", {48, 144, 105, 25}, u"", true},
            {u"txtMT2", "QLineEdit", {208, 144, 105, 25}, u"", true},
            {u"Combo3", "QComboBox", {48, 184, 49, 24}, u"01", true},
            {u"Combo4", "QComboBox", {100, 184, 53, 24}, u"jan", true},
            {u"Text2", "QLineEdit", {208, 184, 57, 21}, u"", true},
            {u"Combo5", "QComboBox", {48, 232, 169, 24}, u"monofazno", true},
            {u"Combo6", "QComboBox", {48, 264, 169, 24}, u"bez limitatora", true},
            {u"Text3", "QLineEdit", {176, 496, 89, 29}, u"0", false},
            {u"Text4", "QLineEdit", {176, 536, 89, 27}, u"0", false},
            {u"Label1(0)", "QLabel", {16, 56, 41, 25}, u"VT", true},
            {u"Label1(1)", "QLabel", {176, 56, 41, 25}, u"MT", true},
            {u"Label1(2)", "QLabel", {16, 144, 41, 25}, u"VT", true},
            {u"Label1(3)", "QLabel", {176, 144, 41, 25}, u"MT", true},
            {u"Label2(0)", "QLabel", {328, 56, 177, 25}, u"Staro stanje brojila", true},
            {u"Label2(3)", "QLabel", {288, 96, 217, 25}, u"Dan, mesec, godina očitavanja", true},
            {u"Label2(1)", "QLabel", {328, 144, 177, 25}, u"Novo stanje brojila", true},
            {u"Label2(2)", "QLabel", {288, 184, 217, 25}, u"Dan, mesec, godina očitavanja", true},
            {u"Label2(4)", "QLabel", {328, 232, 177, 25}, u"Tip Vašeg brojila", true},
            {u"Label2(5)", "QLabel", {328, 264, 177, 25}, u"Amperža limitatora", true},
            {u"Label1(6)", "QLabel", {656, 32, 49, 25}, u"kWh", true},
            {u"Label1(5)", "QLabel", {719, 32, 81, 25}, u"din / kWh", true},
            {u"Label1(4)", "QLabel", {808, 32, 105, 25}, u"Ukupno din", true},
            {u"Label3(0)", "QLabel", {536, 58, 97, 23}, u"Veća Tarifa", true},
            {u"Label3(1)", "QLabel", {536, 90, 97, 23}, u"Manja Tarifa", true},
            {u"Label3(2)", "QLabel", {536, 146, 97, 23}, u"Veća Tarifa", true},
            {u"Label3(3)", "QLabel", {536, 178, 97, 23}, u"Manja Tarifa", true},
            {u"Label3(4)", "QLabel", {536, 234, 97, 23}, u"Veća Tarifa", true},
            {u"Label3(5)", "QLabel", {536, 266, 97, 23}, u"Manja Tarifa", true},
            {u"Label4", "QLabel", {640, 56, 81, 25}, u"", true},
            {u"Label5", "QLabel", {720, 56, 81, 25}, u"", true},
            {u"Label6", "QLabel", {808, 56, 105, 25}, u"", true},
            {u"Label7", "QLabel", {640, 88, 81, 25}, u"", true},
            {u"Label8", "QLabel", {720, 88, 81, 25}, u"", true},
            {u"Label9", "QLabel", {808, 88, 105, 25}, u"", true},
            {u"Label10", "QLabel", {640, 144, 81, 25}, u"", true},
            {u"Label11", "QLabel", {720, 144, 81, 25}, u"", true},
            {u"Label12", "QLabel", {808, 144, 105, 25}, u"", true},
            {u"Label13", "QLabel", {640, 176, 81, 25}, u"", true},
            {u"Label14", "QLabel", {720, 176, 81, 25}, u"", true},
            {u"Label15", "QLabel", {808, 176, 105, 25}, u"", true},
            {u"Label16", "QLabel", {640, 232, 81, 25}, u"", true},
            {u"Label17", "QLabel", {720, 232, 81, 25}, u"", true},
            {u"Label18", "QLabel", {808, 232, 105, 25}, u"", true},
            {u"Label19", "QLabel", {640, 264, 81, 25}, u"", true},
            {u"Label20", "QLabel", {720, 264, 81, 25}, u"", true},
            {u"Label21", "QLabel", {808, 264, 105, 25}, u"", true},
            {u"Label25(1)", "QLabel", {536, 320, 225, 25}, u"Utrošena električna energija:", true},
            {u"Label36", "QLabel", {792, 312, 121, 25}, u"", true},
            {u"Label25(4)", "QLabel", {536, 360, 225, 25}, u"Naknada za merno mesto:", true},
            {u"Label24", "QLabel", {792, 352, 121, 25}, u"", true},
            {u"Label25(5)", "QLabel", {536, 400, 225, 25}, u"Obračunska snaga brojila:", true},
            {u"Label37", "QLabel", {792, 392, 121, 25}, u"", true},
            {u"Label25(6)", "QLabel", {536, 440, 249, 25}, u"Ukupno zaduženje bez PDV-a:", true},
            {u"Label26", "QLabel", {792, 432, 121, 25}, u"", true},
            {u"Label25(7)", "QLabel", {536, 512, 201, 25}, u"PDV  18 %", true},
            {u"Label27", "QLabel", {792, 504, 121, 25}, u"", true},
            {u"Label25(2)", "QLabel", {536, 552, 249, 25}, u"Ukupno zaduženje sa PDV-om:", true},
            {u"Label28", "QLabel", {792, 544, 121, 25}, u"", true},
            {u"Label2(6)", "QLabel", {48, 340, 376, 26}, u"", false},
            {u"Label2(7)", "QLabel", {435, 340, 72, 26}, u"", false},
            {u"Label22", "QLabel", {48, 392, 169, 25}, u"", false},
            {u"Label23", "QLabel", {230, 395, 281, 25}, u"Broj dana za koji se vrši obračunavanje", false},
            {u"Label30", "QLabel", {16, 448, 65, 25}, u"", false},
            {u"Label31", "QLabel", {16, 480, 65, 25}, u"", false},
            {u"Label32", "QLabel", {96, 448, 57, 25}, u"", false},
            {u"Label33", "QLabel", {96, 480, 57, 25}, u"", false},
            {u"Command1", "QPushButton", {392, 480, 118, 41}, u"", true},
            {u"Command3", "QPushButton", {392, 544, 118, 41}, u"", true},
            {u"Command2", "QPushButton", {392, 608, 118, 41}, u"", true},
            {u"Picture1", "QLabel", {384, 480, 9, 40}, u"", false},
            {u"Picture2", "QLabel", {384, 544, 9, 40}, u"", false},
            {u"Picture3", "QLabel", {384, 608, 9, 40}, u"", false},
            {u"Image1", "QLabel", {245, 231, 66, 57}, u"", false},
            {u"Label35", "QLabel", {240, 232, 81, 57}, u"", true},
            {u"Label29(2)", "QLabel", {760, 608, 153, 17}, u"Tarivo 2.09", true},
            {u"Label29(0)", "QLabel", {720, 632, 201, 17}, nullptr, true},
            {u"Line1", "QFrame", {8, 48, 505, 1}, u"", true},
            {u"Line2", "QFrame", {8, 48, 1, 41}, u"", true},
            {u"Line4", "QFrame", {512, 48, 1, 41}, u"", true},
            {u"Line13", "QFrame", {8, 88, 1, 33}, u"", true},
            {u"Line14", "QFrame", {512, 88, 1, 33}, u"", true},
            {u"Line3", "QFrame", {8, 120, 505, 1}, u"", true},
            {u"Line5(0)", "QFrame", {8, 136, 505, 1}, u"", true},
            {u"Line15(0)", "QFrame", {8, 136, 1, 41}, u"", true},
            {u"Line16", "QFrame", {512, 136, 1, 41}, u"", true},
            {u"Line6", "QFrame", {8, 168, 1, 41}, u"", true},
            {u"Line8", "QFrame", {512, 168, 1, 41}, u"", true},
            {u"Line7", "QFrame", {8, 208, 505, 1}, u"", true},
            {u"Line5(1)", "QFrame", {8, 224, 505, 1}, u"", true},
            {u"Line15(1)", "QFrame", {8, 224, 1, 73}, u"", true},
            {u"Line15(2)", "QFrame", {512, 224, 1, 73}, u"", true},
            {u"Line5(2)", "QFrame", {8, 296, 505, 1}, u"", true},
            {u"Line5(3)", "QFrame", {8, 328, 505, 1}, u"", false},
            {u"Line15(3)", "QFrame", {8, 328, 1, 41}, u"", false},
            {u"Line15(4)", "QFrame", {512, 328, 1, 41}, u"", false},
            {u"Line5(4)", "QFrame", {8, 368, 505, 1}, u"", false},
            {u"Line9", "QFrame", {8, 384, 505, 1}, u"", false},
            {u"Line10", "QFrame", {8, 384, 1, 41}, u"", false},
            {u"Line12", "QFrame", {512, 384, 1, 41}, u"", false},
            {u"Line11", "QFrame", {8, 424, 505, 1}, u"", false},
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    // Each row's data tag is the control name, so a failure report names the control that broke. A
    // null text pointer becomes a null QString, which controls reads as the any-nonempty-text
    // marker.
    for (const Row &row : rows) {
        const QString name = QString::fromUtf16(row.name);
        QTest::newRow(name.toUtf8().constData())
            << name << QByteArray(row.kind) << row.geometry
            << (row.text ? QString::fromUtf16(row.text) : QString()) << row.visible;
    }
}

void TestForm3Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);

    QWidget *widget = control(name);
    // className reports the most derived class that declares Q_OBJECT, so a subclass of QLabel
    // would fail this comparison instead of passing as a label.
    QCOMPARE(QByteArray(widget->metaObject()->className()), kind);
    QCOMPARE(widget->geometry(), geometry);
    // isVisible is true only when the widget and all its ancestors are shown; the window itself
    // was shown in init.
    QCOMPARE(widget->isVisible(), visible);
    // Frame lines only have to let the pointer through and be white; they have no font or text to
    // check, so their check ends here.
    if (kind == "QFrame") {
        QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(widget->palette().color(QPalette::Window), QColor(Qt::white));
        return;
    }
    // Every control other than a frame line must use a bold font.
    QVERIFY(widget->font().bold());
    // Buttons carry no text of their own; commandsHaveNoKeyboardRole checks their icon size and
    // colour instead.
    if (kind == "QPushButton") {
        QCOMPARE(static_cast<QPushButton *>(widget)->text(), QString());
        return;
    }
    // A null expected text accepts any nonempty content, used only for the credit label
    // Label29(0); otherwise the window's fieldText must match exactly, an empty expectation
    // included.
    if (text.isNull())
        QVERIFY(!m_window->fieldText(name).isEmpty());
    else
        QCOMPARE(m_window->fieldText(name), text);
}

void TestForm3Layout::looks_data()
{
    // ink, background: invalid means the window text colour / transparent.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("boxed");
    QTest::addColumn<int>("alignment");

    // Both colours are default-constructed and therefore invalid; the two names only make the rows
    // readable, and looks treats an invalid ink as the window text colour and an invalid
    // background as no fill.
    const QColor windowText;
    const QColor transparent;
    const QColor white(Qt::white);
    // Read from the application palette when the data is built, so the credit ink is compared with
    // the platform's button face colour.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // Alignments are stored as ints so that the column can hold -1 for line edits and combo boxes,
    // whose alignment looks never reaches.
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;

    QTest::newRow("VT caption") << u"Label1(0)"_s << 16 << white << transparent << false << left;
    QTest::newRow("reading caption") << u"Label2(1)"_s << 19 << white << transparent << false << left;
    QTest::newRow("date caption") << u"Label2(3)"_s << 15 << white << transparent << false << left;
    QTest::newRow("column heading") << u"Label1(5)"_s << 17 << white << transparent << false << centre;
    QTest::newRow("green heading") << u"Label3(1)"_s << 13 << windowText << QColor(128, 255, 128) << false << centre;
    QTest::newRow("blue heading") << u"Label3(2)"_s << 13 << windowText << QColor(128, 255, 255) << false << centre;
    QTest::newRow("red heading") << u"Label3(5)"_s << 13 << windowText << QColor(255, 128, 128) << false << centre;
    QTest::newRow("green kWh") << u"Label7"_s << 15 << windowText << QColor(128, 255, 128) << true << centre;
    QTest::newRow("blue price") << u"Label11"_s << 15 << windowText << QColor(0, 255, 255) << true << centre;
    QTest::newRow("red amount") << u"Label21"_s << 15 << windowText << QColor(255, 128, 128) << true << right;
    QTest::newRow("VAT caption") << u"Label25(7)"_s << 16 << white << transparent << false << left;
    QTest::newRow("total cell") << u"Label28"_s << 15 << windowText << white << true << right;
    QTest::newRow("power message") << u"Label2(6)"_s << 16 << white << transparent << false << left;
    QTest::newRow("day count") << u"Label22"_s << 13 << windowText << white << true << centre;
    QTest::newRow("day caption") << u"Label23"_s << 15 << white << transparent << false << left;
    QTest::newRow("hand-off cell") << u"Label33"_s << 13 << windowText << transparent << false << right;
    QTest::newRow("credit") << u"Label29(0)"_s << 12 << buttonFace << transparent << false << left;
    // A pixel size of -1 makes looks skip the font checks for the hotspot label.
    QTest::newRow("hotspot") << u"Label35"_s << -1 << windowText << transparent << false << left;
    QTest::newRow("reading field") << u"txtVT1"_s << 13 << windowText << transparent << false << -1;
    QTest::newRow("limiter list") << u"Combo6"_s << 13 << windowText << transparent << false << -1;
}

void TestForm3Layout::looks()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(bool, boxed);
    QFETCH(int, alignment);

    QWidget *widget = control(name);
    // Only positive sizes are checked. QFont::pixelSize returns -1 for a font sized in points, so
    // a control given a point size would fail a positive expectation here.
    if (pixelSize > 0) {
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        // One family asked for by name, and the one that draws the text.
        QCOMPARE(widget->font().families(), QStringList{u"Liberation Sans"_s});
        // QFontInfo reports the family that was actually resolved, so this fails when the
        // requested family is not installed and a substitute draws the text.
        QCOMPARE(QFontInfo(widget->font()).family(), u"Liberation Sans"_s);
    }
    // An invalid expected ink falls back to the application palette's WindowText, so unstyled
    // controls must keep the default text colour.
    QCOMPARE(widget->palette().color(QPalette::WindowText),
             ink.isValid() ? ink : QApplication::palette().color(QPalette::WindowText));
    // Only labels have a fill, a frame and an alignment to check; line edits and combo boxes stop
    // after the ink check.
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label)
        return;
    // A valid background requires autoFillBackground, without which the palette's Window colour
    // would not be painted; an invalid one requires it to be off so that the surface shows
    // through.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
    // boxed means any frame shape other than NoFrame.
    QCOMPARE(label->frameShape() != QFrame::NoFrame, boxed);
    // Only the horizontal part of the alignment is compared, so a label may use any vertical
    // alignment.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void TestForm3Layout::dropDownLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // Limiter items are compared with their leading and inner blanks exactly: ten entries ending
    // with bez limitatora, which is also Combo6's initial text.
    const QStringList limiters = {u"      6  A"_s, u"    10  A"_s, u"    16  A"_s, u"    20  A"_s,
                                  u"    25  A"_s, u"    32  A"_s, u"    40  A"_s, u"    50  A"_s,
                                  u"    63  A"_s, u"bez limitatora"_s};
    QTest::newRow("Combo1") << u"Combo1"_s << days();
    QTest::newRow("Combo2") << u"Combo2"_s << months;
    QTest::newRow("Combo3") << u"Combo3"_s << days();
    QTest::newRow("Combo4") << u"Combo4"_s << months;
    QTest::newRow("Combo5") << u"Combo5"_s << QStringList{u"monofazno"_s, u"trofazno"_s};
    QTest::newRow("Combo6") << u"Combo6"_s << limiters;
}

void TestForm3Layout::dropDownLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    auto *combo = qobject_cast<QComboBox *>(control(name));
    QVERIFY(combo);
    // Every list must be editable, which is what gives it a text part that fieldText can read
    // apart from the chosen item.
    QVERIFY(combo->isEditable());
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i)
        actual << combo->itemText(i);
    QCOMPARE(actual, items);

    // Choosing an item puts exactly its text, blanks included, into the text part.
    combo->setCurrentIndex(0);
    // After choosing the first item, for example 01 in Combo1, the text part must equal that item
    // exactly.
    QCOMPARE(m_window->fieldText(name), items.first());
    // Writing the text part leaves the list alone.
    m_window->setFieldText(name, u"xyz"_s);
    QCOMPARE(m_window->fieldText(name), u"xyz"_s);
    // The item count is unchanged, so writing the text did not add it to the list.
    QCOMPARE(combo->count(), items.size());
}

void TestForm3Layout::typingStaysAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");

    // Each typed text is close to an item without being one: Jan differs from jan only in case, 1
    // begins 10 to 19, 6  A is the first limiter without its leading blanks, and tro begins
    // trofazno.
    QTest::newRow("month in capitals") << u"Combo2"_s << u"Jan"_s;
    QTest::newRow("prefix of several days") << u"Combo1"_s << u"1"_s;
    QTest::newRow("limiter without blanks") << u"Combo6"_s << u"6  A"_s;
    QTest::newRow("prefix of a type") << u"Combo5"_s << u"tro"_s;
}

void TestForm3Layout::typingStaysAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);

    auto *combo = qobject_cast<QComboBox *>(control(name));
    QVERIFY(combo);
    const int items = combo->count();
    combo->setFocus();
    // Selecting all first makes the typed keys replace the initial item text instead of being
    // added to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, typed);
    // While focus is still in the list, the text part must hold exactly what was typed, with no
    // completion added.
    QCOMPARE(m_window->fieldText(name), typed);
    // Leaving the field must not turn the text into the nearest list item.
    QTest::keyClick(combo, Qt::Key_Tab);
    // Confirms that Tab really moved focus away, so the next check runs after the list has lost
    // focus.
    QVERIFY(QApplication::focusWidget() != combo);
    QCOMPARE(m_window->fieldText(name), typed);
    // Leaving must not have added the typed text to the list as a new item.
    QCOMPARE(combo->count(), items);
}

void TestForm3Layout::wheelStepsOnlyTheFocusedList_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("wheeled");
    QTest::addColumn<QString>("text");

    // Only the last row expects a change. Wheeling over Combo5 while it lacks focus must leave
    // monofazno, while with focus one step down moves to trofazno, its second item.
    QTest::newRow("focus in a text field") << u"txtVT1"_s << u"Combo5"_s << u"monofazno"_s;
    QTest::newRow("focus in another list") << u"Combo6"_s << u"Combo5"_s << u"monofazno"_s;
    QTest::newRow("focus in the list itself") << u"Combo5"_s << u"Combo5"_s << u"trofazno"_s;
}

void TestForm3Layout::wheelStepsOnlyTheFocusedList()
{
    QFETCH(QString, focus);
    QFETCH(QString, wheeled);
    QFETCH(QString, text);

    // MouseFocusReason is used for this focus change.
    control(focus)->setFocus(Qt::MouseFocusReason);
    QVERIFY(control(focus)->hasFocus());
    // One step down over the list.
    QWidget *list = control(wheeled);
    const QPointF at = QRectF(list->rect()).center();
    // An angleDelta y of -120 is one standard wheel notch toward the user, which QComboBox treats
    // as moving to the next item; pixelDelta is left empty so only the angle delta counts.
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent hands the wheel straight to the list, so it arrives even though no pointer move
    // preceded it.
    QApplication::sendEvent(list, &wheel);
    QCOMPARE(m_window->fieldText(wheeled), text);
    // Wheeling over a list must not take focus away from the control that had it.
    QVERIFY(control(focus)->hasFocus());
}

void TestForm3Layout::captionsFitTheirBoxes()
{
    const QStringList overflowing = overflowingCaptions(*m_window);
    // The failure message joins every name overflowingCaptions returned with semicolons, so one
    // run reports every caption that does not fit.
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u"; ")));
}

void TestForm3Layout::tabOrder()
{
    // Expected focus chain from the initial focus. The last entry repeats txtVT1 so the test also
    // proves the chain wraps around; Text1 and Text2 come after Command3, and the hidden Text3 and
    // Text4 are not in it.
    const QStringList order = {u"txtVT1"_s, u"txtMT1"_s, u"Combo1"_s, u"Combo2"_s, u"txtVT2"_s,
                               u"txtMT2"_s, u"Combo3"_s, u"Combo4"_s, u"Combo5"_s, u"Command1"_s,
                               u"Command3"_s, u"Text1"_s, u"Text2"_s, u"Command2"_s, u"Combo6"_s,
                               u"txtVT1"_s};
    QCOMPARE(QApplication::focusWidget(), control(order.first()));
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Tab is sent to whatever has focus, so each step follows the window's real order; the
        // failure message names the control before the step and what actually took focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == control(order.at(i)),
                 qPrintable(u"after %1 came %2"_s.arg(order.at(i - 1),
                                                       focused ? focused->objectName() : u"nothing"_s)));
    }
}

void TestForm3Layout::menus_data()
{
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QKeySequence>("shortcut");

    // Each row gives the menu's position on the bar and the item's position inside that menu, with
    // expected object names, texts with & mnemonics and shortcut; an empty QKeySequence means no
    // shortcut at all.
    QTest::newRow("Obračunaj") << 0 << u"mnuOpcije"_s << u"&Osnovne opcije"_s << 0
                               << u"mnuObračunajItem"_s << u"&Obračunaj"_s << QKeySequence(u"Ctrl+O"_s);
    QTest::newRow("Štampaj") << 0 << u"mnuOpcije"_s << u"&Osnovne opcije"_s << 1
                             << u"mnuŠtampajItem"_s << u"&Štampaj"_s << QKeySequence(u"Ctrl+P"_s);
    QTest::newRow("Izlaz") << 0 << u"mnuOpcije"_s << u"&Osnovne opcije"_s << 2 << u"mnuIzlazItem"_s
                           << u"&Izlaz"_s << QKeySequence();
    QTest::newRow("Uputstvo") << 1 << u"mnuPomoć"_s << u"&Pomoć"_s << 0 << u"mnuUputstvoItem"_s
                              << u"&Uputstvo za rad"_s << QKeySequence();
    QTest::newRow("O programu") << 1 << u"mnuPomoć"_s << u"&Pomoć"_s << 1 << u"mnuProgramItem"_s
                                << u"O programu"_s << QKeySequence();
    QTest::newRow("Štednja") << 2 << u"mnuŠtednja"_s << u"&Ušteda"_s << 0 << u"mnuŠtednjaItem"_s
                             << u"Štednja električne energije"_s << QKeySequence();
}

void TestForm3Layout::menus()
{
    QFETCH(int, menuIndex);
    QFETCH(QString, menuName);
    QFETCH(QString, menuTitle);
    QFETCH(int, itemIndex);
    QFETCH(QString, itemName);
    QFETCH(QString, itemText);
    QFETCH(QKeySequence, shortcut);

    const QList<QAction *> bar = m_window->menuBar()->actions();
    // The bar must hold exactly three top-level menus.
    QCOMPARE(bar.size(), 3);
    QMenu *menu = bar.at(menuIndex)->menu();
    QVERIFY(menu);
    // Looking the menu up by name through the window must give the very QMenu that sits on the
    // bar.
    QCOMPARE(menu, m_window->menu(menuName));
    QCOMPARE(menu->objectName(), menuName);
    QCOMPARE(menu->title(), menuTitle);

    // QList::value returns a null pointer for an index out of range instead of asserting, so a
    // menu with too few items fails the next QVERIFY.
    QAction *item = menu->actions().value(itemIndex);
    QVERIFY(item);
    QCOMPARE(item, m_window->menuItem(itemName));
    QCOMPARE(item->objectName(), itemName);
    QCOMPARE(item->text(), itemText);
    QCOMPARE(item->shortcut(), shortcut);
}

void TestForm3Layout::commandsHaveNoKeyboardRole()
{
    // QSignalSpy cannot be copied, so the spies live behind shared pointers and stay alive until
    // the counts are read.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QString &name : {u"Command1"_s, u"Command3"_s, u"Command2"_s}) {
        auto *command = qobject_cast<QPushButton *>(control(name));
        QVERIFY(command);
        // The picture area is 114 by 40 inside a button of 118 by 41.
        QCOMPARE(command->iconSize(), QSize(114, 40));
        // With neither autoDefault nor default set, no button is a target for Enter.
        QVERIFY(!command->autoDefault());
        QVERIFY(!command->isDefault());
        QCOMPARE(command->palette().color(QPalette::Button), QColor(Qt::white));
        // One spy per command records every clicked signal until the end of the test.
        spies << std::make_shared<QSignalSpy>(command, &QPushButton::clicked);
    }
    // Enter and Esc in a field, and Enter on a focused command, press nothing.
    QWidget *field = control(u"txtVT1"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    QTest::keyClick(field, Qt::Key_Escape);
    control(u"Command1"_s)->setFocus();
    // QPushButton handles Return only when it is default or autoDefault, so a press here would
    // mean one of those flags came back.
    QTest::keyClick(control(u"Command1"_s), Qt::Key_Return);
    // All three spies must still be empty after every key above.
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
}

void TestForm3Layout::stacking_data()
{
    // A point on the surface, a hidden control shown first, and the control
    // that then takes the pointer there ("" for the bare surface).
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    // x 391 lies inside Picture1 (384 to 392) and left of Command1, which starts at 392; once
    // shown, the marker must take the pointer there.
    QTest::newRow("marker over calculation command") << QPoint(391, 500) << u"Picture1"_s << u"Picture1"_s;
    QTest::newRow("marker over exit command") << QPoint(391, 620) << u"Picture3"_s << u"Picture3"_s;
    // Image1 (245 to 310) and Label35 (240 to 320) both cover 280,260; Label35 must stay on top
    // even after Image1 is shown.
    QTest::newRow("hotspot over highlight") << QPoint(280, 260) << u"Image1"_s << u"Label35"_s;
    // Label1(1) spans x 176 to 216 and txtMT1 starts at 208, so 212,66 lies in both and the field
    // must be on top.
    QTest::newRow("field over its caption") << QPoint(212, 66) << QString() << u"txtMT1"_s;
    // Line2 covers 8,70, but as a mouse-transparent line it must not be found, leaving the bare
    // surface.
    QTest::newRow("pointer passes through a line") << QPoint(8, 70) << QString() << QString();
}

void TestForm3Layout::stacking()
{
    QFETCH(QPoint, point);
    QFETCH(QString, shown);
    QFETCH(QString, expected);

    // QWidget::show does not raise a widget, so the winner depends on the stacking order the
    // window gave its controls.
    if (!shown.isEmpty())
        control(shown)->show();
    // childAt skips hidden widgets and those transparent for mouse events and returns the topmost
    // remaining child; a null result is compared as the empty name.
    QWidget *target = m_window->surface()->childAt(point);
    QCOMPARE(target ? target->objectName() : QString(), expected);
}

void TestForm3Layout::pointerReachesItsControlOnly()
{
    QWidget *surface = m_window->surface();
    // Mouse tracking makes moves arrive with no button held; the surface, the three commands and
    // the hotspot must all have it.
    for (QWidget *widget : {surface, control(u"Command1"_s), control(u"Command3"_s),
                            control(u"Command2"_s), control(u"Label35"_s)})
        QVERIFY2(widget->hasMouseTracking(), qPrintable(widget->objectName()));
    QCOMPARE(control(u"Label35"_s)->cursor().shape(), Qt::WhatsThisCursor);

    // Moves and clicks over a caption, a picture or a field belong to that
    // control; over a frame line they reach the surface beneath it.
    // Through the window, as the system delivers them, so that Qt picks the
    // receiving control.
    QWindow *window = m_window->windowHandle();
    // Maps a surface point into the window's coordinates, which QTest's window functions expect.
    const auto at = [&](QPoint onSurface) { return surface->mapTo(m_window.get(), onSurface); };
    PointerCounter counter;
    // The counter only sees events delivered to the surface itself, not those taken by its
    // children.
    surface->installEventFilter(&counter);
    for (const QString &name : {u"Label2(0)"_s, u"Label35"_s, u"txtVT2"_s}) {
        const QPoint centre = at(control(name)->geometry().center());
        QTest::mouseMove(window, centre);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    }
    // None of the moves or clicks over the three controls may reach the surface.
    QCOMPARE(counter.moves, 0);
    QCOMPARE(counter.presses, 0);
    // At 300,48 the only control is Line1 (8 to 512 on row 48), which is mouse-transparent, so one
    // move and one press fall through to the surface and each counter becomes 1.
    QTest::mouseMove(window, at(QPoint(300, 48)));
    QTest::mouseClick(window, Qt::LeftButton, {}, at(QPoint(300, 48)));
    QCOMPARE(counter.moves, 1);
    QCOMPARE(counter.presses, 1);
}

void TestForm3Layout::resizingMovesNothing()
{
    QWidget *surface = m_window->surface();
    QHash<QString, QRect> before;
    // Records direct children by name only; nested children such as a combo box's line edit are
    // not compared.
    for (QWidget *widget : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.insert(widget->objectName(), widget->geometry());

    m_window->resize(1200, 900);
    // QTRY_COMPARE polls until the window system has applied the new size.
    QTRY_COMPARE(m_window->size(), QSize(1200, 900));
    // The surface must have grown past 933 by 700, well beyond its starting 923 by 663, proving
    // the resize reached it.
    QVERIFY(surface->width() > 933 && surface->height() > 700);
    for (QWidget *widget : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(widget->geometry(), before.value(widget->objectName()));

    // Beyond the background picture the window shows the button face.
    const QImage image = surface->grab().toImage();
    // 1000,750 lies outside the original 923 by 663 area, so this pixel shows what the surface
    // paints there.
    QCOMPARE(image.pixelColor(1000, 750), surface->palette().color(QPalette::Button));
}

void TestForm3Layout::menuOverflowIconIsReadWhenShown()
{
    // A deferred icon makes its pictures once, on the first look at them by
    // any copy, and not when it is handed over or asked whether it is empty.
    int loads = 0;
    // The loader counts its calls so the test can prove when the pictures are made; it draws a
    // plain red 16 by 16 square.
    const QIcon deferred = tarivo::deferredIcon([&loads] {
        ++loads;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        return QIcon(red);
    });
    const QIcon copy = deferred;
    QVERIFY(!deferred.isNull());
    // Copying the icon and asking isNull must not have run the loader.
    QCOMPARE(loads, 0);
    // Drawing through the copy is the first look at the pictures and so runs the loader.
    QCOMPARE(copy.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // The original then reports the size the copy loaded, without loading again.
    QCOMPARE(deferred.availableSizes(), QList<QSize>{QSize(16, 16)});
    QImage painted(16, 16, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    deferred.paint(&painter, painted.rect());
    painter.end();
    QCOMPARE(painted.pixelColor(8, 8), QColor(Qt::red));
    // After pixmap, availableSizes and paint across both copies, the loader has run exactly once.
    QCOMPARE(loads, 1);

    // The program's menu bar button for menus that do not fit shows the
    // pictures Qt's own style gives it.
    const std::unique_ptr<QStyle> style(tarivo::makeProgramStyle());
    const QIcon overflow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QList<QImage> pictures;
    QList<QSize> sizes;
    for (int size : {8, 16, 32}) {
        // Reference images are read from Qt's built-in resources at 8, 16 and 32 pixels; a missing
        // resource fails at once.
        const QImage picture(u":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"_s.arg(size));
        QVERIFY(!picture.isNull());
        pictures << picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        sizes << picture.size();
    }
    // The style's icon must offer exactly these sizes, in the same order.
    QCOMPARE(overflow.availableSizes(), sizes);
    for (const QImage &picture : pictures)
        QCOMPARE(overflow.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), picture);
}

void TestForm3Layout::printingLibraryWaitsForThePrint()
{
    // The printer dialog and the printing come with their own module, loaded
    // when a bill is first printed: the window, built and shown, needs
    // neither, and neither does anything this test links.
    QFile maps(u"/proc/self/maps"_s);
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // /proc/self/maps lists every file mapped into this process on Linux; if the print support
    // library appears, it was loaded without any print.
    QVERIFY(!maps.readAll().contains("libQt6PrintSupport"));
}

// Creates the QApplication the window needs and runs every private slot of the test class.
QTEST_MAIN(TestForm3Layout)
#include "tst_form3layout.moc"
