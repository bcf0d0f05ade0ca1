#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class QTimer;

namespace tarivo {

// The program's main window "Form3": the input fields, the priced result
// grid, the totals, the hidden hand-off cells, the commands and the menus.
// Other parts of the program reach its controls by name through the lookups
// below; a control-array member is named with its index ("Label2(6)").
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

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

private:
    QWidget *m_surface;
    QTimer *m_exitTimer;
};

} // namespace tarivo
