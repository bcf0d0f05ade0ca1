#pragma once

#include "billprinting.h"

#include <QObject>

#include <chrono>
#include <memory>

class QPrinter;

namespace tarivo {

class PrintSystem;

// The toolkit hands a job to the print system while the painting ends and
// waits there for the answer, which a print server that hangs gives only
// after minutes. So the page is painted and handed over on a thread of its
// own: the window's thread stays free, with the pointer showing the program
// busy, and waits for the outcome no longer than the print system is given.
class PrintHandOver final : public QObject {
    Q_OBJECT

public:
    // How long the print system is given to take a job; past it the user is
    // told that it does not answer. A job to a local server is taken in well
    // under a second, to a server across a slow network in one or two.
    static constexpr std::chrono::milliseconds answerBound{5000};

    // Starts printing `page` on `printer`. `system` is asked on the painting's
    // thread, which may outlive this object: it must outlive that thread.
    PrintHandOver(std::unique_ptr<QPrinter> printer, const RecordedPage &page, PrintSystem &system,
                  QObject *parent = nullptr);
    ~PrintHandOver() override;

    bool hasEnded() const { return m_ended; }

signals:
    // Once, on the window's thread: how the print went.
    void ended(const tarivo::PrintOutcome &outcome);

private:
    void end(const PrintOutcome &outcome);

    bool m_ended = false;
};

} // namespace tarivo
