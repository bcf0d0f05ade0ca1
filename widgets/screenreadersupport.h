#pragma once

#include <QAccessible>
#include <QString>

#include <span>

class QWidget;

namespace tarivo {

// What the program tells a screen reader beyond what Qt's own interfaces
// say. Each window calls prepareScreenReaderSupport() before it builds its
// controls; the first call puts the program's interfaces before Qt's.
void prepareScreenReaderSupport();

// A field or drop-down tells a screen reader that it has the focus before
// it tells that its caret moved or its text got selected. Qt does it the
// other way round: Orca then takes the caret's move for the focus, moves
// there silently and has nothing left to say when the focus follows, so an
// empty field that the Tab key enters says nothing at all, and a drop-down
// says its selected text before its name and its value again.
void announceFocusFirst(QWidget &control);

// A frame line, or a caption whose words a value cell already carries: on
// screen for the eye only. A screen reader's review of the window skips it.
void hideFromScreenReaders(QWidget &control);

// The same for a window's frame lines (the direct children named "Line…")
// and for the captions named in `carriedCaptions`.
void hideDecorations(QWidget &parent, std::span<const char16_t *const> carriedCaptions);

// What a plain widget is to a screen reader: Qt reports every one as a
// "filler", so a window made of one is never announced as a window.
void exposeAs(QWidget &widget, QAccessible::Role role);

// A result cell read with what it is: "Ukupno zaduženje sa PDV-om:
// 15.261,39 din" rather than a bare figure whose caption is elsewhere on
// the screen. An empty cell reads its caption alone.
struct CaptionedValue {
    const char16_t *control;
    const char16_t *caption;
    const char16_t *unit; // empty: the caption names the unit
};
void captionValues(QWidget &parent, std::span<const CaptionedValue> cells);

// What a captioned cell's name is, its figure as it stands.
QString captionedValueName(const QWidget &cell);

} // namespace tarivo
