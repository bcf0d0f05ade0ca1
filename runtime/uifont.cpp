#include "uifont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// The first family of the list that is installed, alone; the whole list if
// none is. Given a list, the toolkit asks the system for the fallback fonts
// of every face it opens before it draws a glyph, although the installed
// family has every letter these windows show.
QStringList installedFamilyOf(const QStringList &preferred)
{
    QStringList installed;
    // A family that more than one foundry makes is listed as "Family [Foundry]".
    for (const QString &listed : QFontDatabase::families())
        installed << listed.section(u" ["_s, 0, 0);
    for (const QString &family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return preferred;
}

} // namespace

QFont uiFont(Face face, double points, bool bold)
{
    // TeX Gyre Adventor is URW Gothic with tighter line spacing, close to
    // Century Gothic's, so wrapped paragraphs fit their boxes.
    static const QStringList gothicFamilies =
        installedFamilyOf({u"TeX Gyre Adventor"_s, u"URW Gothic"_s, u"Century Gothic"_s, u"Liberation Sans"_s});
    static const QStringList sansFamilies = installedFamilyOf({u"Liberation Sans"_s, u"Arial"_s});

    QFont font;
    switch (face) {
    case Face::CenturyGothic:
        font.setFamilies(gothicFamilies);
        break;
    case Face::MsSansSerif:
    case Face::Arial:
    case Face::Tahoma:
        font.setFamilies(sansFamilies);
        break;
    }
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // These are forms of fixed-size boxes, laid out like the printed bill:
    // with the faces' own (unhinted) widths, the ones the metric-compatible
    // families share with the faces they stand in for. Hinting would also
    // make FreeType analyse every face and hint every glyph before the first
    // window can show, the largest part of drawing its text.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace tarivo
