/*
 * Builds the modeless window that asks for the digit count of the VT or MT meter. On confirm it
 * turns the typed count into a modulus with rolloverModulus. On success it emits modulusChosen,
 * hides, then emits recalculationRequested. On refusal it warns with the stop icon and hides
 * without emitting anything. Both buttons only hide the window. Because of WA_DeleteOnClose,
 * closing it from the title bar deletes it instead.
 */
#include "digitcountdialog.h"

#include "controls.h"
#include "digitcount.h"
#include "dropdown.h"
#include "messages.h"
#include "picturesurface.h"
#include "screenreadersupport.h"
#include "uifont.h"
#include "usernotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tarivo {

DigitCountDialog::DigitCountDialog(MeterRegister meterRegister, const NumberLocale &locale, UserNotifier &notifier,
                                   QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_locale(locale)
    , m_notifier(notifier)
{
    prepareScreenReaderSupport();
    const bool vt = meterRegister == MeterRegister::VT;
    // These names are the targets of the calculation's OpenDigitCount effect, so the window can be
    // found by the name the effect carries.
    setObjectName(vt ? u"Form4"_s : u"Form5"_s);
    setWindowTitle(u"Razlika u stanju negativna"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *surface = new PictureSurface(u":/pictures/info-background.png"_s, this);
    surface->setObjectName(u"surface"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
    // Sizes and positions here are in twips, turned into pixels, as the geometry of every control
    // below is.
    resize(twipsToPixels(6990), twipsToPixels(3165));

    const LabelLook heading{uiFont(Face::Arial, 12), Qt::white, {}, false, Qt::AlignHCenter};
    const LabelLook body{uiFont(Face::Arial, 11.25, false), Qt::white, {}, false, Qt::AlignHCenter};
    const int left = vt ? 1080 : 960;
    QLabel *title = addLabel(surface, u"Label2"_s, twipsRect(1440, 480, 4215, 255),
                             u"P r o v e r i t i   u n o s   p o d a t a k a"_s, heading);
    // The bold face's line is a pixel taller than the heading's box; the
    // label reaches down into the blank space below so the descenders of
    // "p" keep their tips.
    title->resize(title->width(), std::max(title->height(), title->heightForWidth(title->width())));
    QLabel *explanation =
        addLabel(surface, u"Label1(0)"_s, twipsRect(left, 960, 5055, 855),
                 u"Novo stanje za %1 je manje od starog! Ukoliko je brojilo okrenulo krug "
                 u"(vratilo se ponovo na nulu) uneti broj cifara vašeg brojila. "_s.arg(vt ? u"VT"_s : u"MT"_s),
                 body);
    QLabel *decimalNote = addLabel(surface, u"Label1(1)"_s, twipsRect(left, 1920, 5055, 495),
                                   u"U broj cifara ne spada decimala (cifra iza zareza)!"_s, body);

    m_digitCount = new DropDown(surface);
    m_digitCount->setObjectName(u"Combo1"_s);
    m_digitCount->addItems({u"4"_s, u"5"_s, u"6"_s, u"7"_s});
    // The list opens with no count chosen rather than showing its first item, "4"; the user has to
    // pick or type one.
    m_digitCount->setEditText(QString());
    m_digitCount->setFont(uiFont(Face::Arial, 9.75));
    m_digitCount->setGeometry(twipsRect(720, 2520, 1215, 360));

    const auto addButton = [&](const QString &name, const QString &text, int leftTwips) {
        auto *button = new QPushButton(text, surface);
        button->setObjectName(name);
        button->setFont(uiFont(Face::Arial, 11.25, false));
        // With auto-default off, a button does not become the default one when it takes focus.
        button->setAutoDefault(false);
        button->setGeometry(twipsRect(leftTwips, 2520, 1575, 375));
        return button;
    };
    auto *confirmButton = addButton(u"Command1"_s, u"U redu"_s, 2760);
    auto *exitButton = addButton(u"Command2"_s, u"Izlaz"_s, 4800);
    connect(confirmButton, &QPushButton::clicked, this, &DigitCountDialog::confirm);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::hide);
    // Tab moves from the count to "U redu", then to "Izlaz".
    setTabOrder(m_digitCount, confirmButton);
    setTabOrder(confirmButton, exitButton);

    // For a screen reader: the list says which meter's digits it wants, the
    // spaced-out heading is given as words, the buttons say what they do.
    const QString registerName = vt ? u"VT"_s : u"MT"_s;
    m_digitCount->setAccessibleName(u"Broj cifara brojila "_s + registerName);
    m_digitCount->setAccessibleDescription(u"Od 4 do 7; decimala se ne broji"_s);
    // The combo's line editor gets the same name and description as the combo, so the field reads
    // the same whichever of the two is announced.
    m_digitCount->lineEdit()->setAccessibleName(m_digitCount->accessibleName());
    m_digitCount->lineEdit()->setAccessibleDescription(m_digitCount->accessibleDescription());
    surface->findChild<QWidget *>(u"Label2"_s)->setAccessibleName(u"Proveriti unos podataka"_s);
    announceFocusFirst(*m_digitCount);
    // A dialog, read out when it opens with why it asks: Orca reads a
    // dialog's description as it does a message box's text.
    exposeAs(*this, QAccessible::Dialog);
    // The explanation ends in a blank; trimming it leaves exactly one space between the two
    // sentences of the description.
    setAccessibleDescription(explanation->text().trimmed() + u" "_s + decimalNote->text());
    // Orca reads a dialog's loose labels as well: the explanation would come twice.
    hideFromScreenReaders(*explanation);
    hideFromScreenReaders(*decimalNote);
    confirmButton->setAccessibleDescription(u"Upisuje broj cifara i ponovo obračunava"_s);
    exitButton->setAccessibleDescription(u"Zatvara prozor bez novog obračuna"_s);
    // The window takes its parent's icon; without a parent it has none.
    setWindowIcon(parent ? parent->windowIcon() : QIcon());
}

void DigitCountDialog::confirm()
{
    const auto modulus = rolloverModulus(m_digitCount->currentText(), m_locale);
    if (!modulus) {
        m_notifier.warn(QString::fromUtf8(messages::badDigitCount), WarningIcon::Stop);
        // A refused count sends no signal, so the register's modulus field keeps its old text and
        // no recalculation starts.
        hide();
        return;
    }
    // The modulus goes out before the recalculation request, so the calculation that follows
    // already sees the new modulus.
    Q_EMIT modulusChosen(*modulus);
    hide();
    Q_EMIT recalculationRequested();
}

} // namespace tarivo
