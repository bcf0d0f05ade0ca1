/*
 * Builds the About window from a fixed table of labels over the shared information background,
 * with the common OK button that hides it. Sizes and positions are in twips and are turned into
 * pixels when the window is built.
 */
#include "infowindow.h"
#include "infowindows.h"
#include "okbutton.h"

#include <tarivoversion.h>

namespace tarivo {

namespace {

// Every label of this window uses the same face.
constexpr Face face = Face::CenturyGothic;

// The version line differs in its blanks from the one of the instructions.
// clang-format off
constexpr InfoLabelRow labels[] = {
    {u"Label1", 480, 480, 4815, 855, face, 17.25, true, infoTextGreen, Qt::AlignLeft,
     u"Tarivo  Verzija   " TARIVO_VERSION_TEXT "  " TARIVO_RELEASE_MONTH_NAME "   " TARIVO_RELEASE_YEAR "."},
    {u"Label2(0)", 480, 1440, 7215, 975, face, 11.25, true, infoTextWhite, Qt::AlignLeft,
     u"Program za obračun utroška električne energije u domaćinstvu izradio je tim Tarivo. "
     u"Sva prava zadržana."},
    {u"Label2(1)", 480, 2640, 7215, 615, face, 11.25, true, infoTextWhite, Qt::AlignLeft,
     u"U slučaju promene cena ili tarifnog sistema Elektro Privrede Srbije potražite noviju verziju "
     u"programa  Tarivo"},
    {u"Label2(2)", 1320, 3360, 7215, 375, face, 11.25, true, infoTextWhite, Qt::AlignLeft,
     u"E-pošta:  tarivo@example.org"},
    {u"Label2(3)", 1320, 3720, 7215, 375, face, 11.25, true, infoTextWhite, Qt::AlignLeft,
     u"Veb:  www.tarivo.example.org"},
    {u"Label2(4)", 1350, 4080, 7215, 375, face, 11.25, true, infoTextWhite, Qt::AlignLeft,
     u"Telefon:  011 / 000-0000"},
};
// clang-format on

} // namespace

// The window has no owner and a task-bar frame. It stays hidden until shown and deletes itself
// when closed, so each call makes a new window.
QWidget *createAboutWindow()
{
    return new InfoWindow({u"Form2", u"O Programu", 7890, 5145, WindowFrame::TaskBar, u":/pictures/info-background.png",
                           labels, okButtonRows, paragraphLineStepEms});
}

} // namespace tarivo
