/*
 * Tests the bill window: that it repeats each value read from the main window, works out the total
 * consumption text, carries fixed captions that fit their boxes, and prints each copy as a page of
 * the right size. FakePrintSetup plays the print dialog, the print system, the warning sink and
 * the bill printer at once, and hands itself to a SetupBillPrinter, so a click on the print
 * picture runs the program's printing code into a PDF file. A test shows the window, waits for the
 * print picture to appear, clicks it, and then waits through handOverEnds before reading warnings
 * or the file, since the job is handed over off the window's thread. PDF contents, title and page
 * size are read back with poppler's pdftotext and pdfinfo.
 */
#include "billlayout.h"
#include "billprinting.h"
#include "billwindow.h"
#include "consumptiontotal.h"
#include "labelfit.h"
#include "printsetup.h"
#include "printsystem.h"
#include "usernotifier.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


using namespace tarivo;
using namespace Qt::StringLiterals;

// Needed so PrintFailure can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tarivo::PrintFailure)

namespace {

using MainWindowCells = QHash<QString, QString>;

// The lambda keeps its own copy of the cells, so the returned reader stays valid after the
// caller's hash is gone; a name not in the hash reads as an empty string.
BillWindow::MainWindowText reader(const MainWindowCells &cells)
{
    return [cells](const QString &name) { return cells.value(name); };
}

// The figures of one complete calculation, as the main window shows them.
MainWindowCells calculatedBill()
{
    // Keys are the main window's control names; any control not listed reads empty through reader.
    return {
        {"Combo1", "01"}, {"Combo2", "jan"}, {"Combo3", "01"}, {"Combo4", "feb"},
        {"Label32", "2024"}, {"Label33", "2024"}, {"Label22", "31"},
        {"txtVT1", "12345"}, {"txtVT2", "13579"}, {"txtMT1", "5432"}, {"txtMT2", "6008"},
        {"Label30", "1234"}, {"Label31", "576"},
        {"Label4", "360"}, {"Label5", "3,679"}, {"Label6", "1.324,44"},
        {"Label7", "170"}, {"Label8", "0,920"}, {"Label9", "156,40"},
        {"Label10", "440"}, {"Label11", "5,518"}, {"Label12", "2.427,92"},
        {"Label13", "210"}, {"Label14", "1,380"}, {"Label15", "289,80"},
        {"Label16", "434"}, {"Label17", "11,037"}, {"Label18", "4.790,06"},
        {"Label19", "196"}, {"Label20", "2,759"}, {"Label21", "540,76"},
        {"Label36", "10.953,89"}, {"Label37", "148,40"}, {"Label24", "95,83"},
        {"Label26", "11.198,12"}, {"Label27", "2.015,66"}, {"Label28", "13.213,78"},
    };
}

// Prints the way the program does, with the printer question answered
// without a dialog and the print system's answers given; notes what the bill
// looked like at the moment it asked, and records the warnings.
class FakePrintSetup final : public PrintSetup, public PrintSystem, public UserNotifier, public BillPrinter {
public:
    // Path the PDF printer is pointed at in choose; tests that look at output place it in a
    // temporary directory.
    QString outputFile;
    // Handed to the printer as its copy count, so the program sees the copies as the user's
    // choice.
    int copies = 1;
    // What choose returns: false acts as the user cancelling the printer question.
    bool confirm = true;
    // Returned for every job by submissionRefusal, so a test can make the print system refuse
    // after the user confirms.
    PrintFailure submissionAnswer = PrintFailure::None;
    // Counts calls to choose; tests expect one per whole click on the print picture and none
    // otherwise.
    int asked = 0;
    // Snapshot taken inside choose; tests expect it false, meaning the picture was hidden before
    // the question was asked.
    bool pictureShownWhenAsked = false;
    // Snapshot taken inside choose; tests expect it false, so the timer that shows the picture
    // cannot bring it back during printing.
    bool timerRunningWhenAsked = false;
    QString documentName;
    QStringList warnings;
    QList<WarningIcon> icons;

