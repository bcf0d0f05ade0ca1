// A keyboard user sees at a glance which command Space presses: the command
// with the focus wears a ring inside its picture that stands out from the
// same pixels without the focus at least 3:1 in contrast, the least that
// accessibility guidelines ask of a focus mark, all the way round. Run once
// as it stands and once with QT_SCALE_FACTOR=2 (see CMakeLists.txt): the
// ring must be as sharp as the picture on either screen.

#include "focusring.h"
#include "mainwindowfixture.h"
#include "screenpicture.h"

#include <QImage>
#include <QQueue>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace tarivo;
using namespace tarivo::testing;

namespace {

double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the picture lies on the drawn command, found by its opaque pixels.
QRect placeOf(const QImage &picture, const QImage &drawn)
{
    for (int top = 0; top + picture.height() <= drawn.height(); ++top) {
        for (int left = 0; left + picture.width() <= drawn.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.height(); ++y) {
                for (int x = 0; same && x < picture.width(); ++x) {
                    const QRgb wanted = picture.pixel(x, y);
                    same = qAlpha(wanted) < 255 || (drawn.pixel(left + x, top + y) & 0xffffff) == (wanted & 0xffffff);
                }
            }
            if (same)
                return {left, top, picture.width(), picture.height()};
        }
    }
    return {};
}

// Whether the pixels set in `wall` shut the centre of `area` off from its
// edge: a walk from the centre through the other pixels, one step
// sideways or up or down at a time, never reaches the edge.
bool enclosesCentre(const QList<bool> &wall, const QRect &area)
{
    const auto index = [&](QPoint p) { return (p.y() - area.top()) * area.width() + p.x() - area.left(); };
    QList<bool> seen(wall.size(), false);
    QQueue<QPoint> next;
    next.enqueue(area.center());
    seen[index(area.center())] = true;
    while (!next.isEmpty()) {
        const QPoint p = next.dequeue();
        if (p.x() == area.left() || p.x() == area.right() || p.y() == area.top() || p.y() == area.bottom())
            return false;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (!seen[index(q)] && !wall[index(q)]) {
                seen[index(q)] = true;
                next.enqueue(q);
            }
        }
    }
    return true;
}

} // namespace

class TestFocusMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void focusedCommandWearsARing_data();
    void focusedCommandWearsARing();
};

void TestFocusMarks::focusedCommandWearsARing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("picture");

    QTest::newRow("OBRAČUNAJ") << u"Command1"_s << u":/pictures/command-obracunaj.pam"_s;
    QTest::newRow("ŠTAMPA") << u"Command3"_s << u":/pictures/command-stampa.pam"_s;
    QTest::newRow("IZLAZ") << u"Command2"_s << u":/pictures/command-izlaz.pam"_s;
}

void TestFocusMarks::focusedCommandWearsARing()
{
    QFETCH(QString, command);
    QFETCH(QString, picture);

    const qreal screenRatio = qApp->devicePixelRatio();
    QVERIFY2(screenRatio == 1.0 || screenRatio == 2.0, "run at ratio 1 or 2");
    const int ratio = int(screenRatio);

    WindowFixture f;
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QWidget *button = f.control(command);
    f.control(u"txtVT1"_s)->setFocus(Qt::TabFocusReason);
    const QImage without = grabbed(button);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage with = grabbed(button);
    QCOMPARE(with.size(), button->size() * ratio);

    // Without the focus the command shows its picture untouched, at the
    // screen's own ratio.
    const QImage stored = screenPicture(picture, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect area = placeOf(stored, without);
    QVERIFY2(!area.isEmpty(), "the picture is not on the command as stored");

    QList<bool> ring(area.width() * area.height(), false);
    const QRect word = area.adjusted(area.height() / 5, area.height() / 5, -area.height() / 5, -area.height() / 5);
    const QList<QRgb> ringColours{FocusRingOuter.rgb(), FocusRingInner.rgb()};
    int blurred = 0;
    int wordTouched = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb before = without.pixel(x, y), after = with.pixel(x, y);
            if (before == after)
                continue;
            ring[(y - area.top()) * area.width() + x - area.left()] = contrast(before, after) >= 3.0;
            // Whole device pixels of the ring's own colours: no edge
            // smeared into the picture.
            if (!ringColours.contains(after))
                ++blurred;
            if (word.contains(x, y))
                ++wordTouched;
        }
    }
    QVERIFY2(enclosesCentre(ring, area), "the mark does not stand out all the way round");
    QCOMPARE(blurred, 0);
    QCOMPARE(wordTouched, 0);
}

QTEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
