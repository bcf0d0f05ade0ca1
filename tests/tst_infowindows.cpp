/*
 * Builds each of the four information windows through a Factory function pointer and checks them
 * from the outside: window flags and size, label geometry, font, colour and text, whether captions
 * fit, and what the OK button, the close box and a resize do. Each test builds a fresh window in
 * make(), so no state is shared between rows. The data functions supply one row per window or
 * label, with label boxes given in the units that px() reduces to pixels. LazyWindow is tested
 * with these same factories: it must build a window only when first shown, reuse a window that is
 * merely hidden, and build a new one once a window has been closed.
 */
#include "infowindows.h"
#include "labelfit.h"
#include "lazywindow.h"
#include "uifont.h"

#include <QFontInfo>
#include <QLabel>
#include <QTextLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace tarivo;

using Factory = QWidget *(*)();
// QTest data columns and QFETCH need a registered metatype, so the plain function pointer type
// gets one here, as does Face.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(tarivo::Face)

namespace {

// The windows are laid out on whole pixels: every twips figure divides by 15.
QRect px(int left, int top, int width, int height)
{
    // Integer division truncates, so figures that are not multiples of 15 would lose their
    // remainder; e.g. px(360, 480, 4815, 855) gives the rect at (24, 32) sized 321 by 57.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Owning the window in a unique_ptr destroys it even when a QVERIFY fails and returns early from
// the test.
std::unique_ptr<QWidget> make(Factory factory)
{
    return std::unique_ptr<QWidget>(factory());
}

QLabel *labelOf(QWidget *window, const QString &name)
{
    // Only direct children of the window are searched, so a label with the same name nested deeper
    // is not found; a missing label yields nullptr, which every caller checks with QVERIFY.
    return window->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

// Shared rows for tests that need only the factory, one row per window, named after the window's
// object name.
void addWindowRows()
{
    QTest::addColumn<Factory>("factory");
    QTest::newRow("Form1") << Factory(createInstructionsWindow);
    QTest::newRow("Form2") << Factory(createAboutWindow);
    QTest::newRow("Form7") << Factory(createSavingWindow);
    QTest::newRow("Form8") << Factory(createPowerRulesWindow);
}

} // namespace

// Each private slot is run by QTest; a slot with a _data partner runs once for each row that the
// partner adds.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void window_data();
    void window();
    void labels_data();
    void labels();
    void texts_data();
    void texts();
    void savingAdviceKeepsItsLineEndsAndBlanks();
    void paragraphLinesStandApart_data();
    void paragraphLinesStandApart();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void okButtonHidesAndKeeps_data();
    void okButtonHidesAndKeeps();
    void holderKeepsHiddenWindow_data();
    void holderKeepsHiddenWindow();
    void closeBoxDiscardsAndHolderRemakes_data();
    void closeBoxDiscardsAndHolderRemakes();
    void resizeShowsButtonFaceAndMovesNothing_data();
    void resizeShowsButtonFaceAndMovesNothing();
};

// The client size is the widget's size(), so frame and title bar are not included; taskBar marks
// the windows that behave as normal top-level windows.
void TestInfoWindows::window_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("taskBar");

    QTest::newRow("Form1") << Factory(createInstructionsWindow) << "Form1" << "Uputstvo za rad"
                           << QSize(526, 343) << true;
    QTest::newRow("Form2") << Factory(createAboutWindow) << "Form2" << "O Programu" << QSize(526, 343) << true;
    QTest::newRow("Form7") << Factory(createSavingWindow) << "Form7" << "Štednja električne energije"
                           << QSize(641, 670) << false;
    QTest::newRow("Form8") << Factory(createPowerRulesWindow) << "Form8"
                           << "Obračunska snaga - limitiranje snage" << QSize(676, 650) << false;
}

