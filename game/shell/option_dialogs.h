#pragma once
// The game's option dialogs and notices: speed, missions and time limit, music, the big-window
// warning, the colour hint, the quick help, the about box and the game-over notice. Each works on
// the settings it was given; those with a Cancel button put back what they changed.

#include <array>
#include <cstdint>
#include <string>

#include "game/shell/dialog_model.h"
#include "game/shell/game_host.h"
#include "game/shell/settings.h"

namespace zx {

// The three choices of DispFrames, in the speed dialog and in the big-window warning.
inline constexpr std::array<const char*, 3> DisplayFrameTexts{
    "display &every frame (recommended for fast 486, Pentium or better)",
    "display every &second frame (recommended for medium 486)",
    "display every &third frame (recommended for 386, slow 486)",
};

// ---- Speed (ANIMGESCH) --------------------------------------------------------------------------

inline constexpr std::int32_t SpeedSliderPositions = 8; // 0 "slow" .. 8 "fast"

// The game speed for a slider position, and the position that shows a speed.
constexpr std::int32_t gameSpeedForPosition(std::int32_t p) { return (SpeedSliderPositions - p) * 6 + 24; }
constexpr std::int32_t positionForGameSpeed(std::int32_t speed) { return SpeedSliderPositions - (speed - 24) / 6; }

std::string framesPerSecondText(std::int32_t gameSpeed);                 // "%ld Frames/Sec."
std::string timingText(std::int32_t gameSpeed, std::int32_t gameSpeedUT); // "Timing: %ld ms/%ld ms"

// The display controls the speed dialog and the window warning share: performance info, which
// frames are drawn, and the big-window warning.
class DisplayOptionsDialog : public DialogModel {
public:
    enum : std::int32_t { PerfInfo = 121, EveryFrame = 141, SecondFrame = 142, ThirdFrame = 143, SizeWarning = 161 };

protected:
    DisplayOptionsDialog(const char* resourceName, const char* title, std::int32_t width, std::int32_t height,
                         Settings& settings)
        : DialogModel(resourceName, title, width, height), s_(settings)
    {
    }
    void showDisplayOptions();
    // True when the id was one of the shared controls.
    bool displayOptionCommand(std::int32_t id);

    Settings& s_;
};

class SpeedDialog final : public DisplayOptionsDialog {
public:
    enum : std::int32_t {
        Slider = 101, High = 102, Medium = 103, Low = 104, FramesText = 112, TimingText = 113,
    };
    SpeedDialog(Settings& settings, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void onSlide(std::int32_t id) override;
    void writeTexts();

    GameHost& host_;
    Settings kept_;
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

// ---- Music (MUSIK) ------------------------------------------------------------------------------

class MusicDialog final : public DialogModel {
public:
    enum : std::int32_t {
        NoMusic = 101, MidiMusic = 102, CdMusic = 103, MidiGroup = 111, NameLabel = 112, MidiName = 113, Search = 114,
        CdGroup = 121, StartLabel = 122, StartTrackEdit = 123, StartSpin = 124, EndLabel = 125,
        EndTrackEdit = 126, EndSpin = 127,
    };
    // `cdTrack` is the music's current CD track, which OK sets to the start track.
    MusicDialog(Settings& settings, std::int32_t& cdTrack, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void enableGroups();

    Settings& s_;
    std::int32_t& cdTrack_;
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
