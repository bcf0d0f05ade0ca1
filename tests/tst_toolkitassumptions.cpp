// What the program's workarounds take for granted about the toolkit, each
// checked on the toolkit as it is linked (docs/architecture.md, "Workarounds
// for the toolkit"). A failure here means the toolkit changed under one of
// them: the workaround is either no longer needed or no longer works, and
// wants looking at before anything else.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

bool hasListWindow(const QComboBox &comboBox)
{
    return comboBox.findChild<QAbstractItemView *>() != nullptr;
}

// Counts what widgets ask it for the menu bar's button for menus that do not fit.
class CountingStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton)
            ++extensionIcons;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int extensionIcons = 0;
};

} // namespace

class TestToolkitAssumptions : public QObject
{
    Q_OBJECT

private slots:
    void editableDropDown_data();
    void editableDropDown();
    void dropDownForScreenReaders();
    void menuBarAsksForItsOverflowIcon();
    void fontConfigurationIsShared();
    void pictureOverProgramData();
    void resourceFileIsMapped();
};

// The drop-downs are made editable by handing them a line edit: setEditable()
// would make the list window at once. A line edit without a completer gets one
// over the list, which is why the drop-downs hand over theirs with an empty
// stand-in.
void TestToolkitAssumptions::editableDropDown_data()
{
    QTest::addColumn<bool>("bySetEditable");
    QTest::addColumn<bool>("listWindowMade");
    QTest::addColumn<bool>("completerAdded");

    QTest::newRow("setEditable()") << true << true << true;
    QTest::newRow("setLineEdit()") << false << false << true;
}

void TestToolkitAssumptions::editableDropDown()
{
    QFETCH(bool, bySetEditable);
    QFETCH(bool, listWindowMade);
    QFETCH(bool, completerAdded);

    QComboBox comboBox;
    comboBox.addItems({"01", "02"});
    if (bySetEditable) {
        comboBox.setEditable(true);
    } else {
        auto *edit = new QLineEdit;
        QVERIFY(!edit->completer());
        comboBox.setLineEdit(edit);
    }
    QCOMPARE(hasListWindow(comboBox), listWindowMade);
    QCOMPARE(comboBox.lineEdit()->completer() != nullptr, completerAdded);
}

// The toolkit's own drop-down, to a screen reader, names itself after the
// chosen text rather than its accessible name, and makes its list window
// when asked for its list. The program's drop-downs answer for themselves.
void TestToolkitAssumptions::dropDownForScreenReaders()
{
    QComboBox comboBox;
    comboBox.setLineEdit(new QLineEdit);
    comboBox.addItems({"01", "02"});
    comboBox.setAccessibleName("Dan starog očitavanja");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&comboBox);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), "01");
    QVERIFY(!hasListWindow(comboBox));
    QVERIFY(accessible->childCount() > 0);
    accessible->child(0);
    QVERIFY(hasListWindow(comboBox));
}

// Every menu bar asks the style for this icon when it is made, for a button
// that shows only when the menus do not fit.
void TestToolkitAssumptions::menuBarAsksForItsOverflowIcon()
{
    auto *style = new CountingStyle;
    QApplication::setStyle(style);
    QMenuBar menuBar;
    QCOMPARE(style->extensionIcons, 1);
}

// The font warm-up finds fontconfig already loaded with the toolkit and sets
// up its configuration on a worker thread; the toolkit then lists its fonts
// from that configuration rather than reading one of its own.
void TestToolkitAssumptions::fontConfigurationIsShared()
{
    void *fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY2(fontconfig, "the toolkit no longer links fontconfig");
    using Init = int (*)();
    using Current = void *(*)();
    const auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
    const auto current = reinterpret_cast<Current>(dlsym(fontconfig, "FcConfigGetCurrent"));
    QVERIFY(init && current);
    QVERIFY(init());
    void *warmedUp = current();
    QVERIFY(!QFontDatabase::families().isEmpty());
    QCOMPARE(current(), warmedUp);
    dlclose(fontconfig);
}

// Raw pictures are drawn from the program's read-only data: an image over
// bytes it does not own keeps them where they are, and the toolkit has no
// reader of its own for pictures with transparency in PAM.
void TestToolkitAssumptions::pictureOverProgramData()
{
    alignas(4) static const uchar pixels[] = {0xff, 0x00, 0x00, 0x00, 0x00, 0xff};
    const QImage picture(pixels, 2, 1, 6, QImage::Format_RGB888);
    QCOMPARE(picture.constBits(), pixels);
    QImage drawn(2, 1, QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.drawImage(0, 0, picture);
    painter.end();
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(1, 0), QColor(Qt::blue));
    QVERIFY(!QImageReader::supportedImageFormats().contains("pam"));
}

// A resource file registered by its name is mapped, not read: its pages are
// read only when a picture in it is.
void TestToolkitAssumptions::resourceFileIsMapped()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString qrc = folder.filePath("one.qrc");
    const QString rcc = folder.filePath("one.rcc");
    const QString data = folder.filePath("one.txt");
    QFile text(data);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(100000, 'x'));
    text.close();
    QFile list(qrc);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("<RCC><qresource prefix=\"/assumption\"><file>one.txt</file></qresource></RCC>");
    list.close();
    QProcess rccTool;
    rccTool.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                  {"--binary", "--no-compress", "-o", rcc, qrc});
    QVERIFY(rccTool.waitForFinished());
    QCOMPARE(rccTool.exitCode(), 0);

    QVERIFY(QResource::registerResource(rcc));
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains(rcc.toLocal8Bit()));
    const QResource resource(":/assumption/one.txt");
    QCOMPARE(resource.size(), 100000);
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
}

QTEST_MAIN(TestToolkitAssumptions)
#include "tst_toolkitassumptions.moc"
