/*
 * Builds and runs the game's option dialogs and notices. Most of them fill their controls from the
 * Settings reference in init and write each click back into those settings as it happens.
 * MissionsDialog keeps a copy at init, so Cancel can restore the two flags it changes. The others
 * have no Cancel, so whatever is clicked stays. DisplayOptionsDialog supplies the filling and the
 * command handling for the shared display controls, and WindowWarningDialog asks it first before
 * checking for its own OK.
 */
#include "game/shell/option_dialogs.h"

namespace zx {

namespace {

// Any nonzero setting becomes 0 and 0 becomes 1, so even a value other than 0 or 1 ends as a plain
// flag.
std::int32_t flipped(std::int32_t setting) { return setting != 0 ? 0 : 1; }

} // namespace

// ---- Missions and time limit --------------------------------------------------------------------

MissionsDialog::MissionsDialog(Settings& settings, GameHost& host)
    : DialogModel("MISSIONZEIT", "Missions & Time Limit", 148, 56), s_(settings), host_(host)
{
    add(NoId, ControlKind::Frame).place(7, 7, 134, 22);
    add(Missions, ControlKind::CheckBox, "&Missions").place(14, 13, 56, 10);
    add(TimeLimit, ControlKind::CheckBox, "&Time Limit").place(78, 13, 56, 10);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(7, 35, 40, 14);
    add(IdCancel, ControlKind::Button, "&Cancel").place(54, 35, 40, 14);
    add(IdHelp, ControlKind::Button, "&Help").place(101, 35, 40, 14);
}

void MissionsDialog::init()
{
    // A flag counts as on for any nonzero value.
    setChecked(Missions, s_.MissionenEinAus != 0);
    setChecked(TimeLimit, s_.ZeitlimitEinAus != 0);
    // kept_ holds all of Settings, but Cancel copies back only the two flags.
    kept_ = s_;
}

void MissionsDialog::onCommand(std::int32_t id)
{
    switch (id) {
    // toggle is given both the checkbox and the setting it mirrors.
    case Missions: toggle(Missions, s_.MissionenEinAus); break;
    case TimeLimit: toggle(TimeLimit, s_.ZeitlimitEinAus); break;
    // OK keeps both flags as they stand now.
    case IdOk: end(1); break;
    case IdCancel:
        s_.MissionenEinAus = kept_.MissionenEinAus;
        s_.ZeitlimitEinAus = kept_.ZeitlimitEinAus;
        end(0);
        break;
    // This opens the same help key the music dialog uses.
    case IdHelp: host_.help(HelpCommand::Key, HelpKeyNewGame); break;
    default: break;
    }
}

// ---- Big-window warning -------------------------------------------------------------------------

WindowWarningDialog::WindowWarningDialog(Settings& settings)
    : DisplayOptionsDialog("WINSIZED", "WARNING", 268, 176, settings)
{
    // The ids PerfInfo through SizeWarning come from DisplayOptionsDialog, which is how the shared
    // fill and command code reaches these controls.
    add(NoId, ControlKind::Frame).style(FrameStyle::Plain).place(7, 7, 254, 60);
    add(NoId, ControlKind::Static,
        "Increasing the size of the program window can slow down the game. If Pelko moves slower "
        "now, you should reduce the size of the window again or have only every second or third "
        "frame of the graphics displayed. The percentage of the frames which can actually be "
        "displayed will be shown in the upper left corner of the playing field when you turn on "
        "the 'Display Performance Info' option.",
        TextAlign::Centre)
        .place(13, 12, 242, 52);
    add(NoId, ControlKind::Frame).style(FrameStyle::Plain).place(7, 71, 254, 57);
    add(PerfInfo, ControlKind::CheckBox, "&Display Performance Info").place(13, 76, 242, 10);
    add(EveryFrame, ControlKind::RadioButton, DisplayFrameTexts[0]).place(13, 89, 242, 10);
    add(SecondFrame, ControlKind::RadioButton, DisplayFrameTexts[1]).place(13, 101, 242, 10);
    add(ThirdFrame, ControlKind::RadioButton, DisplayFrameTexts[2]).place(13, 113, 242, 10);
    add(NoId, ControlKind::Frame).place(7, 132, 254, 17);
    add(SizeWarning, ControlKind::CheckBox, "Display this &message when the size of the program window is increased")
        .place(13, 135, 245, 10);
    // The only button is OK, so changes made with the shared controls are never undone.
    add(IdOk, ControlKind::DefaultButton, "&OK").place(109, 155, 50, 14);
}

void DisplayOptionsDialog::showDisplayOptions()
{
    setChecked(PerfInfo, s_.PerfDisplay != 0);
    // DispFrames runs from 1 to 3 and is offset from 140, one below EveryFrame's 141: a DispFrames
    // of 2 gives 142 and checks SecondFrame.
    checkRadio(EveryFrame, ThirdFrame, 140 + s_.DispFrames);
    setChecked(SizeWarning, s_.SizeMessage != 0);
}

bool DisplayOptionsDialog::displayOptionCommand(std::int32_t id)
{
    switch (id) {
    case PerfInfo: toggle(PerfInfo, s_.PerfDisplay); return true;
    case SizeWarning: toggle(SizeWarning, s_.SizeMessage); return true;
    case EveryFrame:
    case SecondFrame:
    case ThirdFrame:
        // This is the inverse of the mapping in showDisplayOptions: ThirdFrame (143) stores 3.
        // Both directions depend on 140 staying one below EveryFrame.
        s_.DispFrames = id - 140;
        checkRadio(EveryFrame, ThirdFrame, id);
        return true;
    default: return false;
    }
}

void WindowWarningDialog::init() { showDisplayOptions(); }

void WindowWarningDialog::onCommand(std::int32_t id)
{
    // The shared controls are handled first, and any other id except OK is ignored.
    if (displayOptionCommand(id)) return;
    if (id == IdOk) end(1);
}

// ---- Colour hint --------------------------------------------------------------------------------

ColourHintDialog::ColourHintDialog(Settings& settings) : DialogModel("COLORS", "Hint", 188, 88), s_(settings)
{
    add(NoId, ControlKind::Frame).style(FrameStyle::Plain).place(7, 7, 174, 56);
    add(NoId, ControlKind::Static, "For best performance of this game a video mode with 256 colors is recommended.",
        TextAlign::Centre)
        .place(13, 11, 162, 16);
    add(NoId, ControlKind::Static,
        "To change your video mode to 256 colors go to the Control Panel, select 'Display' and "
        "choose '256 Colors' from the 'Settings' tab before running this game.",
        TextAlign::Centre)
        .place(13, 29, 162, 32);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(131, 67, 50, 14);
    add(ShowAgain, ControlKind::CheckBox, "Display this &message on startup").place(7, 69, 120, 10);
}

// The box is checked for any nonzero ColorMessage.
void ColourHintDialog::init() { setChecked(ShowAgain, s_.ColorMessage != 0); }

void ColourHintDialog::onCommand(std::int32_t id)
{
    if (id == ShowAgain) {
        toggle(ShowAgain, s_.ColorMessage);
    } else if (id == IdOk) {
        end(1);
    }
}

// ---- Quick help ---------------------------------------------------------------------------------

QuickHelpDialog::QuickHelpDialog(Settings& settings, GameHost& host)
    : DialogModel("KURZANLEITUNG", "Quick Help", 236, 164), s_(settings), host_(host)
{
    add(NoId, ControlKind::Frame).place(7, 7, 222, 121);
    add(NoId, ControlKind::Static,
        "Lead Pelko to the exit of the level (green rotating arrows). In some levels you will have "
        "to fulfill a mission before you can leave the level or you must not exceed a certain time "
        "limit.")
        .place(13, 12, 210, 24);
    add(NoId, ControlKind::Static,
        "You can control Pelko with the arrow keys or a joystick (select 'Input Device|Joystick' or "
        "'Input Device|Keyboard' from the Options Menu to choose between keyboard and joystick).")
        .place(13, 38, 210, 24);
    add(NoId, ControlKind::Static, "Spacebar or first joystick button: Drop a bomb on the field in front of Pelko.")
        .place(13, 64, 210, 16);
    add(NoId, ControlKind::Static,
        "When you keep the Shift key or the second joystick button pressed, Pelko can pick up items "
        "or open padlocks, without walking onto the next field.")
        .place(13, 82, 210, 24);
    add(NoId, ControlKind::Static,
        "Esc key: Pelko loses a life, but can continue from the starting point again (useful in "
        "hopeless situations).")
        .place(13, 108, 210, 16);
    add(DoNotShow, ControlKind::CheckBox, "&Do not display the quick help window on startup").place(7, 131, 222, 10);
    add(IdOk, ControlKind::DefaultButton, "OK").place(111, 143, 50, 14);
    add(IdHelp, ControlKind::Button, "I need more &Help").place(165, 143, 64, 14);
}

// The box is the inverse of the setting: it is checked when QuickHelp is 0.
void QuickHelpDialog::init() { setChecked(DoNotShow, s_.QuickHelp == 0); }

void QuickHelpDialog::onCommand(std::int32_t id)
{
    switch (id) {
    case DoNotShow:
        // The setting flips first and the box is then set from it, so the inversion holds after
        // every click.
        s_.QuickHelp = flipped(s_.QuickHelp);
        setChecked(DoNotShow, s_.QuickHelp == 0);
        break;
    // This dialog ends with 0 on OK, where the other dialogs here end with 1.
    case IdOk: end(0); break;
    // Asks for the help contents with an empty key, unlike the other dialogs' key lookups.
    case IdHelp: host_.help(HelpCommand::Contents, {}); break;
    default: break;
    }
}

// ---- About --------------------------------------------------------------------------------------

AboutDialog::AboutDialog() : DialogModel("INFO", "About Zarnix", 140, 76)
{
    add(NoId, ControlKind::Frame).place(7, 7, 126, 40);
    add(NoId, ControlKind::Static, "Zarnix", TextAlign::Centre).place(12, 14, 116, 8);
    // The version text is joined from the ZARNIX_VERSION macro.
    add(NoId, ControlKind::Static, std::string("Version ") + ZARNIX_VERSION, TextAlign::Centre).place(12, 28, 116, 8);
    add(IdOk, ControlKind::DefaultButton, "OK").place(45, 55, 50, 14);
}

void AboutDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) end(1);
}

// ---- Game over ----------------------------------------------------------------------------------

GameOverDialog::GameOverDialog(std::int32_t lives) : DialogModel("GAMEOVER", "Zarnix", 140, 92), lives_(lives)
{
    add(NoId, ControlKind::Frame).style(FrameStyle::Plain).place(7, 7, 126, 58);
    add(NoId, ControlKind::Frame).style(FrameStyle::Sunken).place(12, 12, 116, 48);
    add(NoId, ControlKind::Static, "GAME OVER", TextAlign::Centre).place(14, 21, 112, 8);
    // The control is created empty and init fills in the reason.
    add(Reason, ControlKind::Static, "", TextAlign::Centre).place(14, 38, 112, 8);
    add(IdOk, ControlKind::DefaultButton, "OK").place(45, 71, 50, 14);
}

void GameOverDialog::init()
{
    // Only a lives count of exactly 0 gives the lost-lives text. Any other value, including a
    // negative one, gives the time-limit text.
    setText(Reason, lives_ == 0 ? "You have lost all your lives!" : "You have exceeded the time limit!");
}

void GameOverDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) end(1);
}

} // namespace zx