    bool choose(QPrinter &printer, QWidget *parent) override
    {
        ++asked;
        // The parent is the bill window; its picture and timer are found by object name.
        pictureShownWhenAsked = parent->findChild<QWidget *>("Picture1")->isVisible();
        timerRunningWhenAsked = parent->findChild<QTimer *>("Timer1")->isActive();
        // Read before the printer is redirected, so it holds the job name the program chose.
        documentName = printer.docName();
        // PDF output keeps the job off any real printer and leaves a file the tests can read back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        printer.setCopyCount(copies);
        return confirm;
    }
    PrintFailure submissionRefusal(const QPrinter &) override { return submissionAnswer; }
    // Text and icon go into parallel lists, one entry per call, so a test can check a failure was
    // told exactly once and with which icon.
    void warn(const QString &text, WarningIcon icon) override
    {
        warnings << text;
        icons << icon;
    }
    void beep() override {}
    void announce(const QString &) override {}

    // Delegates to the real printer, so the test exercises the program's own printing code.
    void print(QWidget &window, const QString &name) override { printing.print(window, name); }
    // The job is handed over off the window's thread; its outcome is told
    // once the hand-over ends.
    bool handOverEnds() { return QTest::qWaitFor([this] { return !printing.isHandingOver(); }, 10000); }

