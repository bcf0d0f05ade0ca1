/*
 * Builds the main window: a picture surface as central widget carrying every control, the menus,
 * an exit timer, and side windows made on first use. Services the caller leaves unset are filled
 * with defaults the window owns, a desktop notifier and a module-based bill printer. Controls are
 * found by object name among the surface's direct children, and the text accessors choose what to
 * read or write by the widget's type.
 */
#include "mainwindow.h"

#include "billwindow.h"
#include "digitcountdialog.h"
#include "form3accessibility.h"
#include "form3layout.h"
#include "form3menus.h"
#include "infowindows.h"
#include "modulebillprinter.h"
#include "picturesurface.h"
#include "programicon.h"
#include "screenreadersupport.h"
#include "usernotifier.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// The client area below the menu bar, in pixels; the window height adds the menu bar's own height
// when resizing.
constexpr QSize ClientSize(923, 663);

} // namespace

// Empty services, so the constructor below supplies its own notifier and bill printer.
MainWindow::MainWindow(QWidget *parent)
    : MainWindow(MainWindowServices{}, parent)
{
}

// CustomizeWindowHint turns off the default buttons, so only the listed title, system menu,
// minimize and close are shown, with no maximize button.
MainWindow::MainWindow(MainWindowServices services, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_surface(new PictureSurface(u":/pictures/main-background.ppm"_s, this))
    , m_exitTimer(new QTimer(this))
    , m_instructions(createInstructionsWindow)
    , m_about(createAboutWindow)
    // The side windows off the task bar belong to the main window, so
    // that the desktop keeps them with it, on Wayland too.
    , m_saving([this] { return createSavingWindow(this); })
    , m_powerRules([this] { return createPowerRulesWindow(this); })
    , m_vtDigitCount([this] { return makeDigitCountDialog(true); })
    , m_mtDigitCount([this] { return makeDigitCountDialog(false); })
    , m_bill([this] { return makeBillWindow(); })
{
    // The notifier is settled first because the default printer dereferences it; swapping these
    // two blocks would dereference a null pointer.
    if (!m_services.notifier) {
        m_desktopNotifier = std::make_unique<DesktopNotifier>(this);
        // The unique_ptr owns the default; the services keep only a raw pointer to it.
        m_services.notifier = m_desktopNotifier.get();
    }
    if (!m_services.billPrinter) {
        m_modulePrinter = std::make_unique<ModuleBillPrinter>(printingModulePath(), *m_services.notifier);
        m_services.billPrinter = m_modulePrinter.get();
    }

    prepareScreenReaderSupport();
    setObjectName(u"Form3"_s);
    setWindowTitle(u"Tarivo"_s);
    setWindowIcon(programIcon());

    m_surface->setObjectName(u"surface"_s);
    m_surface->setMouseTracking(true);
    setCentralWidget(m_surface);
    // Controls must exist before their screen reader texts are applied to them by name.
    buildForm3Controls(m_surface);
    describeForm3Controls(m_surface);
    buildForm3Menus(menuBar());

    m_exitTimer->setObjectName(u"Timer1"_s);
    m_exitTimer->setInterval(1000);
    // "One second later" means a second: a coarse timer may fire 5 % early.
    m_exitTimer->setTimerType(Qt::PreciseTimer);

    // For example, a menu bar 20 pixels high gives a window of 923 by 683.
    resize(ClientSize.width(), ClientSize.height() + menuBar()->sizeHint().height());
    control(u"txtVT1"_s)->setFocus();
    connectCommands();
}

// Defined here, where DesktopNotifier and ModuleBillPrinter are complete types, so the unique_ptr
// members can destroy them.
MainWindow::~MainWindow() = default;

QWidget *MainWindow::surface() const { return m_surface; }

QWidget *MainWindow::control(const QString &objectName) const
{
    // Only direct children are searched, so widgets inside a control, such as a drop-down's own
    // line edit, are never found.
    return m_surface->findChild<QWidget *>(objectName, Qt::FindDirectChildrenOnly);
}

QWidget *MainWindow::control(const QString &arrayName, int index) const
{
    // For example "Label2" and 6 give "Label2(6)", the form the layout tables use.
    return control(u"%1(%2)"_s.arg(arrayName).arg(index));
}

QString MainWindow::fieldText(const QString &name) const
{
    // For an editable drop-down, currentText is what its edit part shows, even if it matches no
    // list entry.
    QWidget *widget = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    // An unknown name fails the assertion in debug builds and gives an empty string otherwise.
    Q_ASSERT_X(false, "MainWindow::fieldText", qPrintable(u"no field or label named "_s + name));
    return {};
}

void MainWindow::setFieldText(const QString &name, const QString &text)
{
    QWidget *widget = control(name);
    // An unknown name writes nothing outside debug builds, where it only asserts.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setEditText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else
        Q_ASSERT_X(false, "MainWindow::setFieldText", qPrintable(u"no field or label named "_s + name));
}

// findChild searches recursively and returns the first match, so a menu is found anywhere beneath
// the menu bar.
QMenu *MainWindow::menu(const QString &objectName) const { return menuBar()->findChild<QMenu *>(objectName); }

// Items are found through the same recursive search, since each QAction belongs to its menu under
// the menu bar.
QAction *MainWindow::menuItem(const QString &objectName) const { return menuBar()->findChild<QAction *>(objectName); }

QTimer *MainWindow::exitTimer() const { return m_exitTimer; }

} // namespace tarivo
