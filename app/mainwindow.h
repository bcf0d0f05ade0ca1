#pragma once

#include "lazywindow.h"
#include "mainwindowservices.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace tarivo {

class BillWindow;
struct CalculationResult;
class DesktopNotifier;
class ModuleBillPrinter;
class DigitCountDialog;

// The program's main window "Form3": the input fields, the priced result
// grid, the totals, the hidden hand-off cells, the commands and the menus.
// Other parts of the program reach its controls by name through the lookups
// below; a control-array member is named with its index ("Label2(6)").
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    explicit MainWindow(MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The client area below the menu bar; every control is its direct child.
    QWidget *surface() const;

    // A control of the surface by name, or nullptr.
    QWidget *control(const QString &objectName) const;
    // A member of a control array, e.g. control(u"Label2", 6) for "Label2(6)".
    QWidget *control(const QString &arrayName, int index) const;

    // The text of a text field, of a drop-down's editable part, or a label's
    // caption. Writing a drop-down sets its edit text, never its list position.
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);

    QMenu *menu(const QString &objectName) const;
    QAction *menuItem(const QString &objectName) const;

    // "Timer1": 1000 ms, stopped; the exit command starts it.
    QTimer *exitTimer() const;

    // Side windows by their form name ("Form1", "Form6"...), or nullptr
    // while the window does not exist.
    QWidget *sideWindow(const QString &formName) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectCommands();
    void calculate();
    void applyCalculation(const CalculationResult &result);
    void openBill();
    // A tool window is not activated by being shown; one the user opened
    // from the keyboard must take it, as a new window does.
    void activateOnceShown(QWidget *window);
    void takeBackKeyboard();
    void requestExit();
    void endProgram();
    void hideInformationWindows();
    DigitCountDialog *makeDigitCountDialog(bool vt);
    BillWindow *makeBillWindow();

    MainWindowServices m_services; // notifier and billPrinter always set
    std::unique_ptr<DesktopNotifier> m_desktopNotifier;
    std::unique_ptr<ModuleBillPrinter> m_modulePrinter;
    QWidget *m_surface;
    QTimer *m_exitTimer;

    LazyWindow<QWidget> m_instructions;
    LazyWindow<QWidget> m_about;
    LazyWindow<QWidget> m_saving;
    LazyWindow<QWidget> m_powerRules;
    LazyWindow<DigitCountDialog> m_vtDigitCount;
    LazyWindow<DigitCountDialog> m_mtDigitCount;
    LazyWindow<BillWindow> m_bill;
};

} // namespace tarivo
