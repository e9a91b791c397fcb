/*
 * Edits the settings' display options in place while the dialog runs. init takes a copy of them
 * and sets the radio buttons and check box from them. Each click writes its setting at once, and
 * Cancel copies the kept options back. The radio ids follow the scale values, so one offset
 * converts between them both ways.
 */
#include "game/shell/display_dialog.h"

namespace zx {

DisplayDialog::DisplayDialog(Settings& settings) : DialogModel("ZXDISPLAY", "Display", 148, 112), s_(settings)
{
    add(NoId, ControlKind::Frame, "Scale").style(FrameStyle::Group).place(7, 4, 134, 70);
    add(Automatic, ControlKind::RadioButton, "&Automatic: as large as fits").place(14, 15, 124, 10);
    add(Times1, ControlKind::RadioButton, "&1 \xC3\x97").place(14, 28, 56, 10);
    add(Times2, ControlKind::RadioButton, "&2 \xC3\x97").place(14, 41, 56, 10);
    add(Times3, ControlKind::RadioButton, "&3 \xC3\x97").place(78, 28, 56, 10);
    add(Times4, ControlKind::RadioButton, "&4 \xC3\x97").place(78, 41, 56, 10);
    add(NoId, ControlKind::Static, "F11 or Alt+Return: full screen now").place(14, 57, 124, 10);
    add(FullScreenAtStart, ControlKind::CheckBox, "Start in &full screen").place(14, 78, 124, 10);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(30, 93, 40, 14);
    add(IdCancel, ControlKind::Button, "&Cancel").place(78, 93, 40, 14);
}

void DisplayDialog::init()
{
    // The copy Cancel restores: every click has already written into the settings.
    kept_ = s_.display;
    // Scale 2 checks 101 + 2 = 103, which is Times2; a Scale outside 0..4 matches no id and leaves
    // all five radio buttons cleared.
    checkRadio(Automatic, Times4, Automatic + s_.display.Scale);
    setChecked(FullScreenAtStart, s_.display.FullScreen != 0);
}

void DisplayDialog::onCommand(std::int32_t id)
{
    switch (id) {
    case Automatic:
    case Times1:
    case Times2:
    case Times3:
    case Times4:
        // The id minus Automatic gives the scale: Times3 (104) − 101 = 3, and Automatic itself
        // gives 0, which is AutomaticScale.
        s_.display.Scale = id - Automatic;
        checkRadio(Automatic, Times4, id);
        break;
    case FullScreenAtStart: toggle(FullScreenAtStart, s_.display.FullScreen); break;
    case IdOk: end(1); break;
    case IdCancel:
        s_.display = kept_;
        end(0);
        break;
    default: break;
    }
}

} // namespace zx
