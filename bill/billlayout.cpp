#include "billlayout.h"

#include "controls.h"
#include "uifont.h"
#include "vatcaption.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <array>
#include <string>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

enum class Look { Plain, Title, Maker };

struct LabelRow {
    const char *name;
    int left, top, width, height;
    Qt::Alignment alignment;
    const char *text; // UTF-8; empty for a value cell filled when the bill loads
    bool autoSize = false;
    Look look = Look::Plain;
};

struct LineRow {
    const char *name;
    int x1, y1, x2, y2;
};

constexpr char makerAddress[] = "www.tarivo.example.org";

constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment right = Qt::AlignRight;
constexpr Qt::Alignment centre = Qt::AlignHCenter;

constexpr int frameLeft = 1080;
constexpr int frameRight = 8520;

// An outer frame cut by full-width rules into four boxes.
constexpr std::array<LineRow, 17> frameLines{{
    {"Line1", frameLeft, 1200, frameRight, 1200},
    {"Line2", frameLeft, 1200, frameLeft, 2160},
    {"Line4", frameRight, 1200, frameRight, 2160},
    {"Line3", frameLeft, 2160, frameRight, 2160},
    {"Line5", frameLeft, 2160, frameLeft, 3000},
    {"Line7", frameRight, 2160, frameRight, 3000},
    {"Line6", frameLeft, 3000, frameRight, 3000},
    {"Line9", frameLeft, 3000, frameLeft, 5160},
    {"Line11", frameRight, 3000, frameRight, 5160},
    {"Line10", frameLeft, 5160, frameRight, 5160},
    {"Line8", frameLeft, 3320, frameRight, 3320},
    {"Line12", frameLeft, 3800, frameRight, 3800},
    {"Line13", frameLeft, 4280, frameRight, 4280},
    {"Line14", frameLeft, 4760, frameRight, 4760},
    {"Line15", frameLeft, 5160, frameLeft, 9720},
    {"Line17", frameRight, 5160, frameRight, 9720},
    {"Line16", frameLeft, 9720, frameRight, 9720},
}};

// clang-format off
const LabelRow fixedLabels[] = {
    {"Label1", 960, 600, 7695, 375, centre,
     "R a č u n   z a   u t r o š a k   e l e k t r i č n e   e n e r g i j e", false, Look::Title},

    // Box 1: reading dates.
    {"Label3(0)", 1200, 1320, 2175, 255, left, "Prethodno stanje čitano dana:"},
    {"Label4", 3600, 1320, 375, 255, left, ""},
    {"Label6", 3960, 1320, 375, 255, left, ""},
    {"Label8", 4320, 1320, 345, 255, right, ""},
    {"Label3(1)", 1200, 1560, 2175, 255, left, "Novo stanje čitano dana:"},
    {"Label5", 3600, 1560, 375, 255, left, ""},
    {"Label7", 3960, 1560, 375, 255, left, ""},
    {"Label9", 4320, 1560, 345, 255, right, ""},
    {"Label3(2)", 1200, 1800, 3015, 255, left, "Broj dana između starog i novog stanja:"},
    {"Label10", 4320, 1800, 345, 255, right, ""},

    // Box 2: meter readings; the blanks in the heading line stand over the columns.
    {"Label2", 1200, 2280, 7455, 255, left,
     "Stanje brojila                      Prethodno VT           Novo VT                Prethodno MT           Novo MT"},
    {"Label11", 3105, 2475, 975, 210, left, ""},
    {"Label12", 4590, 2475, 975, 210, left, ""},
    {"Label13", 5940, 2475, 975, 210, left, ""},
    {"Label14", 7455, 2475, 975, 210, left, ""},
    {"Label15", 3105, 2760, 975, 210, left, "Ukupno VT:"},
    {"Label16", 4590, 2760, 975, 210, left, ""},
    {"Label17", 5940, 2760, 975, 210, left, "Ukupno MT:"},
    {"Label18", 7455, 2760, 975, 210, left, ""},

    // Box 3: column headings, zone names and the "Ukupno" row.
    {"Label38", 3105, 3120, 975, 210, centre, "Potrošnja:"},
    {"Label39", 4590, 3120, 975, 210, centre, "Cena:"},
    {"Label40", 7215, 3120, 975, 210, centre, "Iznos:"},
    {"Label19(0)", 1320, 3360, 555, 435, centre, "Zelena zona"},
    {"Label19(1)", 1320, 3840, 555, 435, centre, "Plava zona"},
    {"Label19(2)", 1320, 4320, 555, 435, centre, "Crvena zona"},
    {"Label19(3)", 1305, 4920, 585, 195, centre, "Ukupno", true},
    {"Label41", 3105, 4920, 975, 210, centre, ""},
    {"Label42(0)", 7080, 4920, 1095, 210, right, ""},

    // Box 4: notes and the maker's lines at the foot.
    {"Label19(14)", 1250, 7320, 7185, 915, left,
     "Račun nije pravosnažan!    Cene, tarifni stav i izračunavanje za zadate podatke su apsolutno tačni. "
     "Ukoliko  ste  prethodni  dug  izmirili  do  datuma dospeća imate mogući popust od  5% obračunat na "
     "osnovicu bez PDV-a.  Takođe program nema podatke  o  Vašim  ne  izmirenim obavezama, kao i o mogućoj "
     "kamati na prethodni saldo."},
    {"Label19(15)", 1250, 8400, 7185, 795, left,
     "Korišćenje električne energije mimo mernog uređaja ili preko mernog uređaja na kojem je oštećena "
     "plomba smatra se neovlašćenim korišćenjem električne energije  i  predstavlja krivično delo,  kao  i "
     "samovlasno priključenje na elektrodistributivnu mrežu."},
    {"Label29(2)", 1200, 9360, 2415, 255, left, makerAddress, false, Look::Maker},
    {"Label29(0)", 5880, 9360, 2415, 255, right, "Tarivo – obračun struje", false, Look::Maker},
};
// clang-format on

