#pragma once
// The names the game keeps for the current level: its path, its caption in the window title, the
// next level of the sequence, and the level text of the high-score table.

#include <cstdint>
#include <string>

namespace zx {

struct LevelNames {
    std::string LevelPath;
    std::string LevelFileName;
    std::string LevelCaption;
    std::int32_t FirstLevelNumber = -1;
    std::int32_t CurrentLevelNumber = -1;
};

// The parts of a file name: the stem (without its last four characters), the run of digits that
// ends the stem, and what comes before it.
struct LevelNameParts {
    std::string stem;
    std::string trailingNumber;
    std::string prefix;
};
LevelNameParts splitLevelName(const std::string& fileName);

// From LevelFileName: "Level07.zxl" gives "Level 7". `recordFirst` for the first level of a game.
void SetLevelCaption(LevelNames& names, bool recordFirst);

// Steps LevelPath and LevelFileName to the next number, keeping the number's width. False when
// the sequence cannot go on (the path may have changed already then).
bool NextLevelNames(LevelNames& names);

// The level text for the high-score table, into LevelCaption.
void SetLevelText(LevelNames& names, bool finished);

// The window titles.
std::string levelTitle(const LevelNames& names); // "Zarnix - %s"
std::string demoTitle(const LevelNames& names);  // "Zarnix - %s (Demo Mode)"
inline constexpr const char* TitleScreenTitle = "Zarnix";

} // namespace zx
