/*
 * The user-facing messages are kept as UTF-8 character arrays; callers turn them into text with
 * QString::fromUtf8. knownMessages in the invariant checks gathers every constant here into a
 * list. Any Warn effect whose text is not on that list is reported, so a new message must be added
 * to that list too.
 */
#pragma once

// What the calculation says to the user, word for word.
namespace tarivo::messages {

// The invariant checks treat this one as a notice rather than a refusal: it must carry no icon,
// and it appears exactly once when both year fields are blank.
inline constexpr char missingYears[] =
    "Niste uneli godinu. Program podrazumeva da je staro i novo stanje u istoj godini.";
inline constexpr char readingNotNumeric[] = "U nekom od polja za stanja niste uneli numeričku vrednost.";
inline constexpr char dateNotNumeric[] = "U nekom od polja za datum niste uneli numeričku vrednost.";
inline constexpr char badMonth[] = "U nekom od polja za mesec niste uneli odgovarajući podatak!";
inline constexpr char badConnectionType[] = "U polju za vrstu brojila niste uneli odgovarajući podatak!";
inline constexpr char badLimiter[] = "U polju za jačinu limitatora niste uneli odgovarajući podatak!";
inline constexpr char negativeNumber[] = "U nekom od polja uneli ste negativan broj.  Proveriti unos.";
inline constexpr char badDay[] = "U polje za datum niste uneli odgovarajući podatak! Proveriti unos!";
inline constexpr char yearOrder[] = "Pogrešili ste kod unosa godine!  Proveriti unos!";
inline constexpr char yearSpan[] =
    "Zahtevate raspodelu na preko 10 godina! Program je limitiran. Proveriti unos godine!";
inline constexpr char dateOrder[] = "Datum kod starog stanja veći je od datuma kod novog stanja!";
// The digit-count dialog shows this message itself, with the stop icon, when it refuses a count.
inline constexpr char badDigitCount[] = "Niste uneli traženi broj cifara!.";

// A reading or a consumption beyond what a whole number of kWh can hold here.
inline constexpr char readingOutOfRange[] =
    "U nekom od polja za stanja uneli ste broj van dozvoljenog opsega (najviše 2147483647).  Proveriti unos.";
// Unlike readingOutOfRange, this one concerns the consumption, which includes the rollover
// modulus.
inline constexpr char consumptionTooLarge[] =
    "Utrošak je prevelik za obračun. Proveriti stanja brojila i broj cifara brojila.";

// Billing-power line.
inline constexpr char withoutLimiter[] = "Brojilo bez limitatora. Odbračun se vrši za sangu";
inline constexpr char maximumPower[] = "Maksimalna jednovremena snaga Vašeg brojila je ";

} // namespace tarivo::messages
