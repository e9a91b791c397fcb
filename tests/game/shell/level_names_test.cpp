/*
 * Tests three level-naming helpers against case tables, each row on a fresh LevelNames.
 * SetLevelCaption splits the file name's stem into a prefix and a trailing number. NextLevelNames
 * advances that number in the path and the file name. SetLevelText builds the level text kept in
 * the high scores, and levelTitle and demoTitle wrap the caption into window titles.
 */
#include <gtest/gtest.h>

#include "game/shell/level_names.h"

namespace zx {
namespace {

TEST(LevelNames, Captions)
{
    // The caption is the stem's text before its trailing digits, a space, then the number without
    // leading zeros, so "Level07" gives "Level 7". A stem without trailing digits is kept whole,
    // with number -1. A number too large for 32 bits saturates at 2147483647.
    const struct {
        const char* file;
        const char* caption;
        std::int32_t number;
    } cases[] = {
        {"Level07.zxl", "Level 7", 7},
        {"007.zxl", " 7", 7},       // empty prefix, still formatted with a space
        {"L3vel.zxl", "L3vel", -1}, // the digit is not at the end of the stem
        {"Bonus.zxl", "Bonus", -1},
        {"Level12.ZXL", "Level 12", 12}, // the extension is not checked here
        {"Lvl99999999999.zxl", "Lvl 2147483647", 2147483647},
        {".zxl", "", -1},
    };
    for (const auto& c : cases) {
        LevelNames n;
        n.LevelFileName = c.file;
        // 55 is a marker. The call with false must leave it alone, and the call with true must
        // overwrite it with the current number.
        n.FirstLevelNumber = 55;
        SetLevelCaption(n, false);
        EXPECT_EQ(n.LevelCaption, c.caption) << c.file;
        EXPECT_EQ(n.CurrentLevelNumber, c.number) << c.file;
        EXPECT_EQ(n.FirstLevelNumber, 55) << "not recorded";
        SetLevelCaption(n, true);
        EXPECT_EQ(n.FirstLevelNumber, c.number) << c.file;
    }
}

TEST(LevelNames, NextLevelKeepsTheNumbersWidth)
{
    // Digits are incremented in place at their width, so "09" becomes "10" and a carry past the
    // first digit wraps: "99" becomes "00" and "9" becomes "0". Only a lowercase ".zxl" is
    // advanced. The result is false when either name fails, and in the last row the path still
    // advances.
    const struct {
        const char* path;
        const char* file;
        bool ok;
        const char* nextPath;
        const char* nextFile;
    } cases[] = {
        {"/g/Level07.zxl", "Level07.zxl", true, "/g/Level08.zxl", "Level08.zxl"},
        {"/g/Level09.zxl", "Level09.zxl", true, "/g/Level10.zxl", "Level10.zxl"},
        {"/g/Level99.zxl", "Level99.zxl", true, "/g/Level00.zxl", "Level00.zxl"},
        {"/g/Level9.zxl", "Level9.zxl", true, "/g/Level0.zxl", "Level0.zxl"},
        {"/g2/007.zxl", "007.zxl", true, "/g2/008.zxl", "008.zxl"},
        {"/g/L2147483647.zxl", "L2147483647.zxl", true, "/g/L2147483648.zxl", "L2147483648.zxl"},
        {"/g/Level12.ZXL", "Level12.ZXL", false, "/g/Level12.ZXL", "Level12.ZXL"},
        {"/g/Bonus.zxl", "Bonus.zxl", false, "/g/Bonus.zxl", "Bonus.zxl"},
        {"/g/Level07.zxl", "Bonus.zxl", false, "/g/Level08.zxl", "Bonus.zxl"}, // the path already changed
    };
    for (const auto& c : cases) {
        LevelNames n;
        n.LevelPath = c.path;
        n.LevelFileName = c.file;
        EXPECT_EQ(NextLevelNames(n), c.ok) << c.path;
        EXPECT_EQ(n.LevelPath, c.nextPath) << c.path;
        EXPECT_EQ(n.LevelFileName, c.nextFile) << c.file;
    }
    // 23 digits: the value saturates at 2147483647 and the next number fills the width from the
    // right with the 20-digit zero-padded form.
    LevelNames wide;
    wide.LevelPath = "L99999999999999999999999.zxl";
    wide.LevelFileName = "a.zxl";
    NextLevelNames(wide);
    EXPECT_EQ(wide.LevelPath, "L999"
                              "00000000002147483648.zxl");
}

TEST(LevelNames, LevelTextForTheHighScores)
{
    // Different first and current numbers give "first-current", or "first-Exit" once finished.
    // Equal numbers give the caption, with " finished" added when finished. A first number of -1
    // with a current number falls back to the bare stem.
    const struct {
        const char* file;
        std::int32_t first, current;
        bool finished;
        const char* text;
    } cases[] = {
        {"Level07.zxl", 1, 7, false, "Level 1-7"},  {"Level07.zxl", 1, 7, true, "Level 1-Exit"},
        {"Level12.zxl", 12, 12, false, "Level 12"}, {"Level25.zxl", 25, 25, true, "Level 25 finished"},
        {"Bonus.zxl", -1, -1, false, "Bonus"},      {"Bonus.zxl", -1, -1, true, "Bonus finished"},
        {"Level03.zxl", -1, 3, false, "Level03"}, // started on a name without a number
    };
    for (const auto& c : cases) {
        LevelNames n;
        n.LevelFileName = c.file;
        n.FirstLevelNumber = c.first;
        n.CurrentLevelNumber = c.current;
        SetLevelText(n, c.finished);
        EXPECT_EQ(n.LevelCaption, c.text) << c.file;
    }
    // Both titles prefix the caption with the game's name, and the demo title adds a suffix.
    LevelNames n;
    n.LevelCaption = "Level 3";
    EXPECT_EQ(levelTitle(n), "Zarnix - Level 3");
    EXPECT_EQ(demoTitle(n), "Zarnix - Level 3 (Demo Mode)");
}

} // namespace
} // namespace zx