    // The fake serves as each collaborator the printer is built from; printing is declared last,
    // after the fields it never reads at construction.
    SetupBillPrinter printing{*this, *this, *this};
};

QString labelText(const QWidget &bill, const QString &name)
{
    const auto *label = bill.findChild<QLabel *>(name);
    // A missing label yields a marker text instead of an empty string, so a test expecting an
    // empty cell fails rather than passing on a label that does not exist.
    return label ? label->text() : u"<no label %1>"_s.arg(name);
}

QWidget *printPicture(const QWidget &bill)
{
    // Null when the window has no such child.
    return bill.findChild<QWidget *>("Picture1");
}

struct Word {
    QString text;
    // xMin/yMin give the top-left corner and xMax/yMax the bottom-right, as pdftotext reports
    // them.
    QRectF box;   // points, from the page's top-left corner
};

// Each page's words with their boxes, as poppler reads them from the PDF.
QList<QList<Word>> pdfWords(const QString &pdf)
{
    QProcess tool;
    // With -bbox pdftotext writes markup holding one word element per word with its box; "-" sends
    // it to standard output instead of a file.
    tool.start("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
    // A timeout or nonzero exit gives no pages, which then fails the page-count comparison rather
    // than the parsing.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    QList<QList<Word>> pages;
    // Each match is either a page start, which has no groups, or a word with its four coordinates
    // and text; word text is taken as written in the markup, with no entity decoding.
    static const QRegularExpression token(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto match = token.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        // Only the page alternative matches exactly this text, so each page start opens a new word
        // list.
        if (m.captured(0) == u"<page "_s) {
            pages.append(QList<Word>());
        } else if (!pages.isEmpty()) {
            // Coordinates are parsed in the order xMin, yMin, xMax, yMax, matching the capture
            // groups.
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            pages.last().append({m.captured(5), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

QString pdfTitle(const QString &pdf)
{
    QProcess tool;
    // The exit code is not checked; a failed run gives no output and so an empty title.
    tool.start("pdfinfo", {pdf});
    if (!tool.waitForFinished(30000))
        return {};
    // Multiline mode lets ^ and $ match at each line of pdfinfo's key-and-value listing, so only
    // the Title line is picked.
    static const QRegularExpression title(R"re(^Title:\s+(.*)$)re", QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(tool.readAllStandardOutput())).captured(1);
}

QSizeF pdfFirstPageSize(const QString &pdf)
{
    QProcess tool;
    tool.start("pdfinfo", {pdf});
    if (!tool.waitForFinished(30000))
        return {};
    static const QRegularExpression size(R"re(Page size:\s+([\d.]+) x ([\d.]+) pts)re");
    const auto m = size.match(QString::fromUtf8(tool.readAllStandardOutput()));
    // Without a match the result is an invalid size of -1 by -1, which fails the size check that
    // uses it.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Returns the first word equal to the text, pointing into the page list, so it is valid only while
// that list lives.
const Word *findWord(const QList<Word> &page, const QString &text)
{
    for (const Word &word : page)
        if (word.text == text)
            return &word;
    return nullptr;
}

} // namespace

class BillWindowTest : public QObject {
    Q_OBJECT

private slots:
    void copiesEveryValueFromItsSource();
    void emptyMainWindowGivesEmptyCellsAndZeroTotal();
    void totalConsumptionOnTheBill();
    void totalConsumption_data();
    void totalConsumption();
    void fixedTexts_data();
    void fixedTexts();
    void captionsFitTheirBoxes();
    void textsKeepTheirInk_data();
    void textsKeepTheirInk();
    void windowIsPlacedFixedAndDiscardedOnClose();
    void printPictureAppearsLateAndGoesForGood();
    void printPictureNeedsAWholeClick_data();
    void printPictureNeedsAWholeClick();
    void printsOnePagePerCopyAtPhysicalSize();
    void failedPrintIsTold_data();
    void failedPrintIsTold();
    void lostCopiesAreCounted();
    void printJobIsNamedAfterTheBill_data();
    void printJobIsNamedAfterTheBill();
    void printPassCount_data();
    void printPassCount();
};

// A bill cell may repeat a main-window control of the same name but different meaning, so the
// pairs are listed explicitly rather than matched by name.
void BillWindowTest::copiesEveryValueFromItsSource()
{
    // Bill cell -> main-window control it repeats.
    const QList<QPair<QString, QString>> sources = {
        {"Label4", "Combo1"}, {"Label6", "Combo2"}, {"Label5", "Combo3"}, {"Label7", "Combo4"},
        {"Label8", "Label32"}, {"Label9", "Label33"}, {"Label10", "Label22"},
        {"Label11", "txtVT1"}, {"Label12", "txtVT2"}, {"Label13", "txtMT1"}, {"Label14", "txtMT2"},
        {"Label16", "Label30"}, {"Label18", "Label31"},
        {"Label20", "Label4"}, {"Label26", "Label5"}, {"Label32", "Label6"},
        {"Label21", "Label7"}, {"Label27", "Label8"}, {"Label33", "Label9"},
        {"Label22", "Label10"}, {"Label28", "Label11"}, {"Label34", "Label12"},
        {"Label23", "Label13"}, {"Label29(1)", "Label14"}, {"Label35", "Label15"},
        {"Label24", "Label16"}, {"Label30", "Label17"}, {"Label36", "Label18"},
        {"Label25(0)", "Label19"}, {"Label31", "Label20"}, {"Label37", "Label21"},
        {"Label42(0)", "Label36"}, {"Label42(1)", "Label36"}, {"Label42(2)", "Label37"},
        {"Label43", "Label24"}, {"Label44", "Label26"}, {"Label45", "Label27"}, {"Label46", "Label28"},
    };
    // Every source text is different and carries blanks at both ends, so a
    // cell copied from the wrong control or trimmed on the way shows up.
    MainWindowCells cells;
    // Label36 feeds two bill cells and gets the same text both times; e.g. Combo1 reads as "
    // Combo1 ž,5 ", with a non-ASCII letter and a comma also checked to survive the copy.
    for (const auto &[bill, form3] : sources)
        cells.insert(form3, u"  %1 ž,5 "_s.arg(form3));
    FakePrintSetup printer;
    // Cells are filled at construction; the window is never shown here.
    const BillWindow bill(reader(cells), printer);

    for (const auto &[billName, form3] : sources)
        QVERIFY2(labelText(bill, billName) == cells.value(form3),
                 qPrintable(u"%1 shows \"%2\""_s.arg(billName, labelText(bill, billName))));
}

void BillWindowTest::emptyMainWindowGivesEmptyCellsAndZeroTotal()
{
    // Before the first complete calculation only the old reading's year is there.
    FakePrintSetup printer;
    const BillWindow bill(reader({{"Label32", "2024"}}), printer);

    // Label8 repeats Label32, the only control given a value, so it carries the year while every
    // other cell stays empty.
    QCOMPARE(labelText(bill, "Label8"), u"2024"_s);
    for (const char *cell : {"Label4", "Label9", "Label10", "Label14", "Label16", "Label18", "Label20",
                             "Label29(1)", "Label37", "Label42(0)", "Label42(2)", "Label46"})
        QVERIFY2(labelText(bill, cell).isEmpty(), cell);
    // With both consumption controls empty the total is written as 0, not left blank.
    QCOMPARE(labelText(bill, "Label41"), u"0"_s);
}

void BillWindowTest::totalConsumptionOnTheBill()
{
    FakePrintSetup printer;
    const BillWindow bill(reader({{"Label30", "1234"}, {"Label31", "567"}}), printer);
    // 1234 + 567 gives 1801, written with no grouping separator.
    QCOMPARE(labelText(bill, "Label41"), u"1801"_s);
}

// Rows give the two side texts and the expected total text; an empty expected text means the total
// is left blank.
void BillWindowTest::totalConsumption_data()
{
    QTest::addColumn<QString>("vt");
    QTest::addColumn<QString>("mt");
    QTest::addColumn<QString>("total");

    QTest::newRow("register totals") << "1234" << "567" << "1801";
    QTest::newRow("both empty") << "" << "" << "0";
    QTest::newRow("one empty") << "" << "42" << "42";
    // Only the leading number of each side counts: "12 kWh" gives 12 and "1,5" gives 1, so the
    // total is 13.
    QTest::newRow("leading number only") << "12 kWh" << "1,5" << "13";
    // 12.5 and 13.5 give 26 whether each half goes to even (12 + 14) or the exact sum is taken.
    QTest::newRow("halves to even") << "12.5" << "13.5" << "26";
    QTest::newRow("negative") << "-5" << "3" << "-2";
    // Beyond 32 bits the sum is still exact.
    QTest::newRow("sum past 32 bits") << "2147483647" << "1" << "2147483648";
    QTest::newRow("sum below 32 bits") << "-2147483648" << "-1" << "-2147483649";
    QTest::newRow("sides past 32 bits") << "3000000000" << "4000000000" << "7000000000";
    // 9007199254740991 is 2^53 − 1, the largest integer a double holds with its neighbours exact,
    // so adding 1 is still exact.
    QTest::newRow("largest exact side") << "9007199254740991" << "1" << "9007199254740992";
    // No exact value to add: left empty rather than printed wrong.
    QTest::newRow("side of 2^53") << "9007199254740992" << "0" << "";
    QTest::newRow("side past 2^53") << "0" << "9007199254740993" << "";
    QTest::newRow("digits beyond a double") << QString(400, u'9') << "5" << "";
}

void BillWindowTest::totalConsumption()
{
    QFETCH(QString, vt);
    QFETCH(QString, mt);
    QFETCH(QString, total);
    // totalConsumptionText needs no window, so the rows run without building one.
    QCOMPARE(totalConsumptionText(vt, mt), total);
}

void BillWindowTest::fixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Spaces out each word's letters with one blank and separates words with three; e.g. "Račun
    // za" becomes "R a č u n   z a".
    const auto spaced = [](const QStringList &words) {
        QStringList letterWords;
        for (const QString &word : words) {
            QStringList letters;
            for (const QChar c : word)
                letters << QString(c);
            letterWords << letters.join(u' ');
        }
        return letterWords.join(u"   "_s);
    };
    QTest::newRow("title") << "Label1" << spaced({"Račun", "za", "utrošak", "električne", "energije"});
    QTest::newRow("reading headings") << "Label2"
        << "Stanje brojila" + QString(22, u' ') + u"Prethodno VT"_s + QString(11, u' ') + u"Novo VT"_s
               + QString(16, u' ') + u"Prethodno MT"_s + QString(11, u' ') + u"Novo MT"_s;
    QTest::newRow("old date") << "Label3(0)" << "Prethodno stanje čitano dana:";
    QTest::newRow("day count") << "Label3(2)" << "Broj dana između starog i novog stanja:";
    QTest::newRow("grid total") << "Label19(3)" << "Ukupno";
    QTest::newRow("billing power") << "Label19(16)" << "Obračunska snaga brujila:";
    QTest::newRow("VAT base") << "Label19(6)" << "Osnovica za  PDV:";
    QTest::newRow("VAT") << "Label19(7)" << "PDV  18 %:";
    QTest::newRow("total") << "Label19(8)" << "Zaduženje za obračun:";
    QTest::newRow("unit") << "Label19(13)" << "din";
    // Compared against the program's own function, so the row checks the label uses it rather than
    // a text of its own.
    QTest::newRow("maker address") << "Label29(2)" << makerWebAddress();
}

void BillWindowTest::fixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    FakePrintSetup printer;
    // An empty reader shows the fixed captions with no figures around them.
    const BillWindow bill(reader({}), printer);
    QCOMPARE(labelText(bill, name), text);
}

void BillWindowTest::captionsFitTheirBoxes()
{
    FakePrintSetup printer;
    const BillWindow bill(reader({}), printer);
    // Each entry describes one caption that does not fit; they are joined into the failure
    // message.
    const QStringList overflowing = overflowingCaptions(bill);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u"; ")));
}

void BillWindowTest::textsKeepTheirInk_data()
{
    QTest::addColumn<bool>("paper");
    QTest::addColumn<QString>("year");

    // A zero year shows today's date in its place.
    QTest::newRow("screen, years") << false << "2008";
    // A longer text than a year, checking the cell still has room for it.
    QTest::newRow("screen, today's date") << false << "13.12.26.";
    QTest::newRow("paper, years") << true << "2008";
    QTest::newRow("paper, today's date") << true << "13.12.26.";
}

void BillWindowTest::textsKeepTheirInk()
{
    QFETCH(bool, paper);
    QFETCH(QString, year);

    MainWindowCells cells = calculatedBill();
    // Both year cells take the row's text so each width is checked in both places.
    cells["Label32"] = year;
    cells["Label33"] = year;
    FakePrintSetup setup;
    const BillWindow bill(reader(cells), setup);

    // A label draws its text clipped to its contents; the printer lays each
    // text out again at its own resolution, where letters run a little wider.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Label geometry is in 96-dpi screen pixels; on paper it is scaled to the printer's grid, e.g.
    // at 1200 dpi by 12.5.
    const double scale = paper ? printer.logicalDpiX() / 96.0 : 1;
    QStringList cut;
    for (const QLabel *label : bill.findChildren<QLabel *>()) {
        // Empty or hidden labels draw nothing, so they cannot lose ink.
        if (label->text().isEmpty() || label->isHidden())
            continue;
        // Sized in points, the font keeps its size on the printer's finer grid.
        QFont font = label->font();
        if (paper)
            font.setPointSizeF(font.pixelSize() * 72.0 / 96);
        // On paper the metrics come from the printer, so letter widths are those of the printer's
        // layout rather than the screen's.
        const QFontMetricsF metrics(font, paper ? static_cast<QPaintDevice *>(&printer) : label);
        const QRectF room(QPointF(label->contentsRect().topLeft()) * scale, QSizeF(label->contentsRect().size()) * scale);
        // Alignment and word wrap are passed as the label uses them, since wrapping changes how
        // tall the needed box is.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRectF needed = metrics.boundingRect(room, flags, label->text());
        // The hundredth of a unit allowed on each side absorbs floating-point rounding in the
        // scaled boxes.
        if (!room.adjusted(-0.01, -0.01, 0.01, 0.01).contains(needed))
            cut << u"%1 \"%2\" needs %3 x %4, has %5 x %6"_s
                       .arg(label->objectName(), label->text())
                       .arg(needed.width() / scale, 0, 'f', 1).arg(needed.height() / scale, 0, 'f', 1)
                       .arg(room.width() / scale).arg(room.height() / scale);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
}

void BillWindowTest::windowIsPlacedFixedAndDiscardedOnClose()
{
    FakePrintSetup printer;
    QPointer<BillWindow> bill = new BillWindow(reader(calculatedBill()), printer);

    // The window's size and position are fixed values, so any layout change shows up here.
    QCOMPARE(bill->objectName(), u"Form6"_s);
    // The title spaces out the word letter by letter and pads with 137 blanks before the address.
    QCOMPARE(bill->windowTitle(), "R a č u n" + QString(137, u' ') + makerWebAddress());
    QCOMPARE(bill->geometry(), QRect(279, 85, 632, 656));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(bill->minimumSize(), bill->maximumSize());
    QVERIFY(!(bill->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(bill->windowFlags() & Qt::WindowCloseButtonHint);

    // The main window opens a new bill once the user has closed this one.
    bill->show();
    QVERIFY(bill->close());
    // The pointer clears only when the window is destroyed, which happens on a later turn of the
    // event loop, so the check is retried.
    QTRY_VERIFY(bill.isNull());
}

void BillWindowTest::printPictureAppearsLateAndGoesForGood()
{
    QTemporaryDir dir;
    FakePrintSetup printer;
    printer.outputFile = dir.filePath("cancelled.pdf");
    // Cancelling keeps the test to the picture's showing and hiding, with nothing printed.
    printer.confirm = false;
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    BillWindow bill(reader(calculatedBill()), printer);
    bill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bill));

    QWidget *picture = printPicture(bill);
    QVERIFY(picture);
    // Hidden right after the window appears; it is shown later by the window's timer.
    QVERIFY(picture->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(picture->isVisible(), 5000);
    // Timed from before construction, so the picture may not appear sooner than 650 ms after the
    // bill is built.
    QVERIFY2(sinceLoad.elapsed() >= 650, qPrintable(QString::number(sinceLoad.elapsed())));

    // The click reaches choose before it returns, so the counters can be read right after it.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(printer.asked, 1);
    QVERIFY(!printer.pictureShownWhenAsked);
    QVERIFY(!printer.timerRunningWhenAsked);
    // A cancelled question leaves no file behind.
    QVERIFY(!QFile::exists(printer.outputFile));

    // Long enough for the timer to have fired again if it were still running; the picture must
    // stay hidden.
    QTest::qWait(1500);
    QVERIFY(picture->isHidden());
}

void BillWindowTest::printPictureNeedsAWholeClick_data()
{
    // Rows say whether the press lands on the picture and where the button is let go; asked is how
    // many questions must follow.
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("releasedOverIt");
    QTest::addColumn<int>("asked");

    QTest::newRow("press and release over it") << true << true << 1;
    QTest::newRow("pressed, let go off it") << true << false << 0;
    QTest::newRow("let go over it, pressed elsewhere") << false << true << 0;
}

void BillWindowTest::printPictureNeedsAWholeClick()
{
    QFETCH(bool, pressed);
    QFETCH(bool, releasedOverIt);
    QFETCH(int, asked);

    FakePrintSetup printer;
    printer.confirm = false;
    BillWindow bill(reader(calculatedBill()), printer);
    bill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bill));
    QTRY_VERIFY_WITH_TIMEOUT(printPicture(bill)->isVisible(), 5000);

    QWidget *picture = printPicture(bill);
    const QPoint centre = picture->rect().center();
    if (pressed)
        QTest::mousePress(picture, Qt::LeftButton, {}, centre);
    // x = -40 lies left of the picture's rectangle, so that release falls outside it.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, releasedOverIt ? centre : QPoint(-40, centre.y()));
    QCOMPARE(printer.asked, asked);
    // The picture hides only when the printer question was asked; a broken click leaves it shown.
    QCOMPARE(picture->isVisible(), asked == 0);
}

void BillWindowTest::printsOnePagePerCopyAtPhysicalSize()
{
    // The check needs both poppler tools; without them the test is skipped, not failed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("poppler-utils are not installed");
    QTemporaryDir dir;
    FakePrintSetup printer;
    printer.outputFile = dir.filePath("bill.pdf");
    // Three copies must come out as three pages, each checked for the same figures and placement.
    printer.copies = 3;
    BillWindow bill(reader(calculatedBill()), printer);
    bill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bill));
    QTRY_VERIFY_WITH_TIMEOUT(printPicture(bill)->isVisible(), 5000);

