#include "uifont.h"

#include <QStringList>

#include <cmath>

namespace tarivo {

QFont uiFont(Face face, double points, bool bold)
{
    QFont font;
    switch (face) {
    case Face::CenturyGothic:
        // TeX Gyre Adventor is URW Gothic with tighter line spacing, close
        // to Century Gothic's, so wrapped paragraphs fit their boxes.
        font.setFamilies({QStringLiteral("TeX Gyre Adventor"), QStringLiteral("URW Gothic"),
                          QStringLiteral("Century Gothic"), QStringLiteral("Liberation Sans")});
        break;
    case Face::MsSansSerif:
    case Face::Arial:
    case Face::Tahoma:
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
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
