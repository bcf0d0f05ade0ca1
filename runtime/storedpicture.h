#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace tarivo {

// A picture compiled into the program, by its resource path.
//
// A raw picture, a ".ppm" (binary PPM, opaque), stored uncompressed, is
// shown straight from the program's read-only data: no decoding, no copy,
// and its pages are shared with the file cache. Any other picture is decoded by the format its suffix names,
// without asking every image plugin whether it knows the file first.
// A null image if the path names no picture.
QImage storedPicture(const QString &resourcePath);

// The pixels of a raw picture's bytes, "ppm" as above, left where they are
// (the bytes must outlive the image). A null image if the bytes do not hold
// such a picture whole.
QImage rawPictureInPlace(QByteArrayView bytes, QByteArrayView format);

} // namespace tarivo
