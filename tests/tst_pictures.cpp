// The windows load their pictures by resource path and place them at fixed
// pixel positions, so a missing picture or a wrong size shows as a broken
// window.  This checks the resource library as linked into a program.

#include <QImage>
#include <QtTest>

namespace {

bool isSignYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 160 && qBlue(pixel) < 120 && qAlpha(pixel) == 255;
}

bool isSignInk(QRgb pixel)
{
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80 && qAlpha(pixel) == 255;
}

} // namespace

class TstPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void scalableIconIsPresent();
    void highlightCoversTheBackgroundSign_data();
    void highlightCoversTheBackgroundSign();
};

void TstPictures::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main background") << ":/pictures/main-background.ppm" << QSize(933, 700);
    QTest::newRow("command OBRAČUNAJ") << ":/pictures/command-obracunaj.png" << QSize(114, 40);
    QTest::newRow("command ŠTAMPA") << ":/pictures/command-stampa.png" << QSize(114, 40);
    QTest::newRow("command IZLAZ") << ":/pictures/command-izlaz.png" << QSize(114, 40);
    QTest::newRow("marker") << ":/pictures/marker.png" << QSize(22, 73);
    QTest::newRow("warning highlight") << ":/pictures/warning-highlight.png" << QSize(66, 57);
    QTest::newRow("info background") << ":/pictures/info-background.png" << QSize(596, 500);
    QTest::newRow("saving background") << ":/pictures/saving-background.png" << QSize(703, 694);
    QTest::newRow("power background") << ":/pictures/power-background.png" << QSize(690, 722);
    QTest::newRow("print picture") << ":/pictures/print-picture.png" << QSize(140, 75);
    QTest::newRow("icon 16") << ":/pictures/icon-16.png" << QSize(16, 16);
    QTest::newRow("icon 24") << ":/pictures/icon-24.png" << QSize(24, 24);
    QTest::newRow("icon 32") << ":/pictures/icon-32.png" << QSize(32, 32);
    QTest::newRow("icon 48") << ":/pictures/icon-48.png" << QSize(48, 48);
}

void TstPictures::pictureHasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TstPictures::scalableIconIsPresent()
{
    QFile icon(":/pictures/icon.svg");
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QVERIFY(icon.readAll().contains("<svg"));
}

// The highlight is drawn at (245, 231) over the background; its triangle must
// sit exactly on the background's one, the "!" included.
void TstPictures::highlightCoversTheBackgroundSign_data()
{
    QTest::addColumn<QPoint>("windowPoint");
    QTest::addColumn<bool>("ink");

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

    const QImage background(":/pictures/main-background.ppm");
    const QImage highlight(":/pictures/warning-highlight.png");
    QVERIFY(!background.isNull() && !highlight.isNull());

    const QPoint highlightOrigin(245, 231);
    const QRgb under = background.pixel(windowPoint);
    const QRgb over = highlight.pixel(windowPoint - highlightOrigin);
    if (ink) {
        QVERIFY2(isSignInk(under), "background");
        QVERIFY2(isSignInk(over), "highlight");
    } else {
        QVERIFY2(isSignYellow(under), "background");
        QVERIFY2(isSignYellow(over), "highlight");
    }
}

QTEST_GUILESS_MAIN(TstPictures)
#include "tst_pictures.moc"