void TestInfoWindows::window()
{
    QFETCH(Factory, factory);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, taskBar);

    // A freshly built window must still be hidden; showing it is the caller's choice.
    auto w = make(factory);
    QVERIFY(w->isWindow());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    // Closing must delete the window; closeBoxDiscardsAndHolderRemakes depends on this.
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // Differing minimum and maximum sizes are the test's definition of a resizable window.
    QVERIFY2(w->minimumSize() != w->maximumSize(), "the window must stay resizable");

    const Qt::WindowFlags flags = w->windowFlags();
    // Windows with taskBar set must be Qt::Window with a minimize box; the others must be Qt::Tool
    // with no minimize box, and no window may have a maximize box.
    QCOMPARE(w->windowType(), taskBar ? Qt::Window : Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), taskBar);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Without the customize hint the window manager decides the boxes itself.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
}

// The face, points and bold columns feed uiFont(); the colour is the palette's WindowText; centred
// refers only to horizontal alignment.
void TestInfoWindows::labels_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Face>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("centred");

    const Factory f1 = createInstructionsWindow, f2 = createAboutWindow, f7 = createSavingWindow,
                  f8 = createPowerRulesWindow;
    const Face gothic = Face::CenturyGothic, sans = Face::MsSansSerif;
    const QColor green(128, 255, 128), white(255, 255, 255);

    // Only the two Form1 paragraph labels are centred; every other label is left-aligned.
    QTest::newRow("Form1.Label1") << f1 << "Label1" << px(360, 480, 4815, 855) << gothic << 17.25 << true << green << false;
    QTest::newRow("Form1.Label2(0)") << f1 << "Label2(0)" << px(240, 1440, 7215, 2415) << gothic << 11.25 << true << white << true;
    QTest::newRow("Form1.Label2(1)") << f1 << "Label2(1)" << px(360, 3720, 7215, 615) << gothic << 11.25 << true << white << true;
    QTest::newRow("Form2.Label1") << f2 << "Label1" << px(480, 480, 4815, 855) << gothic << 17.25 << true << green << false;
    QTest::newRow("Form2.Label2(0)") << f2 << "Label2(0)" << px(480, 1440, 7215, 975) << gothic << 11.25 << true << white << false;
    QTest::newRow("Form2.Label2(1)") << f2 << "Label2(1)" << px(480, 2640, 7215, 615) << gothic << 11.25 << true << white << false;
    QTest::newRow("Form2.Label2(2)") << f2 << "Label2(2)" << px(1320, 3360, 7215, 375) << gothic << 11.25 << true << white << false;
    QTest::newRow("Form2.Label2(3)") << f2 << "Label2(3)" << px(1320, 3720, 7215, 375) << gothic << 11.25 << true << white << false;
    QTest::newRow("Form2.Label2(4)") << f2 << "Label2(4)" << px(1350, 4080, 7215, 375) << gothic << 11.25 << true << white << false;
    QTest::newRow("Form7.Label1") << f7 << "Label1" << px(240, 360, 9015, 9615) << sans << 8.25 << true << white << false;
    QTest::newRow("Form8.Label1") << f8 << "Label1" << px(360, 360, 9495, 1935) << sans << 12.0 << false << white << false;
    QTest::newRow("Form8.Label2") << f8 << "Label2" << px(360, 2400, 9495, 3975) << sans << 12.0 << false << white << false;
    QTest::newRow("Form8.Label3(0)") << f8 << "Label3(0)" << px(3480, 6000, 6375, 1095) << sans << 12.0 << false << white << false;
    QTest::newRow("Form8.Label4") << f8 << "Label4" << px(3480, 7080, 6375, 1815) << sans << 12.0 << false << white << false;
    QTest::newRow("Form8.Label3(1)") << f8 << "Label3(1)" << px(3480, 9120, 6375, 495) << sans << 12.0 << false << white << false;
}

