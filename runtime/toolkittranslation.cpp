#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

#include <limits>
#include <mutex>

using namespace Qt::StringLiterals;

namespace tarivo {

QString toolkitTranslationResource() { return u":/translations/qtbase_sr_Latn.qm"_s; }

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

namespace {

// Reading a translation brings its pages into memory, and the main window
// shows no text of the toolkit's: the translation is read at the first text
// the toolkit asks for (a field's menu, the printer dialog), not at start.
class OnDemandTranslator final : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        // The toolkit may ask from any thread.
        std::call_once(m_read, [this] { m_usable = loadToolkitTranslation(m_translation); });
        return m_usable ? m_translation.translate(context, sourceText, disambiguation, n) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    mutable std::once_flag m_read;
    mutable QTranslator m_translation;
    mutable bool m_usable = false;
};

} // namespace

void installToolkitTranslation()
{
    // Lives as long as the program: the toolkit asks it until the end.
    static OnDemandTranslator translator;
    [[maybe_unused]] static const bool installed = QCoreApplication::installTranslator(&translator);
}

} // namespace tarivo
