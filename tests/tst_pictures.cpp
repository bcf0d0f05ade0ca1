// The windows load their pictures by resource path and place them at fixed
// pixel positions, so a missing picture or a wrong size shows as a broken
// window.  This checks the resource library as linked into a program.

#include "doublesizepictures.h"
#include "screenpicture.h"
#include "storedpicture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Thresholds rather than one exact colour accept the sign's yellow in both the background and the
// highlight, which need not match to the byte; a pixel that is at all transparent never counts.
bool isSignYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 160 && qBlue(pixel) < 120 && qAlpha(pixel) == 255;
}

// Dark in all three channels and fully opaque; the mark's stem and dot in the background and the
// highlight both pass this.
bool isSignInk(QRgb pixel)
{
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80 && qAlpha(pixel) == 255;
}

} // namespace

class TstPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void scalableIconIsPresent();
    void iconCarriesBothSizes_data();
    void iconCarriesBothSizes();
    void rawPictureBytes_data();
    void rawPictureBytes();
    void rawPictureOffWordBoundaryIsCopied();
    void highlightCoversTheBackgroundSign_data();
    void highlightCoversTheBackgroundSign();
};

// QtTest runs initTestCase before any other slot, so the double-size renderings are registered
// before pictureHasItsSize and iconCarriesBothSizes look up their doubled paths.
void TstPictures::initTestCase()
{
    tarivo::registerDoubleSizePictures();
}

void TstPictures::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Each row gives the size at ratio 1; the doubled rendering is checked against twice that,
    // e.g. 933 x 700 becomes 1866 x 1400.
    QTest::newRow("main background") << ":/pictures/main-background.ppm" << QSize(933, 700);
    QTest::newRow("command OBRAČUNAJ") << ":/pictures/command-obracunaj.pam" << QSize(114, 40);
    QTest::newRow("command ŠTAMPA") << ":/pictures/command-stampa.pam" << QSize(114, 40);
    QTest::newRow("command IZLAZ") << ":/pictures/command-izlaz.pam" << QSize(114, 40);
    QTest::newRow("marker") << ":/pictures/marker.pam" << QSize(22, 73);
    QTest::newRow("warning highlight") << ":/pictures/warning-highlight.pam" << QSize(66, 57);
    QTest::newRow("info background") << ":/pictures/info-background.png" << QSize(596, 500);
    QTest::newRow("saving background") << ":/pictures/saving-background.png" << QSize(703, 694);
    QTest::newRow("power background") << ":/pictures/power-background.png" << QSize(690, 722);
    QTest::newRow("print picture") << ":/pictures/print-picture.png" << QSize(140, 75);
    QTest::newRow("icon 16") << ":/pictures/icon-16.pam" << QSize(16, 16);
    QTest::newRow("icon 24") << ":/pictures/icon-24.pam" << QSize(24, 24);
    QTest::newRow("icon 32") << ":/pictures/icon-32.pam" << QSize(32, 32);
    QTest::newRow("icon 48") << ":/pictures/icon-48.pam" << QSize(48, 48);
}

void TstPictures::pictureHasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image = tarivo::storedPicture(path);
    // The path is the failure message, so a missing resource is named in the test output.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);

    // Its rendering for HiDPI screens: twice the size, and Qt reads the ratio
    // from the name.
    const QString doubled = tarivo::doubleSizePath(path);
    const QImage sharp = tarivo::storedPicture(doubled);
    QVERIFY2(!sharp.isNull(), qPrintable(doubled));
    QCOMPARE(sharp.size(), size * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TstPictures::scalableIconIsPresent()
{
    QFile icon(":/pictures/icon.svg");
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QVERIFY(icon.readAll().contains("<svg"));
}

// An icon made while every screen has ratio 1 still draws its sharp
// rendering on a screen of ratio 2 that comes later, and its own picture at 1.
void TstPictures::iconCarriesBothSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("command") << ":/pictures/command-obracunaj.pam" << QSize(114, 40);
    QTest::newRow("program icon") << ":/pictures/icon-16.pam" << QSize(16, 16);
}