    QTest::mouseClick(printPicture(bill), Qt::LeftButton);
    QVERIFY(!printer.pictureShownWhenAsked);
    // The pointer shows the program busy while the job is handed over.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QVERIFY(printer.handOverEnds());
    // The busy pointer is removed once the hand-over ends, whatever its outcome.
    QVERIFY(!QGuiApplication::overrideCursor());

    const QSizeF page = pdfFirstPageSize(printer.outputFile);
    // 9480 x 9840 twips are 474 x 492 points.
    QVERIFY2(page.width() >= 474 && page.height() >= 492, qPrintable(u"%1 x %2"_s.arg(page.width()).arg(page.height())));

    // The PDF title is the job name the program set on the printer.
    QCOMPARE(pdfTitle(printer.outputFile), u"Račun za utrošak električne energije, 01 jan 2024 – 01 feb 2024"_s);

    const QList<QList<Word>> pages = pdfWords(printer.outputFile);
    QCOMPARE(pages.size(), 3);
    for (const QList<Word> &words : pages) {
        // Each figure comes from calculatedBill; 1810 is 1234 + 576, the total consumption the
        // bill works out itself.
        for (const char *figure : {"13.213,78", "11.198,12", "2.015,66", "10.953,89", "1810", "brujila:"})
            QVERIFY2(findWord(words, QString::fromUtf8(figure)), figure);
        // Texts stand where their labels are on the window, twips / 20 in
        // points from the paper's corner: the page is the client area at its
        // physical size, without printer margins.
        const Word *oldDate = findWord(words, "Prethodno");
        const Word *total = findWord(words, u"Zaduženje"_s);
        QVERIFY(oldDate && total);
        // 1200 / 20 = 60 points from the left and 1320 / 20 = 66 from the top; 2 and 3 points of
        // tolerance allow for the word box around the glyphs.
        QVERIFY2(qAbs(oldDate->box.left() - 1200 / 20.0) < 2 && qAbs(oldDate->box.top() - 1320 / 20.0) < 3,
                 qPrintable(u"%1, %2"_s.arg(oldDate->box.left()).arg(oldDate->box.top())));
        // 4800 / 20 = 240 points from the left and 6720 / 20 = 336 from the top.
        QVERIFY2(qAbs(total->box.left() - 4800 / 20.0) < 2 && qAbs(total->box.top() - 6720 / 20.0) < 3,
                 qPrintable(u"%1, %2"_s.arg(total->box.left()).arg(total->box.top())));
    }
}

