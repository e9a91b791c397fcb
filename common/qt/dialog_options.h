#pragma once
// How a ModelDialog shows its model. The game's dialogs, the editor's dialogs and the editor's
// tool windows each have their own look and keyboard habits; one record per kind of window
// keeps them apart while a single renderer draws them all.

#include <cstddef>
#include <string_view>

#include "common/ui/dialog_rect.h"

namespace zx {

// Where the window goes when it is shown.
enum class DialogPlacement {
    Owner,       // where its owner moves it
    AboveCentre, // centred, 10 pixels higher, never off the top-left of the screen
    Centre,      // exactly centred
};

// Which button Enter presses, and what Escape falls back to in a dialog without Cancel.
enum class DefaultButtonRule {
    Marked, // the DefaultButton kind; a focused push button takes Enter itself
    Ok,     // the OK button only, wherever the focus is
};

// How statics show their text.
enum class StaticText {
    Wrapped, // plain text in the control's alignment, from the top; broken over lines, or a
             // single line cut with "…" and the whole text as its tool tip
    Label,   // one line, vertically centred; "&" marks a shortcut
};

// How an up-down reads the number in its edit before it steps it.
enum class UpDownReading {
    Digits, // only the digits count and are kept within the range; none read as the low end,
            // which is then stepped
    Number, // a whole number, stepped and then kept within the range; anything else gives the
            // low end as it is
};

struct DialogOptions {
    bool modal = true;        // modeless windows ignore Escape and report moving and closing
    bool closeButton = false; // the caption's close button
    DialogPlacement placement = DialogPlacement::Owner;
    DefaultButtonRule defaultButton = DefaultButtonRule::Marked;
    StaticText statics = StaticText::Wrapped;
    // A static's shortcut goes to the next control that takes focus; otherwise only to the very
    // next control, when that one takes focus.
    bool shortcutSkipsToFocus = false;
    bool exclusiveRadios = true;   // neighbouring radio buttons exclude each other in the window
    bool breakTwoStateText = true; // check box and radio texts broken over lines to fit
    UpDownReading upDown = UpDownReading::Digits;
    // Where a control sits whose model gives it no rectangle (an empty result leaves it empty).
    DialogRect (*controlRect)(std::string_view templateName, std::size_t index) = nullptr;
};

} // namespace zx
