#include "form3accessibility.h"

#include "accessibletexts.h"
#include "vatcaption.h"

#include <QWidget>

namespace tarivo {
namespace {

const AccessibleText descriptions[] = {
    // Inputs, in the order the household fills them.
    {u"txtVT1", u"Staro stanje VT", u"Prethodno stanje brojila, Veća Tarifa"},
    {u"txtMT1", u"Staro stanje MT", u"Prethodno stanje brojila, Manja Tarifa"},
    {u"Combo1", u"Dan starog očitavanja", u"Dan prethodnog očitavanja, od 01 do 31"},
    {u"Combo2", u"Mesec starog očitavanja", u"Mesec prethodnog očitavanja, od jan do dec"},
    {u"Text1", u"Godina starog očitavanja", u"Godina prethodnog očitavanja"},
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

    // The result grid: zone, register, column.
    {u"Label4", u"", u"Zelena zona, Veća Tarifa, kWh"},
    {u"Label5", u"", u"Zelena zona, Veća Tarifa, din / kWh"},
    {u"Label6", u"", u"Zelena zona, Veća Tarifa, Ukupno din"},
    {u"Label7", u"", u"Zelena zona, Manja Tarifa, kWh"},
    {u"Label8", u"", u"Zelena zona, Manja Tarifa, din / kWh"},
    {u"Label9", u"", u"Zelena zona, Manja Tarifa, Ukupno din"},
    {u"Label10", u"", u"Plava zona, Veća Tarifa, kWh"},
    {u"Label11", u"", u"Plava zona, Veća Tarifa, din / kWh"},
    {u"Label12", u"", u"Plava zona, Veća Tarifa, Ukupno din"},
    {u"Label13", u"", u"Plava zona, Manja Tarifa, kWh"},
    {u"Label14", u"", u"Plava zona, Manja Tarifa, din / kWh"},
    {u"Label15", u"", u"Plava zona, Manja Tarifa, Ukupno din"},
    {u"Label16", u"", u"Crvena zona, Veća Tarifa, kWh"},
    {u"Label17", u"", u"Crvena zona, Veća Tarifa, din / kWh"},
    {u"Label18", u"", u"Crvena zona, Veća Tarifa, Ukupno din"},
    {u"Label19", u"", u"Crvena zona, Manja Tarifa, kWh"},
    {u"Label20", u"", u"Crvena zona, Manja Tarifa, din / kWh"},
    {u"Label21", u"", u"Crvena zona, Manja Tarifa, Ukupno din"},

    // Totals, as their captions call them.
    {u"Label36", u"", u"Utrošena električna energija, din"},
    {u"Label24", u"", u"Naknada za merno mesto, din"},
    {u"Label37", u"", u"Obračunska snaga brojila, din"},
    {u"Label26", u"", u"Ukupno zaduženje bez PDV-a, din"},
    {u"Label27", u"", vatAccessibleDescription.data()},
    {u"Label28", u"", u"Ukupno zaduženje sa PDV-om, din"},

    // The lines that appear with the first result.
    {u"Label2(6)", u"", u"Obračunska snaga"},
    {u"Label2(7)", u"", u"Obračunska snaga u kW"},
    {u"Label22", u"", u"Broj dana za koji se vrši obračunavanje"},
};

} // namespace

void describeForm3Controls(QWidget *surface)
{
    applyAccessibleTexts(*surface, descriptions);
}

} // namespace tarivo