void BillWindowTest::failedPrintIsTold_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<PrintFailure>("submissionAnswer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("warning"); // FILE stands for the output file; empty: none

    // Every warning ends with this advice, after the opening line and the cause.
    const QString reopen = u"\nZatvorite račun i ponovo ga otvorite: komanda „Štampaj račun“ će se ponovo pojaviti."_s;
    const QString notPrinted = u"Račun nije odštampan.\n"_s;
    const auto none = PrintFailure::None;
    QTest::newRow("printed") << true << none << u"bill.pdf"_s << QString();
    // The print system would refuse, yet cancelling stays silent.
    QTest::newRow("cancelled") << false << PrintFailure::QueueRefusesJobs << u"bill.pdf"_s << QString();
    QTest::newRow("job refused when handed over")
        << true << PrintFailure::QueueRefusesJobs << u"bill.pdf"_s
        << notPrinted + u"Štampač trenutno ne prima zadatke za štampanje."_s + reopen;
    QTest::newRow("print service gone when handed over")
        << true << PrintFailure::NoPrintService << u"bill.pdf"_s
        << notPrinted + u"Sistem za štampanje ne odgovara."_s + reopen;
    QTest::newRow("other refusal")
        << true << PrintFailure::PrinterError << u"bill.pdf"_s
        << notPrinted + u"Štampanje je prekinuto zbog greške štampača."_s + reopen;
    // The subfolder is never created inside the temporary directory, so the file cannot be opened.
    QTest::newRow("file cannot be written")
        << true << none << u"missing-folder/bill.pdf"_s
        << notPrinted + u"Datoteka „FILE“ ne može da se upiše."_s + reopen;
    // Opens, but every write fails, as on a full disk.
    QTest::newRow("file on a full disk")
        << true << none << u"full.pdf"_s << notPrinted + u"Datoteka „FILE“ ne može da se upiše."_s + reopen;
}

