#pragma once

#include "numberlocale.h"

#include <QWidget>

class QComboBox;

namespace tarivo {

class UserNotifier;

enum class MeterRegister { VT, MT };

// Asks how many digits the meter has when a register's new reading came out
// below the old one, so that the next calculation counts across the rollover.
// Modeless; its buttons only hide it, so a second showing keeps the typed count.
class DigitCountDialog : public QWidget {
    Q_OBJECT
public:
    DigitCountDialog(MeterRegister meterRegister, const NumberLocale &locale, UserNotifier &notifier,
                     QWidget *parent = nullptr);

    QComboBox *digitCountField() const { return m_digitCount; }

Q_SIGNALS:
    // The modulus for the register's hidden field, then the request to calculate again.
    void modulusChosen(const QString &modulus);
    void recalculationRequested();

private:
    void confirm();

    NumberLocale m_locale;
    UserNotifier &m_notifier;
    QComboBox *m_digitCount;
};

} // namespace tarivo