void TestInfoWindows::labels()
{
    QFETCH(Factory, factory);
    QFETCH(QString, label);
    QFETCH(QRect, geometry);
    QFETCH(Face, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, centred);

    auto w = make(factory);
    QLabel *l = labelOf(w.get(), label);
    QVERIFY(l);
    QCOMPARE(l->geometry(), geometry);
    // The font must equal exactly what uiFont() builds for the row, so any change to uiFont's
    // mapping shows up here for every label.
    QCOMPARE(l->font(), uiFont(face, points, bold));
    // Asked for by name, one family, and drawn in it: a list of families
    // makes the toolkit look up the system's fallback fonts for every face.
    const QString family = face == Face::CenturyGothic ? u"TeX Gyre Adventor"_s
                                                       : u"Liberation Sans"_s;
    QCOMPARE(l->font().families(), QStringList{family});
    // QFontInfo reports the family actually resolved, so this row fails on a machine where the
    // named font is not installed.
    QCOMPARE(QFontInfo(l->font()).family(), family);
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    QVERIFY2(!l->autoFillBackground(), "labels are transparent over the picture");
    QVERIFY(l->wordWrap());
    // Masking with AlignHorizontal_Mask drops the vertical flags, so only left versus centre is
    // compared.
    QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

// The label column can also name a push button; texts() looks for a button first.
void TestInfoWindows::texts_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    const Factory f1 = createInstructionsWindow, f2 = createAboutWindow, f8 = createPowerRulesWindow;

    // The version lines of the two windows differ only in their blanks.
    QTest::newRow("Form1 version") << f1 << "Label1" << "Tarivo  Verzija    2.09  oktobar  2008.";
    QTest::newRow("Form2 version") << f2 << "Label1" << "Tarivo  Verzija   2.09  oktobar   2008.";
    QTest::newRow("Form1 Label2(0)") << f1 << "Label2(0)"
        << "Ovo je program za obračun utroška električne energije. Potrebno je da unesete staro stanje sa brojila tako što unosite Veću tarifu u rubriku VT, a zatim i Manju tarifu u rubriku  MT. Takođe je potrebno i uneti dan, mesec kao i godinu očitavanja.   Isto tako treba uneti podatke i za Novo stanje brojila.   Zatim kliknite na komandu OBRAČUNAJ, i program će vam izvršiti proračun ukupne potrošnje električne energije za zadati broj kW/h i zadati broj dana za koji se vrši obračun ukupne potrošnje.";
    QTest::newRow("Form1 Label2(1)") << f1 << "Label2(1)"
        << "Obratiti pažnju na to da li je stanje na brojilu sa decimalom ili ne. Broj iza decimale (iza zareza označen je) ne upisujemo u stanje.";
    QTest::newRow("Form2 Label2(1)") << f2 << "Label2(1)"
        << "U slučaju promene cena ili tarifnog sistema Elektro Privrede Srbije potražite noviju verziju programa  Tarivo";
    QTest::newRow("Form8 Label1") << f8 << "Label1"
        << "Jednom godišnje kupac može od distribucije da zahteva da mu se smanji obračunska snaga, da potom plati troškove ugradnje i trošak nabavke osigurača koji mu obezbeđuju samo tu ugovorenu snagu. Ukoliko kupac želi veću snagu od one koja mu se obračunava, može da podnese zahtev, posle čega će distribucija proveriti da li ima tehničkih mogućnosti za povećanje snage. ";
    QTest::newRow("Form8 Label2") << f8 << "Label2"
        << "Najnovijom izmenom Tarifnog sistema za prodaju električne energije svim kupcima sa trofaznim priključkom, čija je odobrena snaga između 11,04 i 17,25 kilovata, a koji mesečno troše do 350 kilovat-sati, obračunska snaga će do 31. decembra 2009. godine biti 6,9 kilovata (to odgovara automatskim osiguračima od 10 ampera) i za nju će plaćati 178,08 dinara. U slučaju da troše više od 350 kilovat-sati mesečno, obračunska snaga će biti 11,04 kilovata (to odgovara automatskim osiguračima od 16 ampera) i za nju će plaćati 284,92 dinara. Na taj način se obračunska snaga usklađuje sa potrošnjom. U prelaznom periodu, do 31. decembra 2009. godine, ovi kupci će moći da podnesu zahtev za ugradnju automatskih osigurača koji odgovaraju snazi koja im je potrebna. Ukoliko ne podnesu zahtev, po isteku prelaznog perioda obračunska snaga će biti jednaka trenutno odobrenoj snazi.";
    QTest::newRow("Form8 Label3(0)") << f8 << "Label3(0)"
        << "Onima koji imaju monofazni priključak obračunska snaga će, bez obzira na potrošnju, biti 5,75 kilovata i za nju će plaćati 148,40 dinara.";
    QTest::newRow("Form8 Label4") << f8 << "Label4"
        << "Svi kupci sa trofaznim priključkom koji imaju elektroenergetsku saglasnost na snagu manju od 11,04 kilovata ili više od 17,25 kilovata, kao i kupci sa monofaznim priključkom kojima je odoborena snaga iznad 5,75 kilovata, plaćaju obračunsku snagu u skladu s tim saglasnostima.";
    QTest::newRow("Form8 Label3(1)") << f8 << "Label3(1)" << "Navedene cene su bez uračunatog PDV-a.";
    QTest::newRow("Form1 Command1") << f1 << "Command1" << "U redu";
    QTest::newRow("Form2 Command1") << f2 << "Command1" << "U redu";
}