void TstPictures::iconCarriesBothSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Precondition for the comment above: the icon must be made while the application's ratio is
    // still 1.
    QCOMPARE(qApp->devicePixelRatio(), 1.0);

    const QIcon icon = tarivo::screenIcon({path});
    // Both sides are brought to one pixel format, so QCOMPARE compares pixels and not how each
    // image happens to be stored.
    const auto pixels = [](const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    const QPixmap plain = icon.pixmap(size, 1.0);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    QCOMPARE(pixels(plain.toImage()), pixels(tarivo::storedPicture(path)));

    const QPixmap sharp = icon.pixmap(size, 2.0);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QImage expected = pixels(tarivo::storedPicture(tarivo::doubleSizePath(path)));
    // Given ratio 2 like the sharp pixmap's image, so the two differ, if at all, only in their
    // pixels.
    expected.setDevicePixelRatio(2.0);
    QCOMPARE(pixels(sharp.toImage()), expected);

    // Painted on a surface of ratio 2, as a button draws it.
    QImage canvas(size * 2, QImage::Format_ARGB32_Premultiplied);
    // The canvas has twice the logical size in pixels and ratio 2, so painting into QRect(0, 0,
    // size) fills it: a 16 x 16 icon covers 32 x 32 pixels, which only the doubled rendering
    // matches exactly.
    canvas.setDevicePixelRatio(2.0);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    painter.end();
    QCOMPARE(canvas, expected);
}

namespace {

// A 2 x 1 PAM: an opaque red pixel and a half-transparent blue one.
QByteArray pam(const QByteArray &header)
{
    // The length 8 is given because the pixel bytes contain zeros that would end a plain C string:
    // 2 pixels of 4 channels, one byte each.
    return header + QByteArray("\xff\x00\x00\xff\x00\x00\xff\x80", 8);
}

// Declares 2 x 1 pixels of DEPTH 4 at MAXVAL 255, so exactly 2 * 1 * 4 = 8 pixel bytes must follow
// ENDHDR.
const QByteArray pamHeader = "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";

} // namespace

// The raw pictures are read in place from the program's data; a header the
// program did not write, or too few pixels behind it, gives no picture at all
// rather than pixels read past the end.
void TstPictures::rawPictureBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");   // invalid: no picture

    // A default QSize is invalid, which marks the rows that must yield a null image.
    const QSize none;
    QTest::newRow("pam") << pam(pamHeader) << QByteArray("pam") << QSize(2, 1);
    QTest::newRow("pam with a comment")
        << pam("P7\n# drawn by Tarivo\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
        << QByteArray("pam") << QSize(2, 1);
    // Leaves 7 of the 8 pixel bytes the header promises.
    QTest::newRow("pam one byte short") << pam(pamHeader).chopped(1) << QByteArray("pam") << none;
    QTest::newRow("pam without its end")
        << pam("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n") << QByteArray("pam") << none;
    QTest::newRow("pam of grey tuples")
        << pam("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE GRAYSCALE\nENDHDR\n") << QByteArray("pam") << none;
    QTest::newRow("pam of 16-bit channels")
        << pam("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB_ALPHA\nENDHDR\n") << QByteArray("pam") << none;
    QTest::newRow("pam of three channels")
        << pam("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n") << QByteArray("pam") << none;
    QTest::newRow("pam of no width")
        << pam("P7\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n") << QByteArray("pam") << none;
    // 99999999 pixels of 4 bytes each is far beyond the 8 bytes supplied, so the reader must
    // refuse rather than read past them.
    QTest::newRow("pam far too wide")
        << pam("P7\nWIDTH 99999999\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n") << QByteArray("pam") << none;
    // The same valid PAM bytes, but asked for as PPM, whose header starts with P6 rather than P7.
    QTest::newRow("pam read as ppm") << pam(pamHeader) << QByteArray("ppm") << none;
    // 11 header bytes plus 6 pixel bytes (2 pixels, 3 channels) make 17; the explicit length keeps
    // the zero bytes.
    QTest::newRow("ppm") << QByteArray("P6\n2 1\n255\n\xff\x00\x00\x00\x00\xff", 17) << QByteArray("ppm") << QSize(2, 1);
    QTest::newRow("ppm one byte short") << QByteArray("P6\n2 1\n255\n\xff\x00\x00\x00\x00", 16) << QByteArray("ppm") << none;
    // MAXVAL 65535 means two bytes per channel; the 12 bytes would be enough, so the row is
    // refused for its channel width, not for being short.
    QTest::newRow("ppm of 16-bit channels") << QByteArray("P6\n2 1\n65535\n") + QByteArray(12, '\0') << QByteArray("ppm") << none;
    // The header lacks the newline after MAXVAL and has no pixels after it.
    QTest::newRow("ppm header alone") << QByteArray("P6\n2 1\n255") << QByteArray("ppm") << none;
    QTest::newRow("empty") << QByteArray() << QByteArray("ppm") << none;
}

