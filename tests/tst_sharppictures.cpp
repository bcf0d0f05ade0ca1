// On a HiDPI screen the windows draw their pictures from the renderings at
// twice the size, so that they are as sharp as the text; on an ordinary
// screen they draw the pictures as stored. Run once as it stands and once
// with QT_SCALE_FACTOR=2 (see CMakeLists.txt): each run compares what the
// window paints with the rendering for its own ratio, pixel for pixel.

#include "doublesizepictures.h"
#include "infowindows.h"
#include "mainwindowfixture.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using namespace tarivo;

namespace {

using Painted = std::function<QWidget *(std::unique_ptr<QWidget> &keep, testing::WindowFixture &fixture)>;

QWidget *mainWindowSurface(std::unique_ptr<QWidget> &, testing::WindowFixture &fixture)
{
    fixture.window->show();
    return fixture.window->findChild<QWidget *>(u"surface"_s);
}

QWidget *instructionsWindow(std::unique_ptr<QWidget> &keep, testing::WindowFixture &)
{
    keep.reset(createInstructionsWindow());
    keep->show();
    return keep.get();
}

// Where a picture lies for a screen of the given ratio.
QString renderingFor(const QString &picture, int ratio)
{
    if (ratio == 1)
        return picture;
    return picture.first(picture.lastIndexOf(u'.')) + u"@%1x.png"_s.arg(ratio);
}

} // namespace

class TestSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsDrawnAtTheScreensRatio_data();
    void pictureIsDrawnAtTheScreensRatio();
};

void TestSharpPictures::pictureIsDrawnAtTheScreensRatio_data()
{
    QTest::addColumn<Painted>("painted");
    QTest::addColumn<QString>("picture");

    QTest::newRow("main window") << Painted(mainWindowSurface) << ":/pictures/main-background.ppm";
    QTest::newRow("instructions") << Painted(instructionsWindow) << ":/pictures/info-background.png";
}

void TestSharpPictures::pictureIsDrawnAtTheScreensRatio()
{
    QFETCH(Painted, painted);
    QFETCH(QString, picture);

    const qreal screenRatio = qApp->devicePixelRatio();
    QVERIFY2(screenRatio == 1.0 || screenRatio == 2.0, "run at ratio 1 or 2");
    const int ratio = int(screenRatio);

    testing::WindowFixture fixture;
    std::unique_ptr<QWidget> keep;
    QWidget *widget = painted(keep, fixture);
    QVERIFY(widget);
    QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
    const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Only now: the window must have reached its pictures by itself.
    registerDoubleSizePictures();
    const QImage expected = QImage(renderingFor(picture, ratio)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(renderingFor(picture, ratio)));
    QCOMPARE(drawn.size(), widget->size() * ratio);

    // The picture shows wherever no control lies over it.
    QRegion bare(QRect(QPoint(0, 0), widget->size()));
    for (const QWidget *control : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            bare -= control->geometry().adjusted(-1, -1, 1, 1);
    }
    int compared = 0;
    int differing = 0;
    for (const QRect &rect : bare) {
        const QRect pixels(rect.topLeft() * ratio, rect.size() * ratio);
        const QRect inside = pixels & expected.rect() & drawn.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                ++compared;
                if (drawn.pixel(x, y) != expected.pixel(x, y))
                    ++differing;
            }
        }
    }
    QVERIFY2(compared > expected.width() * expected.height() / 8, "too little of the picture is bare");
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