// Buttons and labels share one table; the button branch returns early once it has compared the
// text.
void TestInfoWindows::texts()
{
    QFETCH(Factory, factory);
    QFETCH(QString, label);
    QFETCH(QString, text);

    auto w = make(factory);
    // Unlike labelOf(), findChild here searches recursively, so a button nested at any depth is
    // found.
    if (auto *button = w->findChild<QPushButton *>(label)) {
        QCOMPARE(button->text(), text);
        return;
    }
    QLabel *l = labelOf(w.get(), label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
}

void TestInfoWindows::savingAdviceKeepsItsLineEndsAndBlanks()
{
    auto w = make(createSavingWindow);
    QLabel *l = labelOf(w.get(), u"Label1"_s);
    QVERIFY(l);
    const QString text = l->text();
    // The total length catches any character lost or added anywhere, including the runs of blanks
    // that are checked only in part below.
    QCOMPARE(text.size(), 2530);

    // 28 pieces mean exactly 27 CR LF pairs.
    const QStringList lines = text.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 28);
    // The extra line feeds open lines 3, 9, 11, 17 and 23 and appear nowhere else.
    QCOMPARE(text.count(QLatin1Char('\n')), 27 + 5);
    // With 27 carriage returns for 27 separators, every CR belongs to a CR LF pair; together with
    // the LF count, this leaves exactly five lone line feeds.
    QCOMPARE(text.count(QLatin1Char('\r')), 27);
    for (int i = 0; i < lines.size(); ++i) {
        const bool opensWithFeed = QList<int>{3, 9, 11, 17, 23}.contains(i + 1);
        QVERIFY2(lines[i].startsWith(QLatin1Char('\n')) == opensWithFeed, qPrintable(QString::number(i + 1)));
    }

    const QString heading = u"ŠTEDNJA JE NAJVEĆI I NAJJEFTINIJI IZVOR ENERGIJE"_s;
    // The heading must be followed by exactly 204 blanks and then the next sentence, so blanks may
    // not be collapsed or trimmed.
    QVERIFY(lines[0].startsWith(heading + QString(204, QLatin1Char(' ')) + u"Racionalna "_s));
    QVERIFY(lines[0].endsWith(u"porodice i domaćinstva."_s));

    QCOMPARE(lines[2], u"\nGrejanje 40%"_s);
    QCOMPARE(lines[9], u" Veš mašina"_s);
    QCOMPARE(lines[11], u"- Nije potrebno da se svaki veš pere temperaturom od 95°C. Svi savremeni deterdženti odlično peru i na nižim temperaturama."_s);
    QCOMPARE(lines[13], u"- Uvek treba da se pere onoliko veša koliko proizvodjač preporučujue."_s);
    // An empty piece comes from two CR LF pairs in a row.
    QCOMPARE(lines[14], QString());
    QCOMPARE(lines[15], u" Mašina za posudje"_s);
    // This line holds a single blank rather than being empty.
    QCOMPARE(lines[20], u" "_s);
    QCOMPARE(lines[21], u" Frižideri, zamrzivači i ostali rashladni uredjaji"_s);
    QCOMPARE(lines[25], QString());
    QCOMPARE(lines[26], u" Uopšte o aparatima za domaćinstvo"_s);
    QVERIFY(lines[27].startsWith(u"Prilikom odabiranja aparata"_s));
    QVERIFY(lines[27].endsWith(u"veliki potrošač."_s));
}

