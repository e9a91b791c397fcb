#pragma once
// How the game shows its dialogs: modal with a plain caption, centred a little above the middle
// of the screen; texts wrapped to their controls; the focused button takes Enter.

#include "common/qt/dialog_options.h"

namespace zx {

inline DialogOptions gameDialogOptions()
{
    return DialogOptions{
        .modal = true,
        .closeButton = false,
        .placement = DialogPlacement::AboveCentre,
        .defaultButton = DefaultButtonRule::Marked,
        .statics = StaticText::Wrapped,
        .shortcutSkipsToFocus = false,
        .exclusiveRadios = true,
        .breakTwoStateText = true,
        .upDown = UpDownReading::Digits,
        .controlRect = nullptr,
    };
}

} // namespace zx
