#include "infowindow.h"

#include "controls.h"
#include "programicon.h"
#include "storedtext.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tarivo {

namespace {

Qt::WindowFlags flagsFor(WindowFrame frame)
{
    // CustomizeWindowHint makes the listed boxes the only ones; without it the
    // window manager adds a maximize box.
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case WindowFrame::TaskBar:
        return Qt::Window | common | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    case WindowFrame::Tool:
        // A tool window is kept off the task bar by the window manager.
        return Qt::Tool | common;
    }
    return Qt::Window;
}

} // namespace

InfoWindow::InfoWindow(const InfoWindowPlan &plan, QWidget *owner)
    : QWidget(owner, flagsFor(plan.frame))
    , m_background(plan.background.toString())
{
    setObjectName(plan.name.toString());
    setWindowTitle(plan.caption.toString());
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(plan.clientWidth), twipsToPixels(plan.clientHeight));

    for (const InfoLabelRow &row : plan.labels) {
        LabelLook look;
        look.font = uiFont(row.face, row.points, row.bold);
        look.text = QColor::fromRgb(row.colour);
        look.alignment = row.alignment;
        look.lineStepEms = plan.lineStepEms;
        const QString text =
            row.storedTextName.isEmpty() ? row.text.toString() : storedText(row.storedTextName.toString());
        addLabel(this, row.name.toString(), twipsRect(row.left, row.top, row.width, row.height), text, look);
    }

    for (const InfoButtonRow &row : plan.hideButtons) {
        auto *button = new QPushButton(row.text.toString(), this);
        button->setObjectName(row.name.toString());
        button->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        connect(button, &QPushButton::clicked, this, &QWidget::hide);
    }
}

void InfoWindow::paintEvent(QPaintEvent *)
{
    // The picture is not stretched: a window made larger than it shows the
    // button face beyond its right and bottom edges.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // Read when first painted, and again on a screen of another ratio.
    const QPixmap &background = m_background.forRatio(devicePixelRatioF());
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
}

} // namespace tarivo
