#include "printfailure.h"

namespace tarivo {

namespace {

QString reason(const PrintOutcome &outcome)
{
    switch (outcome.failure) {
    case PrintFailure::QueueRefusesJobs:
        return QStringLiteral("Štampač trenutno ne prima poslove za štampu.");
    case PrintFailure::NoPrintService:
        return QStringLiteral("Servis za štampu se ne javlja.");
    case PrintFailure::FileNotWritable:
        return QStringLiteral("Datoteka „%1“ ne može da se upiše.").arg(outcome.file);
    case PrintFailure::PrinterError:
    case PrintFailure::None:
        break;
    }
    return QStringLiteral("Štampanje je prekinuto greškom štampača.");
}

} // namespace

QString printFailureText(const PrintOutcome &outcome)
{
    const QString what = outcome.firstLostCopy > 1
        ? QStringLiteral("Račun nije odštampan od %1. primerka nadalje.").arg(outcome.firstLostCopy)
        : QStringLiteral("Račun nije odštampan.");
    // The print command is used up once clicked; only a fresh bill shows it again.
    return what + u'\n' + reason(outcome) + u'\n'
        + QStringLiteral("Zatvorite račun i ponovo ga otvorite: komanda za štampu će se opet pojaviti.");
}

} // namespace tarivo
