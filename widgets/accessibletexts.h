#pragma once

#include <span>

class QWidget;

namespace tarivo {

// What a screen reader says about one control of a window, by its name. An
// empty name leaves the control's own text as its name. Result cells are
// named with their caption instead (captionValues, screenreadersupport.h).
struct AccessibleText {
    const char16_t *control;
    const char16_t *name;
    const char16_t *description;
};

// Applies the table to the direct children of `parent`. The text part of a
// drop-down gets the same texts, so a reader that lands in it says the same.
void applyAccessibleTexts(QWidget &parent, std::span<const AccessibleText> texts);

} // namespace tarivo
