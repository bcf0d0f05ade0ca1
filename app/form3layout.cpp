#include "form3layout.h"

#include "controls.h"
#include "dropdown.h"
#include "hotspot.h"
#include "picturecommand.h"
#include "screenpicture.h"
#include "uifont.h"
#include "vatcaption.h"
#include "vocabulary.h"

#include <tarivoversion.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <iterator>
#include <string>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

// ---------------------------------------------------------------------------
// Tables. All places are in twips: left, top, width, height.

enum class Ink { WindowText, White, ButtonFace };
constexpr QRgb Transparent = 0; // a real colour always has full alpha

struct LabelRow {
    const char16_t *name;
    int left, top, width, height;
    const char16_t *text;
    Face face;
    double points;
    Ink ink;
    QRgb background;
    bool boxed;
    Qt::Alignment alignment;
    bool visible;
};

constexpr auto L = Qt::AlignLeft;
constexpr auto C = Qt::AlignHCenter;
constexpr auto R = Qt::AlignRight;

// Captions, column headings, result lines, hidden hand-off cells and the
// credit lines. The grid and the totals follow in tables of their own.
// clang-format off
const LabelRow labelRows[] = {
    {u"Label1(0)", 240, 840, 615, 375, u"VT", Face::MsSansSerif, 12, Ink::White, Transparent, false, L, true},
    {u"Label1(1)", 2640, 840, 615, 375, u"MT", Face::MsSansSerif, 12, Ink::White, Transparent, false, L, true},
    {u"Label1(2)", 240, 2160, 615, 375, u"VT", Face::MsSansSerif, 12, Ink::White, Transparent, false, L, true},
    {u"Label1(3)", 2640, 2160, 615, 375, u"MT", Face::MsSansSerif, 12, Ink::White, Transparent, false, L, true},
    {u"Label2(0)", 4920, 840, 2655, 375, u"Staro stanje brojila", Face::Arial, 14.25, Ink::White, Transparent, false, L, true},
    {u"Label2(3)", 4320, 1440, 3255, 375, u"Dan, mesec, godina očitavanja", Face::Arial, 11.25, Ink::White, Transparent, false, L, true},
    {u"Label2(1)", 4920, 2160, 2655, 375, u"Novo stanje brojila", Face::Arial, 14.25, Ink::White, Transparent, false, L, true},
    {u"Label2(2)", 4320, 2760, 3255, 375, u"Dan, mesec, godina očitavanja", Face::Arial, 11.25, Ink::White, Transparent, false, L, true},
    {u"Label2(4)", 4920, 3480, 2655, 375, u"Tip Vašeg brojila", Face::Arial, 14.25, Ink::White, Transparent, false, L, true},
    {u"Label2(5)", 4920, 3960, 2655, 375, u"Amperža limitatora", Face::Arial, 14.25, Ink::White, Transparent, false, L, true},

    {u"Label1(6)", 9840, 480, 735, 375, u"kWh", Face::Arial, 12.75, Ink::White, Transparent, false, C, true},
    {u"Label1(5)", 10780, 480, 1215, 375, u"din / kWh", Face::Arial, 12.75, Ink::White, Transparent, false, C, true},
    {u"Label1(4)", 12120, 480, 1575, 375, u"Ukupno din", Face::Arial, 12.75, Ink::White, Transparent, false, C, true},

    // Shown by the first calculation that passes the field checks.
    {u"Label2(6)", 720, 5100, 5640, 390, u"", Face::Arial, 12, Ink::White, Transparent, false, L, false},
    {u"Label2(7)", 6525, 5100, 1080, 390, u"", Face::Arial, 12, Ink::White, Transparent, false, L, false},
    {u"Label22", 720, 5880, 2535, 375, u"", Face::MsSansSerif, 9.75, Ink::WindowText, qRgb(255, 255, 255), true, C, false},
    {u"Label23", 3450, 5920, 4215, 375, u"Broj dana za koji se vrši obračunavanje", Face::Arial, 11.25, Ink::White, Transparent, false, L, false},

    // Hand-off cells: never shown, they only carry values between steps.
    {u"Label30", 240, 6720, 975, 375, u"", Face::MsSansSerif, 9.75, Ink::WindowText, Transparent, false, R, false},
    {u"Label31", 240, 7200, 975, 375, u"", Face::MsSansSerif, 9.75, Ink::WindowText, Transparent, false, R, false},
    {u"Label32", 1440, 6720, 855, 375, u"", Face::MsSansSerif, 9.75, Ink::WindowText, Transparent, false, R, false},
    {u"Label33", 1440, 7200, 855, 375, u"", Face::MsSansSerif, 9.75, Ink::WindowText, Transparent, false, R, false},

    {u"Label29(2)", 11400, 9120, 2295, 255, u"Tarivo " TARIVO_VERSION_TEXT, Face::Tahoma, 9, Ink::ButtonFace, Transparent, false, L, true},
    {u"Label29(0)", 10800, 9480, 3015, 255, u"Obračun struje za domaćinstva", Face::Tahoma, 9, Ink::ButtonFace, Transparent, false, L, true},
};
// clang-format on

