#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QLabel;
class QTimer;

namespace tarivo {

class BillPrinter;

// The printable bill, "Form6". It keeps no figures of its own: when it is
// created it copies the main window's figures as texts and adds up the total
// consumption, and it keeps those until it is closed. Closing it with the
// close box deletes it; the next opening creates it anew with fresh figures.
//
// Its print picture appears 700 ms after loading; a click, or Space or Enter
// once Tab has reached it, hides it for good, asks for a printer and prints
// the bill as shown, once per copy.
class BillWindow : public QWidget {
    Q_OBJECT

public:
    // The caption or text of a main-window control, by its name ("Label30",
    // "Combo1", "txtVT1"). Read only while the bill loads.
    using MainWindowText = std::function<QString(const QString &form3ControlName)>;

    // `printer` must outlive the window.
    // With a parent the bill is its transient: the desktop keeps it above
    // the parent and with it.
    BillWindow(const MainWindowText &form3Text, BillPrinter &printer, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The user closed the window; it goes once this returns.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load(const MainWindowText &form3Text);
    void printOnRequest();

    BillPrinter &m_printer;
    QLabel *m_printPicture = nullptr;
    QTimer *m_appearanceTimer = nullptr;
};

} // namespace tarivo
