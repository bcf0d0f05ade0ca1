#include "picturecommand.h"

#include "focusring.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tarivo {

PictureCommand::PictureCommand(QWidget *parent)
    : QPushButton(parent)
{
}

QRect PictureCommand::pictureRect() const
{
    // As the style places a button's icon without text: centred in the
    // contents, and shifted with the face while the button is down.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QSize size = icon().actualSize(iconSize());
    QRect picture(contents.x() + (contents.width() - size.width()) / 2,
                  contents.y() + (contents.height() - size.height()) / 2, size.width(), size.height());
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        picture.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    return picture;
}

void PictureCommand::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusRing(painter, pictureRect());
}

} // namespace tarivo
