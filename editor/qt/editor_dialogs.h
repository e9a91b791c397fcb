#pragma once
// How the editor shows its windows of controls: dialogs modal with a close button, centred on the
// screen, OK the button Enter presses; tool windows modeless where the editor puts them, kept open
// by Escape. Both take the tool windows' layout where a model gives no places.

#include "common/qt/dialog_options.h"
#include "editor/qt/window_templates.h"

namespace zx {

inline DialogOptions editorDialogOptions()
{
    return DialogOptions{
        .modal = true,
        .closeButton = true,
        .placement = DialogPlacement::Centre,
        .defaultButton = DefaultButtonRule::Ok,
        .statics = StaticText::Label,
        .shortcutSkipsToFocus = true,
        .exclusiveRadios = false, // the models keep their radio groups
        .breakTwoStateText = false,
        .upDown = UpDownReading::Number,
        .controlRect = toolWindowControlRect,
    };
}

inline DialogOptions editorToolWindowOptions()
{
    DialogOptions options = editorDialogOptions();
    options.modal = false;
    options.placement = DialogPlacement::Owner;
    return options;
}

} // namespace zx
