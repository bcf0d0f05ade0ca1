/*
 * Gives the bill window, its title, its print picture and its value cells the words a screen
 * reader speaks, from three tables keyed by the object names the bill layout gives its controls.
 * The descriptions table covers the title and the print picture. The figures table pairs each
 * value cell with what it holds and its unit, with the VAT line's caption taken from
 * vatAccessibleCaption. The carried-captions table lists the headings and units whose words those
 * captions already contain. describeBillControls names the window, exposes it with the Window
 * role, then hands each table to its helper in turn.
 */
#include "billaccessibility.h"

#include "accessibletexts.h"
#include "screenreadersupport.h"
#include "vatcaption.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

// clang-format off
const AccessibleText descriptions[] = {
    {u"Label1", u"Račun za utrošak električne energije", u""},
    {u"Picture1", u"Štampaj račun", u"Otvara izbor štampača i štampa račun"},
};
// clang-format on

// Each figure says what it is, as on the main window.
// clang-format off
const CaptionedValue figures[] = {
    // Box 1: reading dates.
    {u"Label4", u"Prethodno stanje čitano dana, dan", u""},
    {u"Label6", u"Prethodno stanje čitano dana, mesec", u""},
    {u"Label8", u"Prethodno stanje čitano dana, godina", u""},
    {u"Label5", u"Novo stanje čitano dana, dan", u""},
    {u"Label7", u"Novo stanje čitano dana, mesec", u""},
    {u"Label9", u"Novo stanje čitano dana, godina", u""},
    {u"Label10", u"Broj dana između starog i novog stanja", u""},

    // Box 2: meter readings.
    {u"Label11", u"Stanje brojila, Prethodno VT", u""},
    {u"Label12", u"Stanje brojila, Novo VT", u""},
    {u"Label13", u"Stanje brojila, Prethodno MT", u""},
    {u"Label14", u"Stanje brojila, Novo MT", u""},
    {u"Label16", u"Ukupno VT", u"kWh"},
    {u"Label18", u"Ukupno MT", u"kWh"},

    // Box 3: the zone grid.
    {u"Label20", u"Zelena zona, Veća Tarifa, Potrošnja kWh", u""},
    {u"Label21", u"Zelena zona, Manja Tarifa, Potrošnja kWh", u""},
    {u"Label22", u"Plava zona, Veća Tarifa, Potrošnja kWh", u""},
    {u"Label23", u"Plava zona, Manja Tarifa, Potrošnja kWh", u""},
    {u"Label24", u"Crvena zona, Veća Tarifa, Potrošnja kWh", u""},
    {u"Label25(0)", u"Crvena zona, Manja Tarifa, Potrošnja kWh", u""},
    {u"Label26", u"Zelena zona, Veća Tarifa, Cena din / kWh", u""},
    {u"Label27", u"Zelena zona, Manja Tarifa, Cena din / kWh", u""},
    {u"Label28", u"Plava zona, Veća Tarifa, Cena din / kWh", u""},
    {u"Label29(1)", u"Plava zona, Manja Tarifa, Cena din / kWh", u""},
    {u"Label30", u"Crvena zona, Veća Tarifa, Cena din / kWh", u""},
    {u"Label31", u"Crvena zona, Manja Tarifa, Cena din / kWh", u""},
    {u"Label32", u"Zelena zona, Veća Tarifa, Iznos din", u""},
    {u"Label33", u"Zelena zona, Manja Tarifa, Iznos din", u""},
    {u"Label34", u"Plava zona, Veća Tarifa, Iznos din", u""},
    {u"Label35", u"Plava zona, Manja Tarifa, Iznos din", u""},
    {u"Label36", u"Crvena zona, Veća Tarifa, Iznos din", u""},
    {u"Label37", u"Crvena zona, Manja Tarifa, Iznos din", u""},
    {u"Label41", u"Ukupna potrošnja", u"kWh"},
    {u"Label42(0)", u"Ukupan iznos za energiju", u"din"},

    // Box 4: totals.
    {u"Label42(1)", u"Utrošena električna energija", u"din"},
    {u"Label43", u"Naknada za merno mesto", u"din"},
    {u"Label42(2)", u"Obračunska snaga brojila", u"din"},
    {u"Label44", u"Osnovica za PDV", u"din"},
    {u"Label45", vatAccessibleCaption(), u"din"},
    {u"Label46", u"Zaduženje za obračun, ukupno zaduženje sa PDV-om", u"din"},
};
// clang-format on

// Headings and units whose words the figures carry.
// clang-format off
const char16_t *const carriedCaptions[] = {
    u"Label2", u"Label3(0)", u"Label3(1)", u"Label3(2)", u"Label15", u"Label17",
    u"Label38", u"Label39", u"Label40",
    u"Label19(0)", u"Label19(1)", u"Label19(2)", u"Label19(3)", u"Label19(4)", u"Label19(5)",
    u"Label19(6)", u"Label19(7)", u"Label19(8)", u"Label19(9)", u"Label19(10)", u"Label19(11)",
    u"Label19(12)", u"Label19(13)", u"Label19(16)", u"Label19(17)",
};
// clang-format on

} // namespace

// Label16, for one, is the VT register total: its figure stays its name, while its description
// carries Ukupno VT and the unit kWh.
void describeBillControls(QWidget &window)
{
    // The spoken name is the plain word, whereas the title bar shows the spaced-out letters
    // followed by the maker's address.
    window.setAccessibleName(u"Račun"_s);
    // The bill is a tool window, so its role is set here explicitly.
    exposeAs(window, QAccessible::Window);
    applyAccessibleTexts(window, descriptions);
    captionValues(window, figures);
    // Headings such as Label15, Ukupno VT:, and the din units Label19(9) to Label19(13) go to
    // hideDecorations, because their words already sit in the figures' captions.
    hideDecorations(window, carriedCaptions);
}

} // namespace tarivo
