#include "billwindow.h"

#include "programicon.h"

#include "billaccessibility.h"
#include "billdocumentname.h"
#include "billlayout.h"
#include "billprinter.h"
#include "clickwatcher.h"
#include "consumptiontotal.h"
#include "controls.h"
#include "screenpicture.h"
#include "uifont.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

struct Copy {
    const char *billLabel;
    const char *form3Control;
};

// What the bill copies before it adds up the total consumption, in the order
// of copying: dates, readings, register totals, then the grid column by column.
constexpr Copy copiesBeforeTotal[] = {
    {"Label4", "Combo1"}, {"Label5", "Combo3"}, {"Label6", "Combo2"}, {"Label7", "Combo4"},
    {"Label8", "Label32"}, {"Label9", "Label33"}, {"Label10", "Label22"},
    {"Label11", "txtVT1"}, {"Label12", "txtVT2"}, {"Label13", "txtMT1"}, {"Label14", "txtMT2"},
    {"Label16", "Label30"}, {"Label18", "Label31"},
    {"Label20", "Label4"}, {"Label21", "Label7"}, {"Label22", "Label10"},
    {"Label23", "Label13"}, {"Label24", "Label16"}, {"Label25(0)", "Label19"},
    {"Label26", "Label5"}, {"Label27", "Label8"}, {"Label28", "Label11"},
    {"Label29(1)", "Label14"}, {"Label30", "Label17"}, {"Label31", "Label20"},
    {"Label32", "Label6"}, {"Label33", "Label9"}, {"Label34", "Label12"},
    {"Label35", "Label15"}, {"Label36", "Label18"}, {"Label37", "Label21"},
};

// The money lines, copied after the total: the energy charge appears twice.
constexpr Copy copiesAfterTotal[] = {
    {"Label42(0)", "Label36"}, {"Label42(1)", "Label36"}, {"Label42(2)", "Label37"},
    {"Label43", "Label24"}, {"Label44", "Label26"}, {"Label45", "Label27"}, {"Label46", "Label28"},
};

constexpr int printPictureDelayMs = 700;


} // namespace

BillWindow::BillWindow(const MainWindowText &form3Text, BillPrinter &printer, QWidget *parent)
    // A tool window: a title bar with only the close box, and no task-bar entry.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_printer(printer)
{
    setObjectName(u"Form6"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The blanks push the address to the far end of the title bar.
    setWindowTitle(u"R a č u n"_s + QString(137, u' ') + makerWebAddress());
    setWindowIcon(programIcon());
    setFont(uiFont(Face::MsSansSerif, 8.25, false));
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);
    // Placed by the client area's corner, like the page it stands for.
    const QRect client = twipsRect(4185, 1275, 9480, 9840);
    setFixedSize(client.size());
    setGeometry(client);

    addBillLayout(*this);

    m_printPicture =
        addPicture(this, u"Picture1"_s, twipsRect(1200, 5520, 2160, 1185), u":/pictures/print-picture.png"_s);
    m_printPicture->hide();
    auto *clicks = new ClickWatcher(this);
    clicks->watch(m_printPicture);
    connect(clicks, &ClickWatcher::clicked, this, &BillWindow::printOnRequest);

    m_appearanceTimer = new QTimer(this);
    m_appearanceTimer->setObjectName(u"Timer1"_s);
    m_appearanceTimer->setInterval(printPictureDelayMs);
    connect(m_appearanceTimer, &QTimer::timeout, m_printPicture, &QWidget::show);

    describeBillControls(*this);

    load(form3Text);
    m_appearanceTimer->start();
}

void BillWindow::load(const MainWindowText &form3Text)
{
    const auto copy = [&](const Copy &row) {
        findChild<QLabel *>(QString::fromUtf8(row.billLabel))->setText(form3Text(QString::fromUtf8(row.form3Control)));
    };
    for (const Copy &row : copiesBeforeTotal)
        copy(row);
    const QString vtTotal = findChild<QLabel *>(u"Label16"_s)->text();
    const QString mtTotal = findChild<QLabel *>(u"Label18"_s)->text();
    findChild<QLabel *>(u"Label41"_s)->setText(totalConsumptionText(vtTotal, mtTotal));
    for (const Copy &row : copiesAfterTotal)
        copy(row);
    placeDateFigures(*this);
}

void BillWindow::printOnRequest()
{
    // The picture goes first so that it is not on the printed page, and the
    // timer with it so that it cannot bring the picture back, not even while
    // the printer dialog is open.
    m_printPicture->hide();
    m_appearanceTimer->stop();

    const auto cell = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name))->text(); };
    m_printer.print(*this, billDocumentName({cell("Label4"), cell("Label6"), cell("Label8")},
                                            {cell("Label5"), cell("Label7"), cell("Label9")}));
}

} // namespace tarivo
