// What the main window does apart from typing: the calculation command, the
// bill, the side windows, the pointer effects and the delayed exit.
#include "mainwindow.h"

#include "billwindow.h"
#include "calculation.h"
#include "clickwatcher.h"
#include "digitcountdialog.h"
#include "hotspot.h"
#include "textnumbers.h"
#include "usernotifier.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace tarivo {

void MainWindow::connectCommands()
{
    auto *calculateButton = qobject_cast<QAbstractButton *>(control(u"Command1"_s));
    auto *printButton = qobject_cast<QAbstractButton *>(control(u"Command3"_s));
    auto *exitButton = qobject_cast<QAbstractButton *>(control(u"Command2"_s));

    connect(calculateButton, &QAbstractButton::clicked, this, &MainWindow::calculate);
    connect(printButton, &QAbstractButton::clicked, this, &MainWindow::openBill);
    connect(exitButton, &QAbstractButton::clicked, this, &MainWindow::requestExit);
    connect(m_exitTimer, &QTimer::timeout, this, &MainWindow::endProgram);

    // The menu presses the command itself, so both run the very same handler.
    connect(menuItem(u"mnuObračunajItem"_s), &QAction::triggered, calculateButton, &QAbstractButton::click);
    connect(menuItem(u"mnuŠtampajItem"_s), &QAction::triggered, this, &MainWindow::openBill);
    connect(menuItem(u"mnuIzlazItem"_s), &QAction::triggered, this, &MainWindow::requestExit);
    connect(menuItem(u"mnuUputstvoItem"_s), &QAction::triggered, this, [this] {
        m_instructions.show();
        m_about.hide();
    });
    connect(menuItem(u"mnuProgramItem"_s), &QAction::triggered, this, [this] {
        m_about.show();
        m_instructions.hide();
    });
    connect(menuItem(u"mnuŠtednjaItem"_s), &QAction::triggered, this, [this] { m_saving.show(); });

    for (const QString &name : {u"Command1"_s, u"Command3"_s, u"Command2"_s, u"Label35"_s, u"Picture1"_s})
        control(name)->installEventFilter(this);
    m_surface->installEventFilter(this);

    auto *clicks = new ClickWatcher(this);
    for (QWidget *clickable : {control(u"Label35"_s), control(u"Picture1"_s), m_surface})
        clicks->watch(clickable);
    // F1 is where a keyboard asks for help, and the rules are help about the
    // charge the two lists beside the sign set; no menu holds them. The key
    // clicks the sign itself, so both run the very same handler.
    auto *sign = static_cast<Hotspot *>(control(u"Label35"_s));
    // Asked for from the keyboard or by a screen reader, the rules take the
    // keyboard too: otherwise they would be on screen out of its reach, and
    // Alt+F4 meant for them would end the program.
    sign->setPress(QKeySequence(Qt::Key_F1), [this, clicks, sign] {
        clicks->click(sign);
        if (m_powerRules.isVisible())
            activateOnceShown(m_powerRules.get());
    });
    connect(clicks, &ClickWatcher::clicked, this, [this](QWidget *clicked) {
        if (clicked == m_surface) {
            hideInformationWindows();
        } else if (clicked == control(u"Label35"_s)) {
            m_powerRules.show();
        } else {
            m_instructions.hide();
            m_about.hide();
            m_saving.hide();
            m_bill.hide();
        }
    });
}

void MainWindow::calculate()
{
    CalculationInput input{{}, m_services.locale, textnum::dateText(m_services.today(), m_services.locale)};
    for (const QString &name : calculationInputNames())
        input.fields.insert(name, fieldText(name));
    applyCalculation(tarivo::calculate(input));
}

void MainWindow::applyCalculation(const CalculationResult &result)
{
    for (const CalculationEffect &effect : result.effects) {
        switch (effect.kind) {
        case CalculationEffect::Kind::SetText:
            setFieldText(effect.target, effect.text);
            break;
        case CalculationEffect::Kind::Show:
            control(effect.target)->show();
            break;
        case CalculationEffect::Kind::Warn:
            m_services.notifier->warn(effect.text, effect.icon);
            break;
        case CalculationEffect::Kind::OpenDigitCount:
            (effect.target == u"Form4"_s ? m_vtDigitCount : m_mtDigitCount).show();
            break;
        case CalculationEffect::Kind::Beep:
            m_services.notifier->beep();
            break;
        }
    }
    // A stopped run speaks for itself (a warning box, a dialog); a completed
    // one changes only figures, which a screen reader does not watch.
    if (result.end == CalculationEnd::Completed)
        m_services.notifier->announce(
            u"Obračun je završen. Ukupno zaduženje sa PDV-om: %1 din."_s.arg(fieldText(u"Label28"_s)));
}

