#include "form3accessibility.h"

#include "accessibletexts.h"
#include "screenreadersupport.h"
#include "vatcaption.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

// clang-format off
const AccessibleText descriptions[] = {
    // Inputs, in the order the household fills them. "Staro", as the
    // window's own caption says it.
    {u"txtVT1", u"Staro stanje VT", u"Staro stanje brojila, Veća Tarifa"},
    {u"txtMT1", u"Staro stanje MT", u"Staro stanje brojila, Manja Tarifa"},
    {u"Combo1", u"Dan starog očitavanja", u"Dan starog očitavanja, od 01 do 31"},
    {u"Combo2", u"Mesec starog očitavanja", u"Mesec starog očitavanja, od jan do dec"},
    {u"Text1", u"Godina starog očitavanja", u"Godina starog očitavanja"},
    {u"txtVT2", u"Novo stanje VT", u"Novo stanje brojila, Veća Tarifa"},
    {u"txtMT2", u"Novo stanje MT", u"Novo stanje brojila, Manja Tarifa"},
    {u"Combo3", u"Dan novog očitavanja", u"Dan novog očitavanja, od 01 do 31"},
    {u"Combo4", u"Mesec novog očitavanja", u"Mesec novog očitavanja, od jan do dec"},
    {u"Text2", u"Godina novog očitavanja", u"Godina novog očitavanja"},
    {u"Combo5", u"Tip brojila", u"Monofazno ili trofazno"},
    {u"Combo6", u"Amperaža limitatora", u"Jačina limitatora u amperima, ili bez limitatora"},

    // Commands.
    {u"Command1", u"Obračunaj", u"Izračunava račun iz unetih podataka"},
    {u"Command3", u"Štampaj", u"Otvara račun za štampu"},
    {u"Command2", u"Izlaz", u"Završava program"},
    {u"Label35", u"Obračunska snaga, objašnjenje", u"Otvara objašnjenje obračunske snage (taster F1)"},
};
// clang-format on

// Each result cell says what it is with its figure: zone, register and
// column for the grid, the caption for a total.
// clang-format off
const CaptionedValue results[] = {
    {u"Label4", u"Zelena zona, Veća Tarifa, kWh", u""},
    {u"Label5", u"Zelena zona, Veća Tarifa, din / kWh", u""},
    {u"Label6", u"Zelena zona, Veća Tarifa, Ukupno din", u""},
    {u"Label7", u"Zelena zona, Manja Tarifa, kWh", u""},
    {u"Label8", u"Zelena zona, Manja Tarifa, din / kWh", u""},
    {u"Label9", u"Zelena zona, Manja Tarifa, Ukupno din", u""},
    {u"Label10", u"Plava zona, Veća Tarifa, kWh", u""},
    {u"Label11", u"Plava zona, Veća Tarifa, din / kWh", u""},
    {u"Label12", u"Plava zona, Veća Tarifa, Ukupno din", u""},
    {u"Label13", u"Plava zona, Manja Tarifa, kWh", u""},
    {u"Label14", u"Plava zona, Manja Tarifa, din / kWh", u""},
    {u"Label15", u"Plava zona, Manja Tarifa, Ukupno din", u""},
    {u"Label16", u"Crvena zona, Veća Tarifa, kWh", u""},
    {u"Label17", u"Crvena zona, Veća Tarifa, din / kWh", u""},
    {u"Label18", u"Crvena zona, Veća Tarifa, Ukupno din", u""},
    {u"Label19", u"Crvena zona, Manja Tarifa, kWh", u""},
    {u"Label20", u"Crvena zona, Manja Tarifa, din / kWh", u""},
    {u"Label21", u"Crvena zona, Manja Tarifa, Ukupno din", u""},

    {u"Label36", u"Utrošena električna energija", u"din"},
    {u"Label24", u"Naknada za merno mesto", u"din"},
    {u"Label37", u"Obračunska snaga brojila", u"din"},
    {u"Label26", u"Ukupno zaduženje bez PDV-a", u"din"},
    {u"Label27", vatAccessibleCaption(), u"din"},
    {u"Label28", u"Ukupno zaduženje sa PDV-om", u"din"},

    {u"Label2(7)", u"Obračunska snaga", u""},
    {u"Label22", u"Broj dana za koji se vrši obračunavanje", u""},
};
// clang-format on

// Captions whose words the cells above carry: a review of the window would
// read each twice, and apart from its figure. The limiter's caption too: a
// review reads the drop-down's name ("Amperaža limitatora") right before it.
// clang-format off
const char16_t *const carriedCaptions[] = {
    u"Label1(4)", u"Label1(5)", u"Label1(6)",
    u"Label3(0)", u"Label3(1)", u"Label3(2)", u"Label3(3)", u"Label3(4)", u"Label3(5)",
    u"Label25(1)", u"Label25(2)", u"Label25(4)", u"Label25(5)", u"Label25(6)", u"Label25(7)",
    u"Label23", u"Label2(5)",
};
// clang-format on

} // namespace

void describeForm3Controls(QWidget *surface)
{
    applyAccessibleTexts(*surface, descriptions);
    captionValues(*surface, results);
    hideDecorations(*surface, carriedCaptions);
}

} // namespace tarivo
