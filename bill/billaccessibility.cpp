#include "billaccessibility.h"

#include "accessibletexts.h"
#include "vatcaption.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace tarivo {
namespace {

const AccessibleText descriptions[] = {
    {u"Label1", u"Račun za utrošak električne energije", u""},
    {u"Picture1", u"Štampaj račun", u"Bira štampač i štampa račun"},

    // Box 1: reading dates.
    {u"Label4", u"", u"Prethodno stanje čitano dana, dan"},
    {u"Label6", u"", u"Prethodno stanje čitano dana, mesec"},
    {u"Label8", u"", u"Prethodno stanje čitano dana, godina"},
    {u"Label5", u"", u"Novo stanje čitano dana, dan"},
    {u"Label7", u"", u"Novo stanje čitano dana, mesec"},
    {u"Label9", u"", u"Novo stanje čitano dana, godina"},
    {u"Label10", u"", u"Broj dana između starog i novog stanja"},

    // Box 2: meter readings.
    {u"Label11", u"", u"Stanje brojila, Prethodno VT"},
    {u"Label12", u"", u"Stanje brojila, Novo VT"},
    {u"Label13", u"", u"Stanje brojila, Prethodno MT"},
    {u"Label14", u"", u"Stanje brojila, Novo MT"},
    {u"Label16", u"", u"Ukupno VT, kWh"},
    {u"Label18", u"", u"Ukupno MT, kWh"},

    // Box 3: the zone grid.
    {u"Label20", u"", u"Zelena zona, Veća Tarifa, Potrošnja kWh"},
    {u"Label21", u"", u"Zelena zona, Manja Tarifa, Potrošnja kWh"},
    {u"Label22", u"", u"Plava zona, Veća Tarifa, Potrošnja kWh"},
    {u"Label23", u"", u"Plava zona, Manja Tarifa, Potrošnja kWh"},
    {u"Label24", u"", u"Crvena zona, Veća Tarifa, Potrošnja kWh"},
    {u"Label25(0)", u"", u"Crvena zona, Manja Tarifa, Potrošnja kWh"},
    {u"Label26", u"", u"Zelena zona, Veća Tarifa, Cena din / kWh"},
    {u"Label27", u"", u"Zelena zona, Manja Tarifa, Cena din / kWh"},
    {u"Label28", u"", u"Plava zona, Veća Tarifa, Cena din / kWh"},
    {u"Label29(1)", u"", u"Plava zona, Manja Tarifa, Cena din / kWh"},
    {u"Label30", u"", u"Crvena zona, Veća Tarifa, Cena din / kWh"},
    {u"Label31", u"", u"Crvena zona, Manja Tarifa, Cena din / kWh"},
    {u"Label32", u"", u"Zelena zona, Veća Tarifa, Iznos din"},
    {u"Label33", u"", u"Zelena zona, Manja Tarifa, Iznos din"},
    {u"Label34", u"", u"Plava zona, Veća Tarifa, Iznos din"},
    {u"Label35", u"", u"Plava zona, Manja Tarifa, Iznos din"},
    {u"Label36", u"", u"Crvena zona, Veća Tarifa, Iznos din"},
    {u"Label37", u"", u"Crvena zona, Manja Tarifa, Iznos din"},
    {u"Label41", u"", u"Ukupna potrošnja, kWh"},
    {u"Label42(0)", u"", u"Ukupan iznos za energiju, din"},

    // Box 4: totals.
    {u"Label42(1)", u"", u"Utrošena električna energija, din"},
    {u"Label43", u"", u"Naknada za merno mesto, din"},
    {u"Label42(2)", u"", u"Obračunska snaga, din"},
    {u"Label44", u"", u"Osnovica za PDV, din"},
    {u"Label45", u"", vatAccessibleDescription.data()},
    {u"Label46", u"", u"Zaduženje za obračun, ukupno zaduženje sa PDV-om, din"},
};

} // namespace

void describeBillControls(QWidget &window)
{
    window.setAccessibleName(u"Račun"_s);
    applyAccessibleTexts(window, descriptions);
}

} // namespace tarivo
