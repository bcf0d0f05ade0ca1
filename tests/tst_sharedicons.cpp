// The program is left open all day: windows and warning boxes come and go by
// the hundred. The toolkit keeps an icon's pictures in its picture cache by
// the icon's identity, so every window carries the one program icon, and the
// style hands every warning box the same icons rather than new ones.

#include "mainwindowfixture.h"
#include "programstyle.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using namespace tarivo;
using namespace tarivo::testing;

namespace {

using Opening = std::function<void(WindowFixture &)>;

Opening menuItem(const QString &name)
{
    return [name](WindowFixture &f) { f.window->menuItem(name)->trigger(); };
}

Opening typedThen(const TypedFields &fields, const QString &command)
{
    return [fields, command](WindowFixture &f) {
        f.fill(fields);
        f.click(command);
    };
}

// What the program's warning box showed: the sign's picture and the OK
// button's icon, read while the box is up.
struct ShownBox {
    qint64 sign = 0;
    qint64 okIcon = 0;
    bool okIconNull = true;
};

ShownBox showWarning(DesktopNotifier &notifier)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.sign = box->iconPixmap().cacheKey();
        const QIcon ok = box->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, box->button(QMessageBox::Ok));
        shown.okIcon = ok.cacheKey();
        shown.okIconNull = ok.isNull();
        box->button(QMessageBox::Ok)->click();
    });
    notifier.warn(u"U nekom od polja za stanja niste uneli numeričku vrednost."_s, WarningIcon::Stop);
    return shown;
}

} // namespace

class TestSharedIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyWindowCarriesTheProgramIcon_data();
    void everyWindowCarriesTheProgramIcon();
    void warningBoxesShareTheStylesIcons();
};

void TestSharedIcons::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's own style, as the program sets it.
    QApplication::setStyle(makeProgramStyle());
}

void TestSharedIcons::everyWindowCarriesTheProgramIcon_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Opening>("open");

    QTest::newRow("instructions") << u"Form1"_s << menuItem(u"mnuUputstvoItem"_s);
    QTest::newRow("about") << u"Form2"_s << menuItem(u"mnuProgramItem"_s);
    QTest::newRow("saving advice") << u"Form7"_s << menuItem(u"mnuŠtednjaItem"_s);
    QTest::newRow("billing-power rules") << u"Form8"_s << Opening([](WindowFixture &f) { f.click(u"Label35"_s); });
    QTest::newRow("bill") << u"Form6"_s << typedThen(workedExampleInput(), u"Command3"_s);
    QTest::newRow("VT digit count") << u"Form4"_s << typedThen({{u"txtVT1"_s, u"900"_s}, {u"txtVT2"_s, u"100"_s}}, u"Command1"_s);
}

void TestSharedIcons::everyWindowCarriesTheProgramIcon()
{
    QFETCH(QString, form);
    QFETCH(Opening, open);

    WindowFixture f;
    const QIcon programIcon = f.window->windowIcon();
    QVERIFY(!programIcon.isNull());
    // Made, closed with its close box and made anew, as the household does.
    for (int showing = 0; showing < 2; ++showing) {
        open(f);
        QPointer<QWidget> window = f.window->sideWindow(form);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowIcon().cacheKey(), programIcon.cacheKey());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestSharedIcons::warningBoxesShareTheStylesIcons()
{
    WindowFixture f;
    DesktopNotifier notifier(f.window.get());
    const ShownBox first = showWarning(notifier);
    const ShownBox second = showWarning(notifier);
    QVERIFY2(first.sign != 0, "the stop sign is not shown");
    QCOMPARE(second.sign, first.sign);
    QVERIFY(!first.okIconNull);
    QCOMPARE(second.okIcon, first.okIcon);
}

QTEST_MAIN(TestSharedIcons)
#include "tst_sharedicons.moc"