// Cancel stays silent; anything else that keeps the bill off the paper is
// told, once, with the stop sign, and the bill stays as it is.
void BillWindowTest::failedPrintIsTold()
{
    QFETCH(bool, confirm);
    QFETCH(PrintFailure, submissionAnswer);
    QFETCH(QString, fileName);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    FakePrintSetup printer;
    printer.outputFile = dir.filePath(fileName);
    // /dev/full accepts opening but fails every write with "no space left", so the program meets a
    // write error after opening.
    if (fileName == u"full.pdf")
        QVERIFY(QFile::link(u"/dev/full"_s, printer.outputFile));
    // Two copies, so the file is written more than once before the outcome is known.
    printer.copies = 2;
    printer.confirm = confirm;
    printer.submissionAnswer = submissionAnswer;
    BillWindow bill(reader(calculatedBill()), printer);
    bill.show();
    QTRY_VERIFY_WITH_TIMEOUT(printPicture(bill)->isVisible(), 5000);

    QTest::mouseClick(printPicture(bill), Qt::LeftButton);
    QCOMPARE(printer.asked, 1);
    // Waited for even after a cancel; it returns at once when no hand-over was started.
    QVERIFY(printer.handOverEnds());
    if (warning.isEmpty()) {
        QCOMPARE(printer.warnings, QStringList());
    } else {
        // The expected text names the file by the full path the printer was given.
        QCOMPARE(printer.warnings, QStringList{warning.replace(u"FILE"_s, printer.outputFile)});
        QCOMPARE(printer.icons, QList<WarningIcon>{WarningIcon::Stop});
    }
    if (!confirm)
        QVERIFY(!QFile::exists(printer.outputFile));
    // Whatever the outcome the bill stays open and the picture stays hidden, so printing again
    // needs the window reopened.
    QVERIFY(bill.isVisible());
    QVERIFY(printPicture(bill)->isHidden());
}