// The result grid: one row per zone and register, three columns.
struct GridRow {
    const char16_t *heading;
    const char16_t *headingText;
    int headingTop;
    QRgb headingBackground;
    int top;
    QRgb background;
    const char16_t *cells[3]; // kWh, din / kWh, Ukupno din
};

constexpr QRgb Green = qRgb(128, 255, 128);
constexpr QRgb LightCyan = qRgb(128, 255, 255);
constexpr QRgb Cyan = qRgb(0, 255, 255);
constexpr QRgb Red = qRgb(255, 128, 128);

// clang-format off
const GridRow gridRows[] = {
    {u"Label3(0)", u"Veća Tarifa", 870, Green, 840, Green, {u"Label4", u"Label5", u"Label6"}},
    {u"Label3(1)", u"Manja Tarifa", 1350, Green, 1320, Green, {u"Label7", u"Label8", u"Label9"}},
    {u"Label3(2)", u"Veća Tarifa", 2190, LightCyan, 2160, Cyan, {u"Label10", u"Label11", u"Label12"}},
    {u"Label3(3)", u"Manja Tarifa", 2670, LightCyan, 2640, Cyan, {u"Label13", u"Label14", u"Label15"}},
    {u"Label3(4)", u"Veća Tarifa", 3510, Red, 3480, Red, {u"Label16", u"Label17", u"Label18"}},
    {u"Label3(5)", u"Manja Tarifa", 3990, Red, 3960, Red, {u"Label19", u"Label20", u"Label21"}},
};
// clang-format on
constexpr int GridHeadingLeft = 8040, GridHeadingWidth = 1455, GridHeadingHeight = 340;
constexpr int GridCellHeight = 375;

struct GridColumn {
    int left, width;
    Qt::Alignment alignment;
};
const GridColumn gridColumns[] = {{9600, 1215, C}, {10800, 1215, C}, {12120, 1575, R}};

struct TotalRow {
    const char16_t *caption;
    const char16_t *captionText;
    int captionLeft, captionTop, captionWidth;
    const char16_t *cell;
    int cellTop;
};
const std::u16string vatCaption = withVatPercent(u"PDV  %1 %").toStdU16String();
// clang-format off
const TotalRow totalRows[] = {
    {u"Label25(1)", u"Utrošena električna energija:", 8040, 4800, 3375, u"Label36", 4680},
    {u"Label25(4)", u"Naknada za merno mesto:", 8040, 5400, 3375, u"Label24", 5280},
    {u"Label25(5)", u"Obračunska snaga brojila:", 8040, 6000, 3375, u"Label37", 5880},
    {u"Label25(6)", u"Ukupno zaduženje bez PDV-a:", 8040, 6600, 3735, u"Label26", 6480},
    {u"Label25(7)", vatCaption.data(), 8040, 7680, 3015, u"Label27", 7560},
    {u"Label25(2)", u"Ukupno zaduženje sa PDV-om:", 8040, 8280, 3735, u"Label28", 8160},
};
// clang-format on
constexpr int TotalCellLeft = 11880, TotalCellWidth = 1815, TotalHeight = 375;

