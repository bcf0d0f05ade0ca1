#pragma once

#include <QByteArrayView>
#include <QString>

class QTranslator;

namespace tarivo {

// Where the toolkit's Serbian texts are compiled in.
QString toolkitTranslationResource();

// Loads a compiled translation into `translator`, which keeps reading it in
// place: `data` must outlive it. False, and `translator` left empty, when the
// data is not a whole translation.
bool loadTranslation(QTranslator &translator, QByteArrayView data);

// Loads the translation stored in the resource at `resource` into
// `translator`, read in place from the program's data. False, and
// `translator` left empty, when it is missing or damaged.
bool loadToolkitTranslation(QTranslator &translator, const QString &resource = toolkitTranslationResource());

// Makes the toolkit's own windows and menus speak Serbian for the rest of the
// run; widgets look their texts up when they are made, so call it before the
// first window. The translation is read when the toolkit first asks for a
// text; without a usable one the toolkit stays in English.
void installToolkitTranslation();

} // namespace tarivo
