/*
 * Builds the instructions window: a version line and two centred paragraphs of usage advice over
 * the shared information background, with the common OK button that hides it. The paragraphs use
 * the shared line step, so that accented letters stay clear of the line above.
 */
#include "infowindow.h"
#include "infowindows.h"
#include "okbutton.h"

#include <tarivoversion.h>

namespace tarivo {

namespace {

// The doubled and tripled blanks are part of the wording.
// clang-format off
constexpr InfoLabelRow labels[] = {
    {u"Label1", 360, 480, 4815, 855, Face::CenturyGothic, 17.25, true, infoTextGreen, Qt::AlignLeft,
     u"Tarivo  Verzija    " TARIVO_VERSION_TEXT "  " TARIVO_RELEASE_MONTH_NAME "  " TARIVO_RELEASE_YEAR "."},
    {u"Label2(0)", 240, 1440, 7215, 2415, Face::CenturyGothic, 11.25, true, infoTextWhite, Qt::AlignHCenter,
     u"Ovo je program za obračun utroška električne energije. Potrebno je da unesete staro stanje sa "
     u"brojila tako što unosite Veću tarifu u rubriku VT, a zatim i Manju tarifu u rubriku  MT. Takođe "
     u"je potrebno i uneti dan, mesec kao i godinu očitavanja.   Isto tako treba uneti podatke i za "
     u"Novo stanje brojila.   Zatim kliknite na komandu OBRAČUNAJ, i program će vam izvršiti proračun "
     u"ukupne potrošnje električne energije za zadati broj kW/h i zadati broj dana za koji se vrši "
     u"obračun ukupne potrošnje."},
    {u"Label2(1)", 360, 3720, 7215, 615, Face::CenturyGothic, 11.25, true, infoTextWhite, Qt::AlignHCenter,
     u"Obratiti pažnju na to da li je stanje na brojilu sa decimalom ili ne. Broj iza decimale (iza "
     u"zareza označen je) ne upisujemo u stanje."},
};
// clang-format on

} // namespace

// The window has the same size, frame and background as the About window. Without an owner it sits
// on the task bar, and it stays hidden until shown.
QWidget *createInstructionsWindow()
{
    return new InfoWindow({u"Form1", u"Uputstvo za rad", 7890, 5145, WindowFrame::TaskBar,
                           u":/pictures/info-background.png", labels, okButtonRows, paragraphLineStepEms});
}

} // namespace tarivo
