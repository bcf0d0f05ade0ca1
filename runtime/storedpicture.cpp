#include "storedpicture.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

namespace tarivo {

namespace {

bool isBlank(uchar c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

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

// Pixels that stay in the program's data, or a copy when they do not start
// on a word boundary, as whole-word pixel access expects.
QImage pixelsInPlace(const uchar *pixels, int width, int height, qsizetype bytesPerLine, QImage::Format format)
{
    const QImage image(pixels, width, height, bytesPerLine, format);
    if (format != QImage::Format_RGB888 && reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return image.copy();
    return image;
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
    if (!readField(data, size, at, width) || !readField(data, size, at, height) || !readField(data, size, at, maximum)
        || maximum != 255 || at >= size || !isBlank(data[at]))
        return {};
    ++at; // the single blank that ends the header
    const qint64 bytesPerLine = qint64(width) * 3;
    if (width <= 0 || height <= 0 || size - at < bytesPerLine * height)
        return {};
    return pixelsInPlace(data + at, width, height, bytesPerLine, QImage::Format_RGB888);
}

// A PAM ("P7") of RGB_ALPHA tuples, 8 bits a channel: a picture with
// transparency, its pixels straight (not premultiplied) R, G, B, A bytes.
QImage pamInPlace(const uchar *data, qint64 size)
{
    const QByteArrayView all(data, size);
    if (!all.startsWith("P7\n"))
        return {};
    qint64 at = 3;
    int width = 0;
    int height = 0;
    bool rgbaTuples = false;
    bool byteChannels = false;
    bool headerEnded = false;
    while (!headerEnded && at < size) {
        const qint64 end = all.indexOf('\n', at);
        if (end < 0)
            return {};
        const QByteArrayView line = all.sliced(at, end - at).trimmed();
        at = end + 1;
        headerEnded = line == "ENDHDR";
        if (headerEnded || line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            return {};
        const QByteArrayView key = line.first(space);
        const QByteArrayView value = line.sliced(space + 1).trimmed();
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (key == "WIDTH" && isNumber)
            width = number;
        else if (key == "HEIGHT" && isNumber)
            height = number;
        else if (key == "DEPTH" && !(isNumber && number == 4))
            return {};
        else if (key == "MAXVAL")
            byteChannels = isNumber && number == 255;
        else if (key == "TUPLTYPE")
            rgbaTuples = value == "RGB_ALPHA";
    }
    const qint64 bytesPerLine = qint64(width) * 4;
    if (!headerEnded || !rgbaTuples || !byteChannels || width <= 0 || height <= 0 || width > 65535 || height > 65535
        || size - at < bytesPerLine * height)
        return {};
    return pixelsInPlace(data + at, width, height, bytesPerLine, QImage::Format_RGBA8888);
}

} // namespace

QImage rawPictureInPlace(QByteArrayView bytes, QByteArrayView format)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    if (format == "ppm")
        return ppmInPlace(data, bytes.size());
    if (format == "pam")
        return pamInPlace(data, bytes.size());
    return {};
}

QImage storedPicture(const QString &resourcePath)
{
    const QByteArray format = QFileInfo(resourcePath).suffix().toLatin1().toLower();
    if (format == "ppm" || format == "pam") {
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
