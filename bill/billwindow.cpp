#include "billwindow.h"

#include "picturebutton.h"
#include "programicon.h"
#include "screenreadersupport.h"

#include "billaccessibility.h"
#include "billdocumentname.h"
#include "billlayout.h"
#include "billprinter.h"
#include "clickwatcher.h"
#include "consumptiontotal.h"
#include "controls.h"
#include "uifont.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

struct Copy {
    const char *billLabel;
    const char *form3Control;
};

// What the bill copies before it adds up the total consumption, in the order
// of copying: dates, readings, register totals, then the grid column by column.
// clang-format off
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
// clang-format on

// The money lines, copied after the total: the energy charge appears twice.
// clang-format off
constexpr Copy copiesAfterTotal[] = {
    {"Label42(0)", "Label36"}, {"Label42(1)", "Label36"}, {"Label42(2)", "Label37"},
    {"Label43", "Label24"}, {"Label44", "Label26"}, {"Label45", "Label27"}, {"Label46", "Label28"},
};
// clang-format on

constexpr int printPictureDelayMs = 700;

// The blanks push the address to the far end of a title bar that the window
// manager draws.
QString captionWithBlanks() { return u"R a č u n"_s + QString(137, u' ') + makerWebAddress(); }

// The title bar the toolkit draws itself on Wayland centres the caption and
// cuts it at both ends, which with all the blanks leaves only the address in
// sight. There they shrink to the three that part the words of the heading.
QString captionForToolkitTitleBar() { return u"R a č u n   "_s + makerWebAddress(); }

// Whether the title bar is the toolkit's own: on Wayland a window whose
// frame has a height is framed by the toolkit, a compositor's frame has none.
bool toolkitDrawsTitleBar(const QWidget &window)
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s) && window.windowHandle()
        && window.windowHandle()->frameMargins().top() > 0;
}

} // namespace

BillWindow::BillWindow(const MainWindowText &form3Text, BillPrinter &printer, QWidget *parent)
    // A tool window: a title bar with only the close box, and no task-bar entry.
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , m_printer(printer)
{
    prepareScreenReaderSupport();
    setObjectName(u"Form6"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(captionWithBlanks());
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

    auto *printPicture = new PictureButton(u":/pictures/print-picture.png"_s, this);
    placePicture(printPicture, u"Picture1"_s, twipsRect(1200, 5520, 2160, 1185));
    m_printPicture = printPicture;
    m_printPicture->hide();
    auto *clicks = new ClickWatcher(this);
    clicks->watch(m_printPicture);
    connect(clicks, &ClickWatcher::clicked, this, &BillWindow::printOnRequest);
    connect(printPicture, &PictureButton::pressed, this, &BillWindow::printOnRequest);

    m_appearanceTimer = new QTimer(this);
    m_appearanceTimer->setObjectName(u"Timer1"_s);
    m_appearanceTimer->setInterval(printPictureDelayMs);
    connect(m_appearanceTimer, &QTimer::timeout, m_printPicture, &QWidget::show);

    describeBillControls(*this);

    load(form3Text);
    m_appearanceTimer->start();
}

void BillWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void BillWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Whose title bar it is, is known once the window is on the screen.
    if (visible)
        setWindowTitle(toolkitDrawsTitleBar(*this) ? captionForToolkitTitleBar() : captionWithBlanks());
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

    const auto cell = [this](const QString &name) { return findChild<QLabel *>(name)->text(); };
    m_printer.print(*this,
                    billDocumentName({cell(u"Label4"_s), cell(u"Label6"_s), cell(u"Label8"_s)},
                                     {cell(u"Label5"_s), cell(u"Label7"_s), cell(u"Label9"_s)}));
    // The printer dialog gone, the window manager may hand the keyboard to
    // the main window; the user, who printed from here, is still here.
    if (isVisible())
        activateWindow();
}

} // namespace tarivo