// The figures of the dates box: right-aligned in cells a year just fits.
constexpr const char *dateFigures[] = {"Label8", "Label9", "Label10"};
// How far a figure may reach past its cell's left edge, into the blank end
// of the month beside it: a year's digits fill the cell to the pixel on
// screen, and the printer's run a pixel or two wider.
constexpr int dateFigureInkRoom = 60;

// Box 3 grid: six rows (green VT, green MT, blue VT, blue MT, red VT, red MT),
// one column of cells each for consumption, price and amount.
constexpr std::array<int, 6> gridRowTops{3360, 3600, 3840, 4080, 4320, 4560};
constexpr int gridRowHeight = 210;

struct GridColumn {
    int left, width;
    Qt::Alignment alignment;
    std::array<const char *, 6> names;
};

// clang-format off
const GridColumn gridColumns[] = {
    {3105, 975, centre, {"Label20", "Label21", "Label22", "Label23", "Label24", "Label25(0)"}},
    {4590, 975, centre, {"Label26", "Label27", "Label28", "Label29(1)", "Label30", "Label31"}},
    {7095, 1095, right, {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37"}},
};
// clang-format on

// Box 4 totals: heading, value cell and the unit, one line each.
struct TotalsRow {
    int top;
    const char *headingName;
    const char *heading;
    const char *valueName;
    int valueLeft;
    const char *unitName;
};

constexpr int totalsHeadingLeft = 4800;
constexpr int totalsValueWidth = 1215;
constexpr int totalsValueHeight = 210;
constexpr int totalsUnitLeft = 8040;

const std::string vatHeading = withVatPercent(u"PDV  %1 %:").toStdString();
// clang-format off
const TotalsRow totalsRows[] = {
    {5400, "Label19(4)", "Utrošena električna energija:", "Label42(1)", 6735, "Label19(9)"},
    {5640, "Label19(5)", "Naknada za merno mesto:", "Label43", 6720, "Label19(10)"},
    {5880, "Label19(16)", "Obračunska snaga brujila:", "Label42(2)", 6720, "Label19(17)"},
    {6120, "Label19(6)", "Osnovica za  PDV:", "Label44", 6720, "Label19(11)"},
    {6480, "Label19(7)", vatHeading.data(), "Label45", 6720, "Label19(12)"},
    {6720, "Label19(8)", "Zaduženje za obračun:", "Label46", 6720, "Label19(13)"},
};
// clang-format on

LabelLook lookFor(Look look, Qt::Alignment alignment, bool autoSize)
{
    LabelLook result;
    switch (look) {
    case Look::Plain:
        result.font = uiFont(Face::MsSansSerif, 8.25, false);
        break;
    case Look::Title:
        result.font = uiFont(Face::MsSansSerif, 12, true);
        break;
    case Look::Maker:
        result.font = uiFont(Face::Arial, 8.25, false);
        break;
    }
    result.alignment = alignment;
    result.autoSize = autoSize;
    return result;
}

QLabel *add(QWidget &window, const char *name, QRect box, Qt::Alignment alignment, const QString &text,
            bool autoSize = false, Look look = Look::Plain)
{
    LabelLook labelLook = lookFor(look, alignment, autoSize);
    // A caption in a box one line high stays on that line. The faces standing
    // in for the bill's font run a pixel or so wider, and a wrap there would
    // push the caption's last word out of sight.
    if (!text.isEmpty() && box.height() < 2 * QFontMetrics(labelLook.font).lineSpacing())
        labelLook.wrap = false;
    QLabel *label = addLabel(&window, QString::fromUtf8(name), box, text, labelLook);
    // The printer sets the letters up to a pixel wider than the screen, and
    // a label clips its text: a caption keeps that pixel free, and one that
    // takes the size of its text grows by it, its text staying in place.
    if (autoSize) {
        const int before = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 2 : 1;
        label->setGeometry(label->geometry().adjusted(-before, 0, 2 - before, 0));
    } else if (!labelLook.wrap) {
        tightenToFit(label, 1);
    }
    return label;
}

} // namespace

QString makerWebAddress() { return QString::fromUtf8(makerAddress); }

void addBillLayout(QWidget &window)
{
    for (const LineRow &line : frameLines)
        addLine(&window, QString::fromUtf8(line.name), {line.x1, line.y1}, {line.x2, line.y2}, Qt::black);

    for (const LabelRow &row : fixedLabels)
        add(window, row.name, twipsRect(row.left, row.top, row.width, row.height), row.alignment,
            QString::fromUtf8(row.text), row.autoSize, row.look);

    // A figure's label reaches from a little left of its cell to the frame.
    // The text is clipped to the label's contents, which end at the cell's
    // right edge while the figure fits, and start at its left edge when the
    // figure runs on.
    const int inkRoom = twipsToPixels(dateFigureInkRoom);
    const int frameInside = twipsToPixels(frameRight) - 1;
    for (const char *name : dateFigures) {
        auto *figure = window.findChild<QLabel *>(QString::fromUtf8(name));
        const QRect cell = figure->geometry();
        figure->setWordWrap(false);
        figure->setGeometry(QRect(QPoint(cell.left() - inkRoom, cell.top()), QPoint(frameInside, cell.bottom())));
        figure->setContentsMargins(0, 0, frameInside - cell.right(), 0);
    }

    for (const GridColumn &column : gridColumns)
        for (std::size_t row = 0; row < gridRowTops.size(); ++row)
            add(window, column.names[row], twipsRect(column.left, gridRowTops[row], column.width, gridRowHeight),
                column.alignment, QString());

    for (const TotalsRow &row : totalsRows) {
        add(window, row.headingName, twipsRect(totalsHeadingLeft, row.top, 0, 0), left, QString::fromUtf8(row.heading),
            true);
        add(window, row.valueName, twipsRect(row.valueLeft, row.top, totalsValueWidth, totalsValueHeight), right,
            QString());
        add(window, row.unitName, twipsRect(totalsUnitLeft, row.top, 0, 0), centre, u"din"_s, true);
    }
}

void placeDateFigures(QWidget &window)
{
    const int inkRoom = twipsToPixels(dateFigureInkRoom);
    for (const char *name : dateFigures) {
        auto *figure = window.findChild<QLabel *>(QString::fromUtf8(name));
        const QRect withRoom = figure->contentsRect();
        // A pixel of the room is kept for the printer's wider letters.
        const bool runsOn = figure->fontMetrics().horizontalAdvance(figure->text()) > withRoom.width() - 1;
        if (runsOn) {
            figure->setContentsMargins(inkRoom, 0, 0, 0);
            figure->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
}

} // namespace tarivo