// From the second copy on the text says which copy was the first lost.
void BillWindowTest::lostCopiesAreCounted()
{
    // With copy 3 as the first lost, the opening line names the copy printing stopped at instead
    // of saying the bill was not printed at all.
    QCOMPARE(printFailureText({PrintFailure::PrinterError, 3, {}}),
             u"Račun nije odštampan počev od 3. kopije.\nŠtampanje je prekinuto zbog greške štampača.\n"
             u"Zatvorite račun i ponovo ga otvorite: komanda „Štampaj račun“ će se ponovo pojaviti."_s);
}

void BillWindowTest::printJobIsNamedAfterTheBill_data()
{
    // The changed cells override those of calculatedBill for each row.
    QTest::addColumn<MainWindowCells>("changed");
    QTest::addColumn<QString>("name");

    const QString heading = u"Račun za utrošak električne energije"_s;
    QTest::newRow("period") << MainWindowCells{} << heading + u", 01 jan 2024 – 01 feb 2024"_s;
    // Day and year are taken as typed, "9" without a leading zero and a three-digit year.
    QTest::newRow("one-digit day, year of three digits")
        << MainWindowCells{{"Combo3", "9"}, {"Label33", "202"}} << heading + u", 01 jan 2024 – 9 feb 202"_s;
    // A zero year leaves today's date in the year cell: no period to name.
    QTest::newRow("year cell holds today's date") << MainWindowCells{{"Label32", "13.12.26."}} << heading;
    // A day that is not a whole number gives no period, only the heading.
    QTest::newRow("fractional day") << MainWindowCells{{"Combo3", "2.9"}} << heading;
    QTest::newRow("empty month") << MainWindowCells{{"Combo4", ""}} << heading;
    QTest::newRow("month typed with a slash") << MainWindowCells{{"Combo2", "jan/feb"}} << heading;
}

