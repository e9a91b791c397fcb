/*
 * Formats the speed dialog's two readouts and runs the dialog over the shared settings. The slider
 * edits GameSpeed as it moves, the resolution buttons edit GameSpeedUT, OK derives GameSpeedMS
 * from both, and Cancel restores the fields it touched from the copy taken in init. init must
 * therefore run before any command.
 */
#include "game/shell/speed_dialog.h"

#include <algorithm>

namespace zx {

std::string framesPerSecondText(std::int32_t gameSpeed)
{
    // The tick length divided into 1000 ms, truncated: a speed of 36 gives 27 Frames/Sec. A speed
    // of 0 shows 0 instead of dividing by zero.
    return std::to_string(gameSpeed != 0 ? 1000 / gameSpeed : 0) + " Frames/Sec.";
}

std::string timingText(std::int32_t gameSpeed, std::int32_t gameSpeedUT)
{
    // The second figure is the timer period, the tick length over the callbacks per tick: 48 ms
    // with 3 callbacks shows 16 ms.
    return "Timing: " + std::to_string(gameSpeed) + " ms/" +
           std::to_string(gameSpeedUT != 0 ? gameSpeed / gameSpeedUT : 0) + " ms";
}

SpeedDialog::SpeedDialog(Settings& settings, GameHost& host)
    : DisplayOptionsDialog("ANIMGESCH", "Speed", 148, 180, settings), host_(host)
{
    // Three buttons of 40 across: 50 would not fit the dialog's width.
    add(NoId, ControlKind::Frame).place(7, 7, 134, 46);
    // Position 0 stands for GameSpeed 72 and position 8 for 24, in steps of 6.
    add(Slider, ControlKind::TrackBar).setRange(0, SpeedSliderPositions).place(29, 11, 90, 17);
    add(NoId, ControlKind::Static, "slow").place(11, 15, 18, 8);
    add(NoId, ControlKind::Static, "fast", TextAlign::Right).place(119, 15, 18, 8);
    add(FramesText, ControlKind::Static).place(11, 31, 126, 8);
    add(TimingText, ControlKind::Static).place(11, 41, 126, 8);
    add(NoId, ControlKind::Static, "Resolution:").place(7, 59, 38, 8);
    add(High, ControlKind::RadioButton, "h&igh").place(47, 58, 27, 10);
    add(Medium, ControlKind::RadioButton, "&medium").place(76, 58, 40, 10);
    add(Low, ControlKind::RadioButton, "&low").place(117, 58, 24, 10);
    add(PerfInfo, ControlKind::CheckBox, "&Display Performance Info").place(7, 72, 134, 10);
    add(SizeWarning, ControlKind::CheckBox, "Big Window &Warning").place(7, 84, 134, 10);
    add(NoId, ControlKind::Frame).place(7, 98, 134, 56);
    add(EveryFrame, ControlKind::RadioButton, DisplayFrameTexts[0]).place(11, 101, 126, 17);
    add(SecondFrame, ControlKind::RadioButton, DisplayFrameTexts[1]).place(11, 118, 126, 17);
    add(ThirdFrame, ControlKind::RadioButton, DisplayFrameTexts[2]).place(11, 135, 126, 17);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(7, 159, 40, 14);
    add(IdCancel, ControlKind::Button, "&Cancel").place(54, 159, 40, 14);
    add(IdHelp, ControlKind::Button, "&Help").place(101, 159, 40, 14);
}

void SpeedDialog::init()
{
    // The track bar holds its position within its range, whatever the settings file said.
    at(Slider).value = std::clamp(positionForGameSpeed(s_.GameSpeed), 0, SpeedSliderPositions);
    writeTexts();
    // The checked button's id is 105 - GameSpeedUT, so 3 callbacks per tick checks High (102), 2
    // Medium and 1 Low.
    checkRadio(High, Low, 105 - s_.GameSpeedUT);
    showDisplayOptions();
    // The snapshot that Cancel restores from.
    kept_ = s_;
}

void SpeedDialog::writeTexts()
{
    setText(FramesText, framesPerSecondText(s_.GameSpeed));
    setText(TimingText, timingText(s_.GameSpeed, s_.GameSpeedUT));
}

void SpeedDialog::onSlide(std::int32_t)
{
    s_.GameSpeed = gameSpeedForPosition(at(Slider).value);
    writeTexts();
}

void SpeedDialog::onCommand(std::int32_t id)
{
    if (displayOptionCommand(id)) return;
    switch (id) {
    case High:
    case Medium:
    case Low:
        // The inverse of the mapping in init: High gives 3 callbacks per tick, Low 1.
        s_.GameSpeedUT = 105 - id;
        checkRadio(High, Low, id);
        setText(TimingText, timingText(s_.GameSpeed, s_.GameSpeedUT));
        break;
    case IdOk:
        // Taken from the slider itself rather than relying on onSlide having stored it.
        s_.GameSpeed = gameSpeedForPosition(at(Slider).value);
        // More timer events per tick than the tick has milliseconds (a hand-edited resolution)
        // would ask for a 0 ms timer, which the system refuses.
        s_.GameSpeedMS = std::max(s_.GameSpeed / s_.GameSpeedUT, 1);
        end(1);
        break;
    case IdCancel:
        // Only the fields this dialog and its display controls change are put back; GameSpeedMS
        // needs none, as only OK sets it.
        s_.GameSpeed = kept_.GameSpeed;
        s_.GameSpeedUT = kept_.GameSpeedUT;
        s_.PerfDisplay = kept_.PerfDisplay;
        s_.DispFrames = kept_.DispFrames;
        s_.SizeMessage = kept_.SizeMessage;
        end(0);
        break;
    case IdHelp: host_.help(HelpCommand::Key, HelpKeyNewGame); break;
    default: break;
    }
}

} // namespace zx
