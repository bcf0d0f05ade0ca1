/*
 * Builds the household's message for a failed print from a PrintOutcome: one line on which copies
 * were lost, one on the cause, and one on reopening the bill.
 */
#include "printfailure.h"

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

QString reason(const PrintOutcome &outcome)
{
    switch (outcome.failure) {
    case PrintFailure::QueueRefusesJobs:
        return u"Štampač trenutno ne prima zadatke za štampanje."_s;
    case PrintFailure::NoPrintService:
        return u"Sistem za štampanje ne odgovara."_s;
    case PrintFailure::FileNotWritable:
        return u"Datoteka „%1“ ne može da se upiše."_s.arg(outcome.file);
    case PrintFailure::PrinterError:
    // None falls through to the generic printer-error reason as well.
    case PrintFailure::None:
        break;
    }
    return u"Štampanje je prekinuto zbog greške štampača."_s;
}

} // namespace

QString printFailureText(const PrintOutcome &outcome)
{
    // A firstLostCopy of 3 names the third copy; 1 means nothing came out, so no copy number is
    // shown.
    const QString what = outcome.firstLostCopy > 1
        ? u"Račun nije odštampan počev od %1. kopije."_s.arg(outcome.firstLostCopy)
        : u"Račun nije odštampan."_s;
    // The print command is used up once clicked; only a fresh bill shows it again.
    return what + u'\n' + reason(outcome) + u'\n'
        + u"Zatvorite račun i ponovo ga otvorite: komanda „Štampaj račun“ će se ponovo pojaviti."_s;
}

} // namespace tarivo
