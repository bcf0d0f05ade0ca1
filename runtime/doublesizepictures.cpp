#include "doublesizepictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QString>

namespace tarivo {

void registerDoubleSizePictures()
{
    // TARIVO_DOUBLE_SIZE_PICTURES: the file's path relative to the program's
    // folder, the same installed and in the build tree. The toolkit maps the
    // file: only the pages of the pictures drawn are ever read.
    static const bool registered = QResource::registerResource(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(TARIVO_DOUBLE_SIZE_PICTURES)));
    Q_UNUSED(registered);
}

} // namespace tarivo
