// Which display platform the program asks the toolkit for, and where the
// toolkit's beep needs the desktop's bell sound in its place.

#include "platformchoice.h"
#include "soundthemebell.h"

#include <QtTest>

using namespace tarivo;

class TestDesktopPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void platformRequest_data();
    void platformRequest();
    void beepSilentOnPlatform_data();
    void beepSilentOnPlatform();
};

void TestDesktopPlatform::platformRequest_data()
{
    QTest::addColumn<QByteArray>("setInEnvironment");
    QTest::addColumn<QByteArray>("requested");
    // Nothing set, as on a Wayland desktop that leaves it to the program.
    QTest::newRow("unset") << QByteArray() << QByteArray("xcb;wayland");
    // A user or desktop that chose keeps its choice, list and options included.
    QTest::newRow("Wayland") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("Wayland with EGL") << QByteArray("wayland-egl") << QByteArray("wayland-egl");
    QTest::newRow("X11") << QByteArray("xcb") << QByteArray("xcb");
    QTest::newRow("the toolkit's order") << QByteArray("wayland;xcb") << QByteArray("wayland;xcb");
    QTest::newRow("headless tests") << QByteArray("offscreen") << QByteArray("offscreen");
    QTest::newRow("with an option") << QByteArray("vnc:size=800x600") << QByteArray("vnc:size=800x600");
}

void TestDesktopPlatform::platformRequest()
{
    QFETCH(QByteArray, setInEnvironment);
    QFETCH(QByteArray, requested);
    QCOMPARE(tarivo::platformRequest(setInEnvironment), requested);
}

void TestDesktopPlatform::beepSilentOnPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("silent");
    QTest::newRow("X11") << "xcb" << false;
    QTest::newRow("Wayland") << "wayland" << true;
    QTest::newRow("Wayland with EGL") << "wayland-egl" << true;
    QTest::newRow("headless") << "offscreen" << false;
}

void TestDesktopPlatform::beepSilentOnPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, silent);
    QCOMPARE(toolkitBeepIsSilent(platform), silent);
}

QTEST_GUILESS_MAIN(TestDesktopPlatform)
#include "tst_desktopplatform.moc"
