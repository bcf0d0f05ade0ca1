/*
 * Builds the window on the billing-power rules: five labels of fixed text over their own
 * background picture, in a tool frame that keeps it off the task bar. No hiding button is passed,
 * so the window has no command of its own, and its wrapped lines keep the font's own spacing.
 */
#include "infowindow.h"
#include "infowindows.h"

namespace tarivo {

namespace {

// All five labels share one face, one size and one weight.
constexpr Face face = Face::MsSansSerif;
constexpr double points = 12;
// This value goes into each row's bold flag, so false gives the regular weight.
constexpr bool regular = false;

// The three lower labels start further right so that the logo in the
// picture stays uncovered. Label1 ends with a blank; "odoborena" is as issued.
// clang-format off
constexpr InfoLabelRow labels[] = {
    {u"Label1", 360, 360, 9495, 1935, face, points, regular, infoTextWhite, Qt::AlignLeft,
     u"Jednom godišnje kupac može od distribucije da zahteva da mu se smanji obračunska snaga, da potom "
     u"plati troškove ugradnje i trošak nabavke osigurača koji mu obezbeđuju samo tu ugovorenu snagu. "
     u"Ukoliko kupac želi veću snagu od one koja mu se obračunava, može da podnese zahtev, posle čega "
     u"će distribucija proveriti da li ima tehničkih mogućnosti za povećanje snage. "},
    {u"Label2", 360, 2400, 9495, 3975, face, points, regular, infoTextWhite, Qt::AlignLeft,
     u"Najnovijom izmenom Tarifnog sistema za prodaju električne energije svim kupcima sa trofaznim "
     u"priključkom, čija je odobrena snaga između 11,04 i 17,25 kilovata, a koji mesečno troše do 350 "
     u"kilovat-sati, obračunska snaga će do 31. decembra 2009. godine biti 6,9 kilovata (to odgovara "
     u"automatskim osiguračima od 10 ampera) i za nju će plaćati 178,08 dinara. U slučaju da troše više "
     u"od 350 kilovat-sati mesečno, obračunska snaga će biti 11,04 kilovata (to odgovara automatskim "
     u"osiguračima od 16 ampera) i za nju će plaćati 284,92 dinara. Na taj način se obračunska snaga "
     u"usklađuje sa potrošnjom. U prelaznom periodu, do 31. decembra 2009. godine, ovi kupci će moći da "
     u"podnesu zahtev za ugradnju automatskih osigurača koji odgovaraju snazi koja im je potrebna. "
     u"Ukoliko ne podnesu zahtev, po isteku prelaznog perioda obračunska snaga će biti jednaka trenutno "
     u"odobrenoj snazi."},
    {u"Label3(0)", 3480, 6000, 6375, 1095, face, points, regular, infoTextWhite, Qt::AlignLeft,
     u"Onima koji imaju monofazni priključak obračunska snaga će, bez obzira na potrošnju, biti 5,75 "
     u"kilovata i za nju će plaćati 148,40 dinara."},
    {u"Label4", 3480, 7080, 6375, 1815, face, points, regular, infoTextWhite, Qt::AlignLeft,
     u"Svi kupci sa trofaznim priključkom koji imaju elektroenergetsku saglasnost na snagu manju od "
     u"11,04 kilovata ili više od 17,25 kilovata, kao i kupci sa monofaznim priključkom kojima je "
     u"odoborena snaga iznad 5,75 kilovata, plaćaju obračunsku snagu u skladu s tim saglasnostima."},
    {u"Label3(1)", 3480, 9120, 6375, 495, face, points, regular, infoTextWhite, Qt::AlignLeft,
     u"Navedene cene su bez uračunatog PDV-a."},
};
// clang-format on

} // namespace

// Without an owner the desktop keeps the window with no other window.
QWidget *createPowerRulesWindow() { return createPowerRulesWindow(nullptr); }

// With an owner the window becomes its transient, kept above it and with it. The plan leaves
// hideButtons and lineStepEms at their defaults.
QWidget *createPowerRulesWindow(QWidget *owner)
{
    return new InfoWindow({u"Form8", u"Obračunska snaga - limitiranje snage", 10140, 9750, WindowFrame::Tool,
                           u":/pictures/power-background.png", labels},
                          owner);
}

} // namespace tarivo
