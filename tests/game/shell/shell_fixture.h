#pragma once
// Runs the game program from a script in a temporary program directory that holds levels built
// in code, and looks into the transcript.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "game/headless/game_script.h"
#include "game/sim/demo_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/level_file_bytes.h"
#include "tests/support/temp_dir.h"

namespace zx::test {

inline constexpr const char* OpenError =
    "message \"Error on opening a file!\" caption \"Error\" icon warning buttons ok owner main -> ok";

// A level file of kind S ("ZXL10S", with markers) or U (what the editor writes).
inline Bytes levelFileBytes(const Level& level, LevelFileKind kind)
{
    return kind == LevelFileKind::S ? fileOfKind(LevelFileKind::S, level) : encodeLevel(level);
}

// Pelko starts at (1, 1) facing right, with the exit two fields to his right and a green
// diamond (10 points) between them.
inline Level corridorLevel()
{
    Level level = levelFromRows({
        "#####",
        "#...#",
        "#####",
    });
    putPlayerStart(level, 1, 1, DirRight);
    putItem(level, 2, 1, ItemDiamond, 0);
    putItem(level, 3, 1, ItemExit);
    return level;
}

class ShellScriptTest : public ::testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const { return dir / name; }

    void writeLevel(const std::string& name, const Level& level, LevelFileKind kind = LevelFileKind::U)
    {
        std::filesystem::create_directories(path(name).parent_path());
        ASSERT_TRUE(writeFileReplacing(path(name), levelFileBytes(level, kind)));
    }

    // A demonstration beside its level: the seed and one input byte per tick.
    void writeDemo(const std::string& levelName, std::uint32_t seed, const std::vector<std::uint8_t>& input)
    {
        ASSERT_TRUE(writeDemonstration(*demonstrationPathFor(path(levelName)), seed, input));
    }

    void writeSettings(const std::string& text)
    {
        std::ofstream(path("QuorvelSoft.ini"), std::ios::binary) << text;
        settingsFile = path("QuorvelSoft.ini");
    }

    // A settings file whose high-score table is all zero, so any score gets a place.
    void zeroHighScores(std::string more = {})
    {
        std::string text = "[Zarnix English]\nQuickHelp=0\n" + more;
        for (int p = 1; p <= 10; ++p) {
            char key[16];
            std::snprintf(key, sizeof key, "HS%02dScore", p);
            text += std::string(key) + "=0\n";
        }
        writeSettings(text);
    }

    // Runs a script in a fresh program (or goes on with the running one when `more`).
    const std::vector<std::string>& run(const std::string& script, bool more = false)
    {
        if (!more || !game) {
            std::optional<SettingsPlace> settings;
            if (settingsFile) settings = SettingsPlace{*settingsFile, olderSettingsFile};
            game = std::make_unique<ScriptedGame>(ScriptOptions{dir.path().string(), settings});
        }
        const std::vector<std::string> problems = game->run(script);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return lines();
    }

    const std::vector<std::string>& lines() const { return game->transcript().lines(); }

    bool has(const std::string& line) const { return std::find(lines().begin(), lines().end(), line) != lines().end(); }

    std::size_t count(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(lines().begin(), lines().end(), line));
    }

    // The lines appear in this order (others may stand between them).
    ::testing::AssertionResult inOrder(const std::vector<std::string>& expected, std::size_t from = 0) const
    {
        std::size_t at = from;
        for (const std::string& e : expected) {
            const auto it = std::find(lines().begin() + static_cast<std::ptrdiff_t>(at), lines().end(), e);
            if (it == lines().end())
                return ::testing::AssertionFailure() << "missing (in this order): " << e << "\n--- transcript ---\n"
                                                     << game->transcript().text();
            at = static_cast<std::size_t>(it - lines().begin()) + 1;
        }
        return ::testing::AssertionSuccess();
    }

    // Where a line first appears, or the transcript's length.
    std::size_t indexOf(const std::string& line) const
    {
        return static_cast<std::size_t>(std::find(lines().begin(), lines().end(), line) - lines().begin());
    }

    GameShell& shell() { return *game->shell(); }

    TempDir dir;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> olderSettingsFile;
    std::unique_ptr<ScriptedGame> game;
};

} // namespace zx::test