void BillWindowTest::printJobIsNamedAfterTheBill()
{
    QFETCH(MainWindowCells, changed);
    QFETCH(QString, name);

    MainWindowCells cells = calculatedBill();
    // QHash::insert with a hash overwrites each key already present.
    cells.insert(changed);
    FakePrintSetup printer;
    // Only the job name is needed, so the question is cancelled and nothing is printed.
    printer.confirm = false;
    BillWindow bill(reader(cells), printer);
    bill.show();
    QTRY_VERIFY_WITH_TIMEOUT(printPicture(bill)->isVisible(), 5000);

    QTest::mouseClick(printPicture(bill), Qt::LeftButton);
    QCOMPARE(printer.documentName, name);
}

void BillWindowTest::printPassCount_data()
{
    // Rows give whether the printer makes the copies itself, the requested count, and how many
    // passes the program prints.
    QTest::addColumn<bool>("printerMakesCopies");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("passes");

    QTest::newRow("one copy") << false << 1 << 1;
    QTest::newRow("copies sent one by one") << false << 3 << 3;
    QTest::newRow("printer makes the copies") << true << 3 << 1;
    // 32767 is the largest count accepted; it is sent as that many passes.
    QTest::newRow("largest 16-bit count") << false << 32767 << 32767;
    // Counts past 32767, zero or negative give no passes at all.
    QTest::newRow("count past 16 bits") << false << 32768 << 0;
    QTest::newRow("count past 16 bits, printer copies") << true << 40000 << 0;
    QTest::newRow("no copies") << false << 0 << 0;
    QTest::newRow("no copies, printer copies") << true << 0 << 0;
    QTest::newRow("negative") << false << -2 << 0;
}

void BillWindowTest::printPassCount()
{
    QFETCH(bool, printerMakesCopies);
    QFETCH(int, copies);
    QFETCH(int, passes);
    // Qualified, since this slot's own name would otherwise hide the program's function.
    QCOMPARE(tarivo::printPassCount(printerMakesCopies, copies), passes);
}

// QTEST_MAIN builds the application object and runs every private slot; the moc file supplies the
// metadata Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(BillWindowTest)
#include "tst_billwindow.moc"