void TestInfoWindows::paragraphLinesStandApart_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("Form1 Label2(0)") << Factory(createInstructionsWindow) << "Label2(0)";
    QTest::newRow("Form1 Label2(1)") << Factory(createInstructionsWindow) << "Label2(1)";
    QTest::newRow("Form2 Label2(0)") << Factory(createAboutWindow) << "Label2(0)";
    QTest::newRow("Form2 Label2(1)") << Factory(createAboutWindow) << "Label2(1)";
}

// Wrapped lines stand about 1.2 em apart, so that no accent touches a
// descender of the line above: the paragraph's height grows by that step
// with each line.
void TestInfoWindows::paragraphLinesStandApart()
{
    QFETCH(Factory, factory);
    QFETCH(QString, paragraph);
    const auto window = make(factory);
    const QLabel *label = window->findChild<QLabel *>(paragraph);
    QVERIFY(label);

    // Lays the text out independently of the label, with the label's font and wrap width, to count
    // how many lines the label wraps it into.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // contentsRect() leaves out the label's margins and frame, giving the width the text
        // actually wraps into.
        line.setLineWidth(label->contentsRect().width());
        ++lines;
    }
    layout.endLayout();
    // At least two lines are needed to measure a step between lines; this also keeps the division
    // by lines - 1 below from dividing by zero.
    QVERIFY(lines >= 2);

    // At an unbounded width the text stays on one line, so this is the height of a single line.
    const int oneLine = label->heightForWidth(QWIDGETSIZE_MAX);
    // The extra height over one line, spread over the added lines; e.g. 100 px at the label's
    // width, 40 px for one line and 4 lines give a step of 20 px.
    const double step = double(label->heightForWidth(label->width()) - oneLine) / (lines - 1);
    // Half a pixel is allowed for rounding; e.g. a 15 px font needs a step of at least 17.5 px.
    QVERIFY2(step >= 1.2 * label->font().pixelSize() - 0.5, qPrintable(QString::number(step)));
}

void TestInfoWindows::captionsFitTheirBoxes_data() { addWindowRows(); }

// Any captions that overflowingCaptions() reports are joined with "; " into the failure message.
void TestInfoWindows::captionsFitTheirBoxes()
{
    QFETCH(Factory, factory);
    const auto window = make(factory);
    const QStringList overflowing = overflowingCaptions(*window);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u"; ")));
}

void TestInfoWindows::okButtonHidesAndKeeps_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::newRow("Form1") << Factory(createInstructionsWindow);
    QTest::newRow("Form2") << Factory(createAboutWindow);
}

void TestInfoWindows::okButtonHidesAndKeeps()
{
    QFETCH(Factory, factory);
    auto w = make(factory);
    auto *ok = w->findChild<QPushButton *>(u"Command1"_s);
    QVERIFY(ok);
    // 2880, 4560, 2295 and 375 divide to the rect at (192, 304) sized 153 by 25.
    QCOMPARE(ok->geometry(), px(2880, 4560, 2295, 375));
    w->show();
    // Waiting until the window is exposed makes sure the mouse click reaches a window that is
    // mapped on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    // The QPointer becomes null if the window is deleted, which is how the test tells hiding apart
    // from closing.
    QPointer<QWidget> watch(w.get());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    // Runs any pending deleteLater at once, so a window scheduled for deletion would already be
    // gone at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(watch, "hiding must keep the window");
}

void TestInfoWindows::holderKeepsHiddenWindow_data() { addWindowRows(); }