// Frame lines, point to point: five white rectangles on the input side.
struct LineRow {
    const char16_t *name;
    int x1, y1, x2, y2;
    bool visible;
};
// clang-format off
const LineRow lineRows[] = {
    {u"Line1", 120, 720, 7680, 720, true},
    {u"Line2", 120, 720, 120, 1320, true},
    {u"Line4", 7680, 720, 7680, 1320, true},
    {u"Line13", 120, 1320, 120, 1800, true},
    {u"Line14", 7680, 1320, 7680, 1800, true},
    {u"Line3", 120, 1800, 7680, 1800, true},

    {u"Line5(0)", 120, 2040, 7680, 2040, true},
    {u"Line15(0)", 120, 2040, 120, 2640, true},
    {u"Line16", 7680, 2040, 7680, 2640, true},
    {u"Line6", 120, 2520, 120, 3120, true},
    {u"Line8", 7680, 2520, 7680, 3120, true},
    {u"Line7", 120, 3120, 7680, 3120, true},

    {u"Line5(1)", 120, 3360, 7680, 3360, true},
    {u"Line15(1)", 120, 3360, 120, 4440, true},
    {u"Line15(2)", 7680, 3360, 7680, 4440, true},
    {u"Line5(2)", 120, 4440, 7680, 4440, true},

    // Billing-power and day-count frames appear with the first result.
    {u"Line5(3)", 120, 4920, 7680, 4920, false},
    {u"Line15(3)", 120, 4920, 120, 5520, false},
    {u"Line15(4)", 7680, 4920, 7680, 5520, false},
    {u"Line5(4)", 120, 5520, 7680, 5520, false},

    {u"Line9", 120, 5760, 7680, 5760, false},
    {u"Line10", 120, 5760, 120, 6360, false},
    {u"Line12", 7680, 5760, 7680, 6360, false},
    {u"Line11", 120, 6360, 7680, 6360, false},
};
// clang-format on

// Input fields. A drop-down is an editable text part with a list; the list
// contents are values the calculation compares literally, blanks included.
enum class List { None, Days, Months, ConnectionTypes, Limiters };

struct FieldRow {
    const char16_t *name;
    int left, top, width, height;
    const char16_t *text;
    List list;
    bool visible;
};
// clang-format off
const FieldRow fieldRows[] = {
    {u"txtVT1", 720, 840, 1575, 375, u"", List::None, true},
    {u"txtMT1", 3120, 840, 1575, 375, u"", List::None, true},
    {u"Combo1", 720, 1440, 735, 360, u"01", List::Days, true},
    {u"Combo2", 1505, 1440, 800, 360, u"jan", List::Months, true},
    {u"Text1", 3120, 1440, 855, 315, u"", List::None, true},
    {u"txtVT2", 720, 2160, 1575, 375, u"", List::None, true},
    {u"txtMT2", 3120, 2160, 1575, 375, u"", List::None, true},
    {u"Combo3", 720, 2760, 735, 360, u"01", List::Days, true},
    {u"Combo4", 1505, 2760, 800, 360, u"jan", List::Months, true},
    {u"Text2", 3120, 2760, 855, 315, u"", List::None, true},
    {u"Combo5", 720, 3480, 2535, 360, u"monofazno", List::ConnectionTypes, true},
    {u"Combo6", 720, 3960, 2535, 360, u"bez limitatora", List::Limiters, true},
    // Rollover moduli of the two registers; never shown, never focused.
    {u"Text3", 2640, 7440, 1335, 435, u"0", List::None, false},
    {u"Text4", 2640, 8040, 1335, 405, u"0", List::None, false},
};
// clang-format on