void TstPictures::rawPictureBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    const QImage image = tarivo::rawPictureInPlace(bytes, format);
    // Rows with no valid size expect no picture; nothing else is checked for them.
    if (!size.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
    // Only PAM carries alpha, so the PPM's second pixel comes out opaque blue.
    if (format == "pam")
        QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 255, 128));
    else
        QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 255));
}

// Pixels that do not start on a word boundary are copied, never read as
// misaligned words.
void TstPictures::rawPictureOffWordBoundaryIsCopied()
{
    const QByteArray bytes = pam(pamHeader);
    QByteArray shifted(bytes.size() + 8, '\0');
    // Picks an offset from 1 to 4 that puts the pixels one byte past a 4-byte boundary: if address
    // plus header size leaves remainder 3, the inner term is 1 and the offset 2, giving remainder
    // 1; the 8 spare bytes leave room for any offset.
    const qsizetype offset = (4 - (reinterpret_cast<quintptr>(shifted.constData()) + pamHeader.size()) % 4) % 4 + 1;
    std::copy(bytes.cbegin(), bytes.cend(), shifted.begin() + offset);
    const QByteArrayView view(shifted.constData() + offset, bytes.size());

    const QImage image = tarivo::rawPictureInPlace(view, "pam");
    QCOMPARE(image.size(), QSize(2, 1));
    // The image's bits do not point at the pixels inside the view, so they were copied out rather
    // than used in place.
    QVERIFY(image.constBits() != reinterpret_cast<const uchar *>(view.data() + pamHeader.size()));
    QCOMPARE(image.pixelColor(1, 0), QColor(0, 0, 255, 128));
}

// The highlight is drawn at (245, 231) over the background; its triangle must
// sit exactly on the background's one, the "!" included.
void TstPictures::highlightCoversTheBackgroundSign_data()
{
    QTest::addColumn<QPoint>("windowPoint");
    QTest::addColumn<bool>("ink");

    // Points are in window coordinates: the stem at (278, 266) falls on highlight pixel (33, 35),
    // inside its 66 x 57.
    QTest::newRow("left of the mark") << QPoint(268, 279) << false;
    QTest::newRow("right of the mark") << QPoint(289, 279) << false;
    QTest::newRow("beside the stem") << QPoint(273, 270) << false;
    QTest::newRow("stem of the mark") << QPoint(278, 266) << true;
    QTest::newRow("dot of the mark") << QPoint(278, 280) << true;
}

void TstPictures::highlightCoversTheBackgroundSign()
{
    QFETCH(QPoint, windowPoint);
    QFETCH(bool, ink);

    const QImage background = tarivo::storedPicture(":/pictures/main-background.ppm");
    const QImage highlight = tarivo::storedPicture(":/pictures/warning-highlight.pam");
    QVERIFY(!background.isNull() && !highlight.isNull());

    const QPoint highlightOrigin(245, 231);
    const QRgb under = background.pixel(windowPoint);
    // Subtracting the origin turns the window point into the highlight's own pixel, e.g. the dot
    // (278, 280) becomes (33, 49).
    const QRgb over = highlight.pixel(windowPoint - highlightOrigin);
    if (ink) {
        QVERIFY2(isSignInk(under), "background");
        QVERIFY2(isSignInk(over), "highlight");
    } else {
        QVERIFY2(isSignYellow(under), "background");
        QVERIFY2(isSignYellow(over), "highlight");
    }
}

// QTEST_MAIN supplies main, which creates the application object that the icons and pixmaps in
// iconCarriesBothSizes need.
QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
