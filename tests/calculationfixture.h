#pragma once

#include "calculation.h"

#include <QStringList>

// Runs the calculation over a form filled in like a household would and
// gathers what the window would show afterwards.
namespace tarivo::testing {

using namespace Qt::StringLiterals;

inline FieldTexts typicalForm()
{
    return {
        {u"txtVT1"_s, u"0"_s},         {u"txtVT2"_s, u"0"_s},   {u"txtMT1"_s, u"0"_s},
        {u"txtMT2"_s, u"0"_s},         {u"Text1"_s, u"2008"_s}, {u"Text2"_s, u"2008"_s},
        {u"Combo1"_s, u"01"_s},        {u"Combo2"_s, u"jan"_s}, {u"Combo3"_s, u"31"_s},
        {u"Combo4"_s, u"jan"_s},       {u"Combo5"_s, u"monofazno"_s},
        {u"Combo6"_s, u"bez limitatora"_s}, {u"Text3"_s, u"0"_s}, {u"Text4"_s, u"0"_s},
    };
}

// The typical form with some fields typed differently.
inline FieldTexts formWith(const FieldTexts &changes)
{
    FieldTexts form = typicalForm();
    form.insert(changes);
    return form;
}

struct Outcome {
    FieldTexts texts;         // the form after the run
    QStringList messages;     // warning-box texts in order
    QList<WarningIcon> icons;
    QStringList shown;
    QString dialog;           // digit-count dialog opened, if any
    int beeps = 0;
    CalculationEnd end = CalculationEnd::Stopped;
    QStringList written;      // every control written, in order

    QString operator[](const QString &name) const { return texts.value(name); }
};

inline Outcome runCalculation(const FieldTexts &form, const NumberLocale &locale,
                              const QString &today = u"13.12.26."_s)
{
    const CalculationResult result = calculate({form, locale, today});
    Outcome outcome;
    outcome.texts = form;
    outcome.end = result.end;
    for (const CalculationEffect &effect : result.effects) {
        switch (effect.kind) {
        case CalculationEffect::Kind::SetText:
            outcome.texts[effect.target] = effect.text;
            outcome.written << effect.target;
            break;
        case CalculationEffect::Kind::Show:
            outcome.shown << effect.target;
            break;
        case CalculationEffect::Kind::Warn:
            outcome.messages << effect.text;
            outcome.icons << effect.icon;
            break;
        case CalculationEffect::Kind::OpenDigitCount:
            outcome.dialog = effect.target;
            break;
        case CalculationEffect::Kind::Beep:
            ++outcome.beeps;
            break;
        }
    }
    return outcome;
}


} // namespace tarivo::testing