struct CommandRow {
    const char16_t *name;
    int left, top, width, height;
    const char16_t *picture;
    const char16_t *marker; // the hover strip stacked over the command's left edge
    int markerLeft, markerWidth, markerHeight;
};
// clang-format off
const CommandRow commandRows[] = {
    {u"Command1", 5880, 7200, 1775, 615, u":/pictures/command-obracunaj.pam", u"Picture1", 5760, 135, 595},
    {u"Command3", 5880, 8160, 1775, 615, u":/pictures/command-stampa.pam", u"Picture2", 5760, 135, 595},
    {u"Command2", 5880, 9120, 1775, 615, u":/pictures/command-izlaz.pam", u"Picture3", 5760, 135, 595},
};
// clang-format on
constexpr QSize CommandPictureSize(114, 40);

// Order in which Tab visits the fields and commands.
// clang-format off
const char16_t *const tabOrder[] = {
    u"txtVT1", u"txtMT1", u"Combo1", u"Combo2", u"txtVT2", u"txtMT2", u"Combo3", u"Combo4",
    u"Combo5", u"Command1", u"Command3", u"Text1", u"Text2", u"Command2", u"Combo6",
};
// clang-format on

// ---------------------------------------------------------------------------

template <std::size_t N>
QStringList toStringList(const std::array<const char *, N> &words)
{
    QStringList list;
    for (const char *word : words)
        list << QString::fromUtf8(word);
    return list;
}

QStringList listItems(List list)
{
    switch (list) {
    case List::None:
        return {};
    case List::Days: {
        QStringList days;
        for (int day = 1; day <= 31; ++day)
            days << u"%1"_s.arg(day, 2, 10, QLatin1Char('0'));
        return days;
    }
    // The lists offer exactly the words the calculation accepts.
    case List::Months: {
        QStringList months;
        for (const vocabulary::Month &month : vocabulary::months)
            months << QString::fromUtf8(month.name);
        return months;
    }
    case List::ConnectionTypes:
        return toStringList(vocabulary::connectionTypes);
    case List::Limiters:
        return toStringList(vocabulary::limiters);
    }
    return {};
}

QColor inkColour(Ink ink)
{
    switch (ink) {
    case Ink::WindowText:
        return {};
    case Ink::White:
        return Qt::white;
    case Ink::ButtonFace:
        return QApplication::palette().color(QPalette::Button);
    }
    return {};
}

QLabel *addLabelRow(QWidget *surface, const LabelRow &row)
{
    LabelLook look;
    look.font = uiFont(row.face, row.points);
    look.text = inkColour(row.ink);
    if (row.background != Transparent)
        look.background = QColor::fromRgb(row.background);
    look.boxed = row.boxed;
    look.alignment = row.alignment;
    // Every box on this window is one line high: a caption a pixel wider than
    // its box is clipped at the edge rather than broken onto a line that
    // cannot show.
    look.wrap = false;
    QLabel *label = addLabel(surface, QString::fromUtf16(row.name), twipsRect(row.left, row.top, row.width, row.height),
                             QString::fromUtf16(row.text), look);
    tightenToFit(label);
    label->setVisible(row.visible);
    return label;
}

void addGrid(QWidget *surface)
{
    for (const GridRow &row : gridRows) {
        addLabelRow(surface,
                    {row.heading, GridHeadingLeft, row.headingTop, GridHeadingWidth, GridHeadingHeight, row.headingText,
                     Face::Arial, 9.75, Ink::WindowText, row.headingBackground, false, C, true});
        for (int column = 0; column < 3; ++column) {
            const GridColumn &at = gridColumns[column];
            addLabelRow(surface,
                        {row.cells[column], at.left, row.top, at.width, GridCellHeight, u"", Face::Arial, 11.25,
                         Ink::WindowText, row.background, true, at.alignment, true});
        }
    }
}

void addTotals(QWidget *surface)
{
    for (const TotalRow &row : totalRows) {
        addLabelRow(surface,
                    {row.caption, row.captionLeft, row.captionTop, row.captionWidth, TotalHeight, row.captionText,
                     Face::Arial, 12, Ink::White, Transparent, false, L, true});
        addLabelRow(surface,
                    {row.cell, TotalCellLeft, row.cellTop, TotalCellWidth, TotalHeight, u"", Face::Arial, 11.25,
                     Ink::WindowText, qRgb(255, 255, 255), true, R, true});
    }
}

