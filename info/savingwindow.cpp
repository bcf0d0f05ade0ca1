#include "infowindow.h"
#include "infowindows.h"

namespace tarivo {

namespace {

// The advice is one long text with CR LF line ends and blank lines; it is
// kept byte for byte among the compiled-in texts.
// clang-format off
constexpr InfoLabelRow labels[] = {
    {u"Label1", 240, 360, 9015, 9615, Face::MsSansSerif, 8.25, true, qRgb(255, 255, 255), Qt::AlignLeft,
     {}, u"saving-advice.txt"},
};
// clang-format on

} // namespace

QWidget *createSavingWindow() { return createSavingWindow(nullptr); }

QWidget *createSavingWindow(QWidget *owner)
{
    return new InfoWindow({u"Form7", u"Štednja električne energije", 9615, 10050, WindowFrame::Tool,
                           u":/pictures/saving-background.png", labels},
                          owner);
}

} // namespace tarivo
