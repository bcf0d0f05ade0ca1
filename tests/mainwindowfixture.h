#pragma once

// A real main window with its outside world replaced: warnings and beeps are
// recorded instead of shown, the printer dialog is always cancelled, today is
// fixed and "ending the program" only counts. Input goes in through the
// widgets, as the household would type and click.

#include "mainwindow.h"
#include "billprinter.h"
#include "usernotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPair>
#include <QTest>

#include <memory>

namespace tarivo::testing {

using namespace Qt::StringLiterals;

class RecordingNotifier final : public UserNotifier {
public:
    void warn(const QString &text, WarningIcon icon) override
    {
        texts << text;
        icons << icon;
    }
    void beep() override { ++beeps; }
    void announce(const QString &sentence) override { announcements << sentence; }

    QStringList texts;
    QList<WarningIcon> icons;
    int beeps = 0;
    QStringList announcements;
};

// A printer whose user always cancels: nothing is printed.
class CancellingPrinter final : public BillPrinter {
public:
    void print(QWidget &, const QString &) override { ++requests; }
    int requests = 0;
};

using TypedFields = QList<QPair<QString, QString>>; // field, text, in typing order
using Texts = QHash<QString, QString>;              // control, its text

// The household's worked example: both registers read from zero over January 2008.
inline TypedFields workedExampleInput()
{
    return {{u"txtVT1"_s, u"0"_s},    {u"txtMT1"_s, u"0"_s},   {u"Combo1"_s, u"01"_s},
            {u"Combo2"_s, u"jan"_s},  {u"txtVT2"_s, u"1500"_s}, {u"txtMT2"_s, u"500"_s},
            {u"Combo3"_s, u"31"_s},   {u"Combo4"_s, u"jan"_s},  {u"Combo5"_s, u"monofazno"_s},
            {u"Text1"_s, u"2008"_s},  {u"Text2"_s, u"2008"_s},  {u"Combo6"_s, u"bez limitatora"_s}};
}

// Every cell a completed calculation fills, grid first, then totals and the
// lines and hand-off cells beside them.
inline QStringList filledCells()
{
    QStringList cells;
    for (int i = 4; i <= 21; ++i)
        cells << u"Label%1"_s.arg(i);
    cells << u"Label36"_s << u"Label24"_s << u"Label37"_s << u"Label26"_s << u"Label27"_s
          << u"Label28"_s << u"Label22"_s << u"Label30"_s << u"Label31"_s << u"Label2(6)"_s
          << u"Label2(7)"_s;
    return cells;
}

// Hidden until the first calculation that gets past the field checks.
inline QStringList resultArea()
{
    return {u"Line5(3)"_s, u"Line15(3)"_s, u"Line5(4)"_s, u"Line15(4)"_s, u"Label2(6)"_s, u"Label2(7)"_s,
            u"Line9"_s,    u"Line10"_s,    u"Line11"_s,   u"Line12"_s,    u"Label22"_s,   u"Label23"_s};
}

inline const QPoint bareSurfacePoint(600, 20);

class WindowFixture {
public:
    enum class Warnings { Recorded, OnDesktop };

    explicit WindowFixture(const NumberLocale &locale = NumberLocale::serbianLatin(),
                           Warnings warnings = Warnings::Recorded)
    {
        MainWindowServices services{locale, warnings == Warnings::Recorded ? &notifier : nullptr, &printer,
                                    [] { return QDate(2026, 12, 13); }, [this] { ++endRequests; }};
        window = std::make_unique<MainWindow>(std::move(services));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window never appeared");
    }

    QWidget *control(const QString &name) const
    {
        QWidget *widget = window->control(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    QString text(const QString &name) const { return window->fieldText(name); }

    // Replaces the field's text by typing over it; an empty text is typed as
    // a Backspace over the selection. The field has the focus in an active
    // window, as when the household clicks into it: some help of the toolkit,
    // such as completing a word from a list, only comes with the focus.
    void type(const QString &name, const QString &text)
    {
        typeInto(control(name), text);
    }
    static void typeInto(QWidget *field, const QString &text)
    {
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (auto *combo = qobject_cast<QComboBox *>(field))
            edit = combo->lineEdit();
        if (!edit)
            qFatal("%s is no field", qPrintable(field->objectName()));
        QApplication::setActiveWindow(field->window());
        field->setFocus(Qt::MouseFocusReason);
        if (!edit->hasFocus())
            qFatal("%s cannot take the focus", qPrintable(field->objectName()));
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    void fill(const TypedFields &fields)
    {
        for (const auto &[name, text] : fields)
            type(name, text);
    }

    // A click or a pointer move at a point of the client area goes to the
    // control Qt would give it: the topmost visible one there, or the bare
    // surface. Named controls are aimed at their centre.
    QPoint centreOf(const QString &name) const { return control(name)->geometry().center(); }
    QWidget *receiverAt(QPoint onSurface) const
    {
        QWidget *child = window->surface()->childAt(onSurface);
        return child ? child : window->surface();
    }
    void clickAt(QPoint onSurface) const
    {
        QWidget *receiver = receiverAt(onSurface);
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(window->surface(), onSurface));
    }
    void click(const QString &name) const { clickAt(centreOf(name)); }
    void moveTo(QPoint onSurface) const
    {
        QWidget *receiver = receiverAt(onSurface);
        const QPoint local = receiver->mapFrom(window->surface(), onSurface);
        QMouseEvent move(QEvent::MouseMove, local, receiver->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(receiver, &move);
    }
    void moveOver(const QString &name) const { moveTo(centreOf(name)); }

    void calculate() const { click(u"Command1"_s); }

    // Types the worked example, calculates, and returns the bill it shows.
    Texts calculateWorkedExample()
    {
        fill(workedExampleInput());
        calculate();
        return texts(filledCells());
    }

    Texts texts(const QStringList &names) const
    {
        Texts result;
        for (const QString &name : names)
            result.insert(name, text(name));
        return result;
    }

    bool sideWindowVisible(const QString &form) const
    {
        QWidget *side = window->sideWindow(form);
        return side && side->isVisible();
    }

    // Declared before the window, which holds pointers to them.
    RecordingNotifier notifier;
    CancellingPrinter printer;
    int endRequests = 0;
    std::unique_ptr<MainWindow> window;
};

// The caption of a control of a side window, such as the bill's "Label46".
inline QString captionIn(QWidget *window, const QString &name)
{
    auto *label = window ? window->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

} // namespace tarivo::testing
