#include "storedpicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

namespace tarivo {

namespace {

bool isBlank(uchar c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Reads one whitespace-delimited decimal field of a PPM header.
bool readField(const uchar *data, qint64 size, qint64 &at, int &value)
{
    while (at < size && isBlank(data[at]))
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

// A binary PPM ("P6", 8 bits a channel): an opaque picture.
QImage ppmInPlace(const uchar *data, qint64 size)
{
    if (size < 2 || data[0] != 'P' || data[1] != '6')
        return {};
    qint64 at = 2;
    int width = 0;
    int height = 0;
    int maximum = 0;
    if (!readField(data, size, at, width) || !readField(data, size, at, height)
        || !readField(data, size, at, maximum) || maximum != 255 || at >= size || !isBlank(data[at]))
        return {};
    ++at; // the single blank that ends the header
    const qint64 bytesPerLine = qint64(width) * 3;
    if (width <= 0 || height <= 0 || size - at < bytesPerLine * height)
        return {};
    // Three bytes a pixel ask for no alignment: the pixels stay where they are.
    return QImage(data + at, width, height, bytesPerLine, QImage::Format_RGB888);
}

} // namespace

QImage rawPictureInPlace(QByteArrayView bytes, QByteArrayView format)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    if (format == "ppm")
        return ppmInPlace(data, bytes.size());
    return {};
}

QImage storedPicture(const QString &resourcePath)
{
    const QByteArray format = QFileInfo(resourcePath).suffix().toLatin1().toLower();
    if (format == "ppm") {
        const QResource resource(resourcePath);
        if (!resource.isValid())
            return {};
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            return rawPictureInPlace(QByteArrayView(resource.data(), resource.size()), format);
        // A compressed one is unpacked first; the picture then owns its pixels.
        return rawPictureInPlace(resource.uncompressedData(), format).copy();
    }
    QImageReader reader(resourcePath, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace tarivo
