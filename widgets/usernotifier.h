#pragma once

#include "warningicon.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace tarivo {

class Announcement;

// Everything that blocks or makes a noise goes through here, so that tests
// can answer it without a modal window ever waiting on the screen.
class UserNotifier {
public:
    virtual ~UserNotifier() = default;
    // A modal box titled "Upozorenje" with an OK button; returns once closed.
    virtual void warn(const QString &text, WarningIcon icon) = 0;
    virtual void beep() = 0;
    // Said to a screen reader, if one runs; nothing shows on screen.
    virtual void announce(const QString &sentence) = 0;
};

class DesktopNotifier final : public UserNotifier {
public:
    explicit DesktopNotifier(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget *parent) { m_parent = parent; }
    void warn(const QString &text, WarningIcon icon) override;
    void beep() override;
    void announce(const QString &sentence) override;

private:
    QWidget *m_parent;
    QPointer<Announcement> m_announcement;
};

} // namespace tarivo
