#pragma once
// One control of a dialog as the dialog models of both programs hold it: its id, kind and text,
// its state, and where the template puts it. The Qt dialogs make one widget of each.

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/dialog_ids.h"
#include "common/ui/dialog_rect.h"

namespace zx {

enum class ControlKind {
    Frame,
    Static,
    Button,
    DefaultButton,
    CheckBox,
    RadioButton,
    Edit,
    TrackBar,
    UpDown,
    ProgressBar,
    ComboBox,
};
enum class TextAlign { Left, Centre, Right };
// How a frame is drawn: an etched rectangle, a plain one, a sunken panel, a group box with its
// title, or a single etched line across (HLine) or down (VLine) its rectangle.
enum class FrameStyle { Etched, Plain, Sunken, Group, HLine, VLine };

struct DialogControl {
    std::int32_t id = NoId;
    ControlKind kind = ControlKind::Static;
    std::string text; // UTF-8
    TextAlign align = TextAlign::Left;
    bool checked = false; // check boxes and radio buttons
    bool enabled = true;
    std::int32_t value = 0;    // track bar position
    std::int32_t rangeMin = 0; // track bar, up-down and progress bar range
    std::int32_t rangeMax = 0;
    std::int32_t buddy = 0;    // up-down: the edit it steps, where the model names it
    std::int32_t pageStep = 1; // track bar: what Page Up/Down move it by, and the room between ticks
    FrameStyle frame = FrameStyle::Etched;
    bool digitsOnly = false;          // an edit that takes only digits as they are typed
    std::size_t maxBytes = 0;         // an edit's room in bytes of UTF-8; 0: no limit
    std::vector<std::string> entries; // drop-down lists
    std::int32_t selected = -1;       // drop-down lists: the entry shown, -1 for none
    DialogRect rect;                  // dialog units, within the dialog's client area

    DialogControl& place(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
    {
        rect = {x, y, w, h};
        return *this;
    }
    // An edit that holds no more than its text is kept as: what does not fit is not taken.
    DialogControl& limitBytes(std::size_t bytes)
    {
        maxBytes = bytes;
        return *this;
    }
    DialogControl& digits()
    {
        digitsOnly = true;
        return *this;
    }
    DialogControl& style(FrameStyle s)
    {
        frame = s;
        return *this;
    }
    DialogControl& setRange(std::int32_t low, std::int32_t high)
    {
        rangeMin = low;
        rangeMax = high;
        return *this;
    }
};

} // namespace zx
