#pragma once
// The shell's own state: whether a game or demonstration runs, the attract mode's timers, the
// program directory, and the names of the current level and saved game.

#include <cstdint>
#include <string>

#include "common/level/level.h"
#include "game/shell/level_names.h"

namespace zx {

struct ShellState {
    bool GameRunning = false;       // false: the title screen is shown
    bool DemoMode = false;          // the game in progress is a demonstration
    bool WindowReady = false;       // start-up has finished
    std::string ProgramDirectory;   // where "Level01.zxl" and "Level02.zxl" are looked up
    bool AttractTimerSet = false;   // timer 10999
    bool DemoLimitTimerSet = false; // timer 10998
    std::int32_t NextDemoIndex = 0; // 0: the attract mode shows level 1 next, 1: level 2
    bool FullScreen = false;        // the window shows the game over the whole screen
    bool StartTimerSet = false;     // timer 10997: a start named on the command line waits

    LevelNames names; // LevelPath, LevelFileName, LevelCaption, level numbers
    std::string SavedGamePath;
    std::string SavedGameFileName;
    std::string DemoFilePath; // the demonstration file last recorded or played
    LevelLoadResult levelLoadResult = LevelLoadResult::Loaded;
};

inline constexpr std::int32_t AttractFirstDelayMs = 35000; // after program start
inline constexpr std::int32_t AttractAgainDelayMs = 25000; // after a game ends
inline constexpr std::int32_t DemoLimitMs = 60000;
// The desktop activates a new window a moment after it is shown; where nothing does (no window
// manager), a start named on the command line waits no longer than this.
inline constexpr std::int32_t CommandLineStartWaitMs = 1000;

} // namespace zx
