/*
 * Turns fuzzer bytes into a household case and back, and drives the calculation as the main window
 * would. decodeCase changes a complete bill only where a line names a field or a dialog answer.
 * encodeCase writes every field and both answers, so its text decodes to the same case.
 * runAndCheck feeds each press's SetText effects into the next press and answers the digit-count
 * dialogs through Text3 or Text4.
 */
#include "calculationscenario.h"

#include "calculationinvariants.h"
#include "digitcount.h"
#include "textnumbers.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace tarivo::fuzzing {
namespace {

// Keys for the two dialog answers in the case text. They are no calculation input names, so
// decodeCase tries the input names first and these after.
const QString vtDialog = u"Form4.Combo1"_s;
const QString mtDialog = u"Form5.Combo1"_s;

// A bill that completes, so that a case needs to name only what it changes.
FieldTexts completeForm()
{
    // clang-format off
    return {{u"txtVT1"_s, u"0"_s},         {u"txtVT2"_s, u"0"_s},   {u"txtMT1"_s, u"0"_s},
            {u"txtMT2"_s, u"0"_s},         {u"Text1"_s, u"2008"_s}, {u"Text2"_s, u"2008"_s},
            {u"Combo1"_s, u"01"_s},        {u"Combo2"_s, u"jan"_s}, {u"Combo3"_s, u"31"_s},
            {u"Combo4"_s, u"jan"_s},       {u"Combo5"_s, u"monofazno"_s},
            {u"Combo6"_s, u"bez limitatora"_s}, {u"Text3"_s, u"0"_s}, {u"Text4"_s, u"0"_s}};
    // clang-format on
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing after it to escape, so it is kept as it
        // stands.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'n') {
            out += u'\n';
            ++i;
        } else if (next == u'\\') {
            out += u'\\';
            ++i;
        } else if (next == u'u' && i + 5 < text.size()) {
            int code = 0;
            bool hex = true;
            for (qsizetype k = i + 2; k < i + 6; ++k) {
                const int d = hexDigit(text[k]);
                hex = hex && d >= 0;
                code = code * 16 + d;
            }
            // With any non-hex digit only the backslash is copied, and the characters after it
            // come through as plain text on the next passes.
            if (!hex) {
                out += text[i];
                continue;
            }
            out += QChar(char16_t(code));
            i += 5;
        } else {
            // Any other escape keeps its backslash, and the next character is copied on the
            // following pass.
            out += text[i];
        }
    }
    return out;
}

QString escape(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += u"\\\\"_s;
        else if (c == u'\n')
            out += u"\\n"_s;
        else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t'))
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

} // namespace

CalculationCase decodeCase(QByteArrayView bytes)
{
    // Stray bytes that are no UTF-8 become U+FFFD, as a pasted text would.
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    CalculationCase c{NumberLocale::serbianLatin(), completeForm(), u"5"_s, u"5"_s};
    if (!lines.isEmpty() && lines.first().startsWith(u"en"))
        c.locale = NumberLocale::english();
    const QList<QString> inputNames = calculationInputNames();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The name ends at the first '=', so a value may itself hold '='. A later line for the
        // same name overwrites an earlier one.
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = lines[i].left(equals).toString();
        const QString value = unescape(lines[i].mid(equals + 1));
        if (inputNames.contains(name))
            c.fields[name] = value;
        else if (name == vtDialog)
            c.vtDigitCount = value;
        else if (name == mtDialog)
            c.mtDigitCount = value;
    }
    return c;
}

QByteArray encodeCase(const CalculationCase &c)
{
    // The locale is told apart only by its decimal separator: '.' is written as en, anything else
    // as sr.
    QString text = c.locale.decimalSeparator == u"."_s ? u"en\n"_s : u"sr\n"_s;
    for (const QString &name : calculationInputNames())
        text += name + u'=' + escape(c.fields.value(name)) + u'\n';
    text += vtDialog + u'=' + escape(c.vtDigitCount) + u'\n';
    text += mtDialog + u'=' + escape(c.mtDigitCount) + u'\n';
    return text.toUtf8();
}

QStringList runAndCheck(const CalculationCase &c)
{
    // A fixed day keeps every run of the same case repeatable.
    const QString today = textnum::dateText(QDate(2026, 12, 13), c.locale);
    FieldTexts form = c.fields;
    QStringList broken;
    // Two rollovers and a completed bill take three presses; a count too
    // small for the meter opens the same dialog again, so stop after a few.
    for (int press = 1; press <= 4; ++press) {
        CalculationInput input{{}, c.locale, today};
        for (const QString &name : calculationInputNames())
            input.fields.insert(name, form.value(name));
        const CalculationResult result = calculate(input);
        for (const QString &rule : invariants::brokenByCalculation(input, result))
            broken << u"press %1: %2"_s.arg(press).arg(rule);
        // Writing the effects back makes the next press see what the window would show after this
        // one.
        for (const CalculationEffect &effect : result.effects)
            if (effect.kind == CalculationEffect::Kind::SetText)
                form[effect.target] = effect.text;
        // Only a digit-count request goes on to another press. The empty check also guards last()
        // below.
        if (result.end != CalculationEnd::AwaitingDigitCount || result.effects.isEmpty())
            break;

        // The target of the last effect says which dialog was asked for: Form4 means VT, anything
        // else MT.
        const bool vt = result.effects.last().target == u"Form4"_s;
        const QString &typed = vt ? c.vtDigitCount : c.mtDigitCount;
        const auto modulus = rolloverModulus(typed, c.locale);
        broken << invariants::brokenByDigitCount(typed, c.locale, modulus);
        // A refused count leaves nothing to write back, so another press would only repeat the
        // same request.
        if (!modulus)
            break;
        form[vt ? u"Text3"_s : u"Text4"_s] = *modulus;
    }
    return broken;
}

} // namespace tarivo::fuzzing
