#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

#include <limits>

using namespace Qt::StringLiterals;

namespace tarivo {

QString toolkitTranslationResource()
{
    return u":/translations/qtbase_sr_Latn.qm"_s;
}

bool loadTranslation(QTranslator &translator, QByteArrayView data)
{
    if (data.isEmpty() || data.size() > std::numeric_limits<int>::max())
        return false;
    // A header without messages loads, but translates nothing.
    return translator.load(reinterpret_cast<const uchar *>(data.data()), int(data.size())) && !translator.isEmpty();
}

bool loadToolkitTranslation(QTranslator &translator, const QString &resource)
{
    const QResource stored(resource);
    // Only data stored as it is can be read in place; the program's
    // read-only data lives as long as the translator.
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return false;
    return loadTranslation(translator, QByteArrayView(stored.data(), stored.size()));
}

void installToolkitTranslation()
{
    // Lives as long as the program: the toolkit asks it until the end.
    static QTranslator translator;
    if (translator.isEmpty() && loadToolkitTranslation(translator))
        QCoreApplication::installTranslator(&translator);
}

} // namespace tarivo
