#include "digitcountdialog.h"

#include "controls.h"
#include "digitcount.h"
#include "dropdown.h"
#include "messages.h"
#include "picturesurface.h"
#include "uifont.h"
#include "usernotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarivo {

DigitCountDialog::DigitCountDialog(MeterRegister meterRegister, const NumberLocale &locale,
                                   UserNotifier &notifier, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_locale(locale), m_notifier(notifier)
{
    const bool vt = meterRegister == MeterRegister::VT;
    setObjectName(vt ? u"Form4"_qs : u"Form5"_qs);
    setWindowTitle(u"Razlika u stanju negativna"_qs);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *surface = new PictureSurface(u":/pictures/info-background.png"_qs, this);
    surface->setObjectName(u"surface"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface);
    resize(twipsToPixels(6990), twipsToPixels(3165));

    const LabelLook heading{uiFont(Face::Arial, 12), Qt::white, {}, false, Qt::AlignHCenter};
    const LabelLook body{uiFont(Face::Arial, 11.25, false), Qt::white, {}, false, Qt::AlignHCenter};
    const int left = vt ? 1080 : 960;
    QLabel *title = addLabel(surface, u"Label2"_qs, twipsRect(1440, 480, 4215, 255),
                             u"P r o v e r i t i   u n o s   p o d a t a k a"_qs, heading);
    // The bold face's line is a pixel taller than the heading's box; the
    // label reaches down into the blank space below so the descenders of
    // "p" keep their tips.
    title->resize(title->width(), std::max(title->height(), title->heightForWidth(title->width())));
    addLabel(surface, u"Label1(0)"_qs, twipsRect(left, 960, 5055, 855),
             QStringLiteral("Novo stanje za %1 je manje od starog! Ukoliko je brojilo okrenulo krug "
                            "(vratilo se ponovo na nulu) uneti broj cifara vašeg brojila. ")
                 .arg(vt ? u"VT"_qs : u"MT"_qs),
             body);
    addLabel(surface, u"Label1(1)"_qs, twipsRect(left, 1920, 5055, 495),
             u"U broj cifara ne spada decimala (cifra iza zareza)!"_qs, body);

    m_digitCount = new DropDown(surface);
    m_digitCount->setObjectName(u"Combo1"_qs);
    m_digitCount->addItems({u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs});
    m_digitCount->setEditText(QString());
    m_digitCount->setFont(uiFont(Face::Arial, 9.75));
    m_digitCount->setGeometry(twipsRect(720, 2520, 1215, 360));

    const auto addButton = [&](const QString &name, const QString &text, int leftTwips) {
        auto *button = new QPushButton(text, surface);
        button->setObjectName(name);
        button->setFont(uiFont(Face::Arial, 11.25, false));
        button->setAutoDefault(false);
        button->setGeometry(twipsRect(leftTwips, 2520, 1575, 375));
        return button;
    };
    auto *confirmButton = addButton(u"Command1"_qs, u"U redu"_qs, 2760);
    auto *exitButton = addButton(u"Command2"_qs, u"Izlaz"_qs, 4800);
    connect(confirmButton, &QPushButton::clicked, this, &DigitCountDialog::confirm);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::hide);
    setTabOrder(m_digitCount, confirmButton);
    setTabOrder(confirmButton, exitButton);

    // For a screen reader: the list says which meter's digits it wants, the
    // spaced-out heading is given as words, the buttons say what they do.
    const QString registerName = vt ? u"VT"_qs : u"MT"_qs;
    m_digitCount->setAccessibleName(u"Broj cifara brojila "_qs + registerName);
    m_digitCount->setAccessibleDescription(u"Od 4 do 7; decimala se ne broji"_qs);
    m_digitCount->lineEdit()->setAccessibleName(m_digitCount->accessibleName());
    m_digitCount->lineEdit()->setAccessibleDescription(m_digitCount->accessibleDescription());
    surface->findChild<QWidget *>(u"Label2"_qs)->setAccessibleName(u"Proveriti unos podataka"_qs);
    confirmButton->setAccessibleDescription(u"Upisuje broj cifara i ponovo obračunava"_qs);
    exitButton->setAccessibleDescription(u"Zatvara prozor bez novog obračuna"_qs);
    setWindowIcon(parent ? parent->windowIcon() : QIcon());
}

void DigitCountDialog::confirm()
{
    const auto modulus = rolloverModulus(m_digitCount->currentText(), m_locale);
    if (!modulus) {
        m_notifier.warn(QString::fromUtf8(messages::badDigitCount), WarningIcon::Stop);
        hide();
        return;
    }
    Q_EMIT modulusChosen(*modulus);
    hide();
    Q_EMIT recalculationRequested();
}

} // namespace tarivo
