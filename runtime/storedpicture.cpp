#include "storedpicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

namespace tarivo {

namespace {

// Reads one whitespace-delimited decimal field of a PPM header.
bool readField(const uchar *data, qint64 size, qint64 &at, int &value)
{
    while (at < size && (data[at] == ' ' || data[at] == '\n' || data[at] == '\r' || data[at] == '\t'))
        ++at;
    qint64 digits = 0;
    value = 0;
    while (at < size && data[at] >= '0' && data[at] <= '9' && digits < 6) {
        value = value * 10 + (data[at] - '0');
        ++at;
        ++digits;
    }
    return digits > 0;
}

// A binary PPM ("P6", 8 bits a channel) whose bytes stay where they are.
QImage inPlacePpm(const QResource &resource)
{
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar *data = resource.data();
    const qint64 size = resource.size();
    if (size < 2 || data[0] != 'P' || data[1] != '6')
        return {};
    qint64 at = 2;
    int width = 0;
    int height = 0;
    int maximum = 0;
    if (!readField(data, size, at, width) || !readField(data, size, at, height)
        || !readField(data, size, at, maximum) || maximum != 255 || at >= size)
        return {};
    ++at; // the single blank that ends the header
    const qint64 bytesPerLine = qint64(width) * 3;
    if (width <= 0 || height <= 0 || size - at < bytesPerLine * height)
        return {};
    return QImage(data + at, width, height, bytesPerLine, QImage::Format_RGB888);
}

} // namespace

QImage storedPicture(const QString &resourcePath)
{
    const QByteArray format = QFileInfo(resourcePath).suffix().toLatin1().toLower();
    if (format == "ppm") {
        const QImage inPlace = inPlacePpm(QResource(resourcePath));
        if (!inPlace.isNull())
            return inPlace;
    }
    QImageReader reader(resourcePath, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace tarivo
