#pragma once
// The game's option dialogs and notices: missions and time limit, the big-window warning, the
// colour hint, the quick help, the about box and the game-over notice, and the display controls
// the speed dialog shares. Each works on the settings it was given; those with a Cancel button put
// back what they changed.

#include <array>
#include <cstdint>

#include "common/ui/dialog_model.h"
#include "game/shell/game_host.h"
#include "game/shell/settings.h"

namespace zx {

// The three choices of DispFrames, in the speed dialog and in the big-window warning.
inline constexpr std::array<const char*, 3> DisplayFrameTexts{
    "display &every frame (recommended for fast 486, Pentium or better)",
    "display every &second frame (recommended for medium 486)",
    "display every &third frame (recommended for 386, slow 486)",
};

// The display controls the speed dialog and the window warning share: performance info, which
// frames are drawn, and the big-window warning.
class DisplayOptionsDialog : public DialogModel {
public:
    enum : std::int32_t { PerfInfo = 121, EveryFrame = 141, SecondFrame = 142, ThirdFrame = 143, SizeWarning = 161 };

protected:
    DisplayOptionsDialog(const char* templateName, const char* title, std::int32_t width, std::int32_t height,
                         Settings& settings)
        : DialogModel(templateName, title, width, height), s_(settings)
    {
    }
    void showDisplayOptions();
    // True when the id was one of the shared controls.
    bool displayOptionCommand(std::int32_t id);

    Settings& s_;
};

// ---- Missions and time limit (MISSIONZEIT) ------------------------------------------------------

class MissionsDialog final : public DialogModel {
public:
    enum : std::int32_t { Missions = 121, TimeLimit = 122 };
    MissionsDialog(Settings& settings, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;

    Settings& s_;
    GameHost& host_;
    Settings kept_;
};

// ---- Big-window warning (WINSIZED) --------------------------------------------------------------

class WindowWarningDialog final : public DisplayOptionsDialog {
public:
    explicit WindowWarningDialog(Settings& settings);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
};

// ---- Colour hint (COLORS) -----------------------------------------------------------------------

class ColourHintDialog final : public DialogModel {
public:
    enum : std::int32_t { ShowAgain = 101 };
    explicit ColourHintDialog(Settings& settings);
    void init() override;

private:
    void onCommand(std::int32_t id) override;

    Settings& s_;
};

// ---- Quick help (KURZANLEITUNG) -----------------------------------------------------------------

class QuickHelpDialog final : public DialogModel {
public:
    enum : std::int32_t { DoNotShow = 101 };
    QuickHelpDialog(Settings& settings, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;

    Settings& s_;
    GameHost& host_;
};

// ---- About (INFO) -------------------------------------------------------------------------------

class AboutDialog final : public DialogModel {
public:
    AboutDialog();

private:
    void onCommand(std::int32_t id) override;
};

// ---- Game over (GAMEOVER) -----------------------------------------------------------------------

class GameOverDialog final : public DialogModel {
public:
    enum : std::int32_t { Reason = 101 };
    // The reason follows the lives: none left means they were lost, else the time ran out.
    explicit GameOverDialog(std::int32_t lives);
    void init() override;

private:
    void onCommand(std::int32_t id) override;

    std::int32_t lives_;
};

} // namespace zx