void addField(QWidget *surface, const FieldRow &row)
{
    QWidget *field = nullptr;
    const QString text = QString::fromUtf16(row.text);
    if (row.list == List::None) {
        auto *edit = new QLineEdit(text, surface);
        field = edit;
    } else {
        auto *combo = new DropDown(surface);
        combo->addItems(listItems(row.list));
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setEditText(text);
        field = combo;
    }
    field->setObjectName(QString::fromUtf16(row.name));
    // The font is the surface's own, inherited: setting it again would make
    // a drop-down build its list window now rather than when it first opens.
    field->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    if (!row.visible) {
        field->setFocusPolicy(Qt::NoFocus);
        field->hide();
    }
}

void addCommand(QWidget *surface, const CommandRow &row)
{
    auto *command = new PictureCommand(surface);
    command->setObjectName(QString::fromUtf16(row.name));
    command->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    QPalette palette = command->palette();
    palette.setColor(QPalette::Button, Qt::white);
    command->setPalette(palette);
    command->setIcon(screenIcon({QString::fromUtf16(row.picture)}));
    command->setIconSize(CommandPictureSize);
    // No default or cancel role: Enter and Esc press nothing.
    command->setAutoDefault(false);
    command->setDefault(false);
    command->setMouseTracking(true);
}

void addMarker(QWidget *surface, const CommandRow &row)
{
    QLabel *marker =
        addPicture(surface, QString::fromUtf16(row.marker),
                   twipsRect(row.markerLeft, row.top, row.markerWidth, row.markerHeight), u":/pictures/marker.pam"_s);
    marker->hide();
}

void addWarningHotspot(QWidget *surface)
{
    QLabel *highlight =
        addPicture(surface, u"Image1"_s, twipsRect(3675, 3465, 990, 855), u":/pictures/warning-highlight.pam"_s);
    highlight->hide();
    // Created after the highlight so that it lies above it and keeps receiving
    // the pointer while the highlight is shown.
    auto *hotspot = new Hotspot(surface);
    hotspot->setObjectName(u"Label35"_s);
    hotspot->setGeometry(twipsRect(3600, 3480, 1215, 855));
    hotspot->setCursor(Qt::WhatsThisCursor);
    hotspot->setMouseTracking(true);
}

QWidget *child(QWidget *surface, const char16_t *name)
{
    auto *widget = surface->findChild<QWidget *>(QString::fromUtf16(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(widget, "buildForm3Controls", "a control named in a table is missing");
    return widget;
}

} // namespace

void buildForm3Controls(QWidget *surface)
{
    // Every font of the window is bold; controls without a font of their own
    // in the tables inherit this one. It is the input fields' font, MS Sans
    // Serif 9.75, and they all take it from here.
    surface->setFont(uiFont(Face::MsSansSerif, 9.75));

    // Creation order is stacking order: captions and cells at the bottom,
    // then the frame lines, the warning hotspot, and on top the fields,
    // the commands and their markers.
    for (const LabelRow &row : labelRows)
        addLabelRow(surface, row);
    addGrid(surface);
    addTotals(surface);
    for (const LineRow &row : lineRows) {
        QFrame *line = addLine(surface, QString::fromUtf16(row.name), {row.x1, row.y1}, {row.x2, row.y2}, Qt::white);
        line->setVisible(row.visible);
    }
    addWarningHotspot(surface);
    for (const FieldRow &row : fieldRows)
        addField(surface, row);
    for (const CommandRow &row : commandRows)
        addCommand(surface, row);
    for (const CommandRow &row : commandRows)
        addMarker(surface, row);

    // A pointer move or click over a control belongs to that control, never to
    // the bare surface beneath it. Lines are not controls of their own: the
    // pointer passes through them to the surface.
    for (QWidget *control : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->testAttribute(Qt::WA_TransparentForMouseEvents))
            control->setAttribute(Qt::WA_NoMousePropagation);
    }

    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(child(surface, tabOrder[i - 1]), child(surface, tabOrder[i]));
}

} // namespace tarivo