void TestInfoWindows::holderKeepsHiddenWindow()
{
    QFETCH(Factory, factory);
    int made = 0;
    // The counter captured by reference records every call to the factory the holder makes.
    LazyWindow<QWidget> holder([&] { ++made; return factory(); });

    // Hiding before any show must not build a window.
    holder.hide();
    QVERIFY(!holder.isVisible());
    QCOMPARE(made, 0);

    holder.show();
    QVERIFY(holder.isVisible());
    QWidget *first = holder.existing();
    holder.hide();
    QVERIFY(!holder.isVisible());
    // Flushing deferred deletions between hide and show means that a deletion triggered by hiding
    // would surface as a second build.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    holder.show();
    // One build across show, hide and show again, and the same widget pointer both times.
    QCOMPARE(made, 1);
    QCOMPARE(holder.existing(), first);
    QVERIFY(first->isVisible());
}

void TestInfoWindows::closeBoxDiscardsAndHolderRemakes_data() { addWindowRows(); }

void TestInfoWindows::closeBoxDiscardsAndHolderRemakes()
{
    QFETCH(Factory, factory);
    int made = 0;
    LazyWindow<QWidget> holder([&] { ++made; return factory(); });

    holder.show();
    QPointer<QWidget> first = holder.existing();
    // close() returns true when the close is accepted; with WA_DeleteOnClose the deletion is only
    // posted at this point.
    QVERIFY(first->close());
    QVERIFY(!holder.isVisible());
    // The holder must drop the window as soon as it closes, even though the widget still exists.
    QVERIFY(!holder.existing());

    // Shown again before the event loop has run the deletion: a new window,
    // not the one about to vanish.
    holder.show();
    // The second show builds again instead of reviving the window that is about to be deleted.
    QCOMPARE(made, 2);
    QWidget *second = holder.existing();
    QVERIFY(second != first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the posted deletion has run, the first window is gone and the QPointer reads null.
    QVERIFY(first.isNull());
    // Deleting the first window must not clear the holder's reference to the second.
    QCOMPARE(holder.existing(), second);
    QVERIFY(second->isVisible());
}

void TestInfoWindows::resizeShowsButtonFaceAndMovesNothing_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Form1") << Factory(createInstructionsWindow) << ":/pictures/info-background.png";
    QTest::newRow("Form2") << Factory(createAboutWindow) << ":/pictures/info-background.png";
    QTest::newRow("Form7") << Factory(createSavingWindow) << ":/pictures/saving-background.png";
    QTest::newRow("Form8") << Factory(createPowerRulesWindow) << ":/pictures/power-background.png";
}

void TestInfoWindows::resizeShowsButtonFaceAndMovesNothing()
{
    QFETCH(Factory, factory);
    QFETCH(QString, picture);

    auto w = make(factory);
    QList<QRect> before;
    // The list is taken once and reused, so before and after hold the same widgets in the same
    // order.
    const auto children = w->findChildren<QWidget *>();
    for (QWidget *child : children)
        before << child->geometry();

    w->resize(800, 800); // larger than every picture
    QList<QRect> after;
    for (QWidget *child : children)
        after << child->geometry();
    // No child may move or change size when the window grows, so nothing lays the children out
    // again.
    QCOMPARE(after, before);

    const QImage shot = w->grab().toImage();
    // The bottom-right corner of the 800 by 800 window lies outside every picture and must show
    // the palette's Button colour.
    QCOMPARE(shot.pixelColor(795, 795), w->palette().color(QPalette::Button));
    const QImage expected(picture);
    // A missing resource would turn the pixel comparisons below into comparisons against a null
    // image.
    QVERIFY2(!expected.isNull(), qPrintable(picture + u" does not load"_s));
    // Unscaled: the picture's own pixels, from the top-left corner on.
    QCOMPARE(shot.pixelColor(4, 4).rgb(), expected.pixelColor(4, 4).rgb());
    // Three pixels in from the picture's own far corner: a match here and at (4, 4) shows the
    // picture is drawn at its own size.
    const QPoint inner(expected.width() - 3, expected.height() - 3);
    QCOMPARE(shot.pixelColor(inner).rgb(), expected.pixelColor(inner).rgb());
    // Two pixels past the picture's corner the Button colour returns, so the picture is neither
    // stretched nor repeated.
    QCOMPARE(shot.pixelColor(expected.width() + 2, expected.height() + 2),
             w->palette().color(QPalette::Button));
}

// QTEST_MAIN creates the application object and runs the slots; the .moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
