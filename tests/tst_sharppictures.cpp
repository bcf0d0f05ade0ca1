// On a HiDPI screen the windows draw their pictures from the renderings at
// twice the size, so that they are as sharp as the text; on an ordinary
// screen they draw the pictures as stored. Run once as it stands, once with
// QT_SCALE_FACTOR=2 and once with two screens, of ratios 1 and 2 (see
// CMakeLists.txt): each picture is compared, pixel for pixel, with the
// rendering for the ratio of the screen its window is on, and in the last run
// again after the window has moved to the other screen.

#include "billwindow.h"
#include "doublesizepictures.h"
#include "infowindows.h"
#include "mainwindowfixture.h"
#include "storedpicture.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using namespace tarivo;

namespace {

using Painted = std::function<QWidget *(std::unique_ptr<QWidget> &keep, testing::WindowFixture &fixture)>;

QWidget *mainWindowSurface(std::unique_ptr<QWidget> &, testing::WindowFixture &fixture)
{
    return fixture.window->findChild<QWidget *>(u"surface"_s);
}

// A picture of the main window that is hidden until something shows it.
Painted mainWindowPicture(const QString &name)
{
    return [name](std::unique_ptr<QWidget> &, testing::WindowFixture &fixture) {
        QWidget *picture = fixture.control(name);
        picture->show();
        return picture;
    };
}

QWidget *instructionsWindow(std::unique_ptr<QWidget> &keep, testing::WindowFixture &)
{
    keep.reset(createInstructionsWindow());
    keep->show();
    return keep.get();
}

QWidget *billPrintPicture(std::unique_ptr<QWidget> &keep, testing::WindowFixture &fixture)
{
    keep.reset(new BillWindow([](const QString &) { return QString(); }, fixture.printer));
    keep->show();
    // Shown once the window has the keyboard, as after its delay: it takes
    // no focus then, and wears no focus ring.
    if (!QTest::qWaitForWindowActive(keep.get()))
        qWarning("the bill did not become active");
    QWidget *picture = keep->findChild<QWidget *>(u"Picture1"_s);
    picture->show();
    return picture;
}

// Where a picture lies for a screen of the given ratio.
QString renderingFor(const QString &picture, int ratio)
{
    if (ratio == 1)
        return picture;
    return picture.first(picture.lastIndexOf(u'.')) + u"@%1x.png"_s.arg(ratio);
}

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Compares what the widget draws where no control lies over it with the
// rendering of its picture for the ratio of the screen it is on.
void comparePicture(QWidget *widget, const QString &picture)
{
    QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
    const qreal screenRatio = widget->devicePixelRatioF();
    QVERIFY2(screenRatio == 1.0 || screenRatio == 2.0, "run at ratio 1 or 2");
    const int ratio = int(screenRatio);
    // Drawn alone, without what lies beneath it.
    QImage drawn(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    widget->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

    // Only now: the window must have reached its pictures by itself.
    registerDoubleSizePictures();
    const QImage expected = premultiplied(storedPicture(renderingFor(picture, ratio)));
    QVERIFY2(!expected.isNull(), qPrintable(renderingFor(picture, ratio)));
    QCOMPARE(drawn.size(), widget->size() * ratio);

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
    const QSize shown = (widget->size() * ratio).boundedTo(expected.size());
    QVERIFY2(compared > shown.width() * shown.height() / 8, "too little of the picture is bare");
    QCOMPARE(differing, 0);
}

} // namespace

class TestSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsDrawnAtTheScreensRatio_data();
    void pictureIsDrawnAtTheScreensRatio();
    void pictureFollowsItsWindowToAnotherScreen_data();
    void pictureFollowsItsWindowToAnotherScreen();
};

void TestSharpPictures::pictureIsDrawnAtTheScreensRatio_data()
{
    QTest::addColumn<Painted>("painted");
    QTest::addColumn<QString>("picture");

    QTest::newRow("main window") << Painted(mainWindowSurface) << ":/pictures/main-background.ppm";
    QTest::newRow("warning highlight") << mainWindowPicture(u"Image1"_s) << ":/pictures/warning-highlight.pam";
    QTest::newRow("command marker") << mainWindowPicture(u"Picture1"_s) << ":/pictures/marker.pam";
    QTest::newRow("instructions") << Painted(instructionsWindow) << ":/pictures/info-background.png";
    QTest::newRow("bill's print picture") << Painted(billPrintPicture) << ":/pictures/print-picture.png";
}

void TestSharpPictures::pictureIsDrawnAtTheScreensRatio()
{
    QFETCH(Painted, painted);
    QFETCH(QString, picture);

    testing::WindowFixture fixture;
    std::unique_ptr<QWidget> keep;
    QWidget *widget = painted(keep, fixture);
    QVERIFY(widget);
    comparePicture(widget, picture);
}

void TestSharpPictures::pictureFollowsItsWindowToAnotherScreen_data()
{
    pictureIsDrawnAtTheScreensRatio_data();
}

// A window moved to a monitor of another ratio draws that monitor's picture,
// and the first one's again when it comes back.
void TestSharpPictures::pictureFollowsItsWindowToAnotherScreen()
{
    QFETCH(Painted, painted);
    QFETCH(QString, picture);

    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[0]->devicePixelRatio() != 1.0 || screens[1]->devicePixelRatio() != 2.0)
        QSKIP("needs screens of ratios 1 and 2 (the tst_sharppictures_twoscreens run)");

    testing::WindowFixture fixture;
    std::unique_ptr<QWidget> keep;
    QWidget *widget = painted(keep, fixture);
    QVERIFY(widget);
    QWidget *window = widget->window();
    for (QScreen *screen : {screens[0], screens[1], screens[0]}) {
        window->setScreen(screen);
        window->move(screen->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window->screen(), screen);
        QCOMPARE(widget->devicePixelRatioF(), screen->devicePixelRatio());
        comparePicture(widget, picture);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
