#pragma once

#include "tariff.h"

#include <QString>
#include <QStringView>

#include <string>

// Captions that name the VAT rate ("PDV  18 %") take it from the tariff, so a
// new rate there changes them all.
namespace tarivo {

// The text with its %1 replaced by the VAT rate in whole percent.
inline QString withVatPercent(QStringView pattern) { return pattern.toString().arg(tariff::vatPercent); }

// What a screen reader calls the VAT cell, in the main window and on the
// bill; in UTF-16, as the tables of plain text pointers keep their texts.
// Made on first use: the tables that keep it are filled in before main(),
// and the order in which files' data is set up then is not fixed (Clang
// fills them in before an inline variable such as this would be).
inline const char16_t *vatAccessibleCaption()
{
    static const std::u16string caption = withVatPercent(u"PDV %1 %").toStdU16String();
    return caption.c_str();
}

} // namespace tarivo