DigitCountDialog *MainWindow::makeDigitCountDialog(bool vt)
{
    auto *dialog =
        new DigitCountDialog(vt ? MeterRegister::VT : MeterRegister::MT, m_services.locale, *m_services.notifier, this);
    const QString modulusField = vt ? u"Text3"_s : u"Text4"_s;
    connect(dialog, &DigitCountDialog::modulusChosen, this,
            [this, modulusField](const QString &modulus) { setFieldText(modulusField, modulus); });
    connect(dialog, &DigitCountDialog::recalculationRequested, this,
            [this] { qobject_cast<QAbstractButton *>(control(u"Command1"_s))->click(); });
    return dialog;
}

BillWindow *MainWindow::makeBillWindow()
{
    return new BillWindow([this](const QString &name) { return fieldText(name); }, *m_services.billPrinter, this);
}

void MainWindow::openBill()
{
    // Any year text, even a blank or "0", lets the bill open; only an empty one does not.
    if (fieldText(u"Text1"_s).isEmpty())
        return;
    const bool opening = !m_bill.isVisible();
    m_bill.show();
    if (!opening)
        return;
    // A tool window is not activated by being shown: it takes the keyboard
    // as a new window does, and on closing gives it back to the field that
    // had it here.
    BillWindow *bill = m_bill.get();
    activateOnceShown(bill);
    connect(bill, &BillWindow::closed, this, &MainWindow::takeBackKeyboard, Qt::UniqueConnection);
}

void MainWindow::activateOnceShown(QWidget *window)
{
    // Asked once the window manager has it on screen: a window manager may
    // pass over a request for a window it has not mapped yet.
    QTimer::singleShot(0, window, [window] {
        window->raise();
        window->activateWindow();
    });
}

void MainWindow::takeBackKeyboard()
{
    // Once the bill has gone: while it is there, it would keep the keyboard.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        if (QWidget *field = focusWidget())
            field->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void MainWindow::requestExit()
{
    // A second request while the second runs keeps the first deadline.
    if (!m_exitTimer->isActive())
        m_exitTimer->start();
}

void MainWindow::endProgram()
{
    m_exitTimer->stop();
    if (m_services.endProgram)
        m_services.endProgram();
    else
        QCoreApplication::exit(0);
}

void MainWindow::hideInformationWindows()
{
    m_instructions.hide();
    m_about.hide();
    m_saving.hide();
    m_powerRules.hide();
}

QWidget *MainWindow::sideWindow(const QString &formName) const
{
    const std::pair<const char16_t *, QWidget *> windows[] = {
        {u"Form1", m_instructions.existing()}, {u"Form2", m_about.existing()}, {u"Form4", m_vtDigitCount.existing()},
        {u"Form5", m_mtDigitCount.existing()}, {u"Form6", m_bill.existing()},  {u"Form7", m_saving.existing()},
        {u"Form8", m_powerRules.existing()},
    };
    for (const auto &[name, window] : windows)
        if (formName == QStringView(name))
            return window;
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    hideInformationWindows();
    event->accept();
    endProgram();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto setVisible = [this](std::initializer_list<QString> names, bool visible) {
        for (const QString &name : names)
            control(name)->setVisible(visible);
    };
    if (event->type() == QEvent::MouseMove) {
        // Markers light up over their command and go out only over the bare
        // surface, so leaving a command onto another control keeps its marker.
        if (watched == m_surface)
            setVisible({u"Image1"_s, u"Picture1"_s, u"Picture2"_s, u"Picture3"_s}, false);
        else if (watched == control(u"Command1"_s))
            setVisible({u"Picture1"_s}, true);
        else if (watched == control(u"Command3"_s))
            setVisible({u"Picture2"_s}, true);
        else if (watched == control(u"Command2"_s))
            setVisible({u"Picture3"_s}, true);
        else if (watched == control(u"Label35"_s))
            setVisible({u"Image1"_s}, true);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tarivo
