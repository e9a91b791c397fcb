#include <algorithm>

#include "game/shell/option_dialogs.h"

namespace zx {

std::string framesPerSecondText(std::int32_t gameSpeed)
{
    return std::to_string(gameSpeed != 0 ? 1000 / gameSpeed : 0) + " Frames/Sec.";
}

std::string timingText(std::int32_t gameSpeed, std::int32_t gameSpeedUT)
{
    return "Timing: " + std::to_string(gameSpeed) + " ms/" +
           std::to_string(gameSpeedUT != 0 ? gameSpeed / gameSpeedUT : 0) + " ms";
}

SpeedDialog::SpeedDialog(Settings& settings, GameHost& host)
    : DisplayOptionsDialog("ANIMGESCH", "Speed", 148, 180, settings), host_(host)
{
    add(NoId, ControlKind::Frame);
    add(Slider, ControlKind::TrackBar).setRange(0, SpeedSliderPositions);
    add(NoId, ControlKind::Static, "slow");
    add(NoId, ControlKind::Static, "fast", TextAlign::Right);
    add(FramesText, ControlKind::Static);
    add(TimingText, ControlKind::Static);
    add(NoId, ControlKind::Static, "Resolution:");
    add(High, ControlKind::RadioButton, "h&igh");
    add(Medium, ControlKind::RadioButton, "&medium");
    add(Low, ControlKind::RadioButton, "&low");
    add(PerfInfo, ControlKind::CheckBox, "&Display Performance Info");
    add(SizeWarning, ControlKind::CheckBox, "Big Window &Warning");
    add(NoId, ControlKind::Frame);
    add(EveryFrame, ControlKind::RadioButton, DisplayFrameTexts[0]);
    add(SecondFrame, ControlKind::RadioButton, DisplayFrameTexts[1]);
    add(ThirdFrame, ControlKind::RadioButton, DisplayFrameTexts[2]);
    add(IdOk, ControlKind::DefaultButton, "&OK");
    add(IdCancel, ControlKind::Button, "&Cancel");
    add(IdHelp, ControlKind::Button, "&Help");
}

void SpeedDialog::init()
{
    // The track bar holds its position within its range, whatever the settings file said.
    at(Slider).value = std::clamp(positionForGameSpeed(s_.GameSpeed), 0, SpeedSliderPositions);
    writeTexts();
    checkRadio(High, Low, 105 - s_.GameSpeedUT);
    showDisplayOptions();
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
        s_.GameSpeedUT = 105 - id;
        checkRadio(High, Low, id);
        setText(TimingText, timingText(s_.GameSpeed, s_.GameSpeedUT));
        break;
    case IdOk:
        s_.GameSpeed = gameSpeedForPosition(at(Slider).value);
        s_.GameSpeedMS = s_.GameSpeed / s_.GameSpeedUT;
        end(1);
        break;
    case IdCancel:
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
