#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace tarivo {

// A picture compiled into the program, by its resource path.
//
// Raw pictures, a ".ppm" (binary PPM, opaque) or a ".pam" (PAM of RGB_ALPHA
// tuples), stored uncompressed, are shown straight from the program's
// read-only data: no decoding, no copy, and their pages are shared with the
// file cache. Any other picture is decoded by the format its suffix names,
// without asking every image plugin whether it knows the file first.
// A null image if the path names no picture.
QImage storedPicture(const QString &resourcePath);

// The pixels of a raw picture's bytes, "ppm" or "pam" as above, left where
// they are (the bytes must outlive the image) unless they are not aligned
// for whole-word access, when they are copied. A null image if the bytes do
// not hold such a picture whole.
QImage rawPictureInPlace(QByteArrayView bytes, QByteArrayView format);

} // namespace tarivo
