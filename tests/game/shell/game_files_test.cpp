/*
 * Tests the shell's file reading for play, covering level files through readLevelForGame and
 * graphics files through LoadGraphicsFile. Each case writes bytes into a temporary directory using
 * the level and sheet helpers. It reads them back with a RecordingMessages sink and checks both
 * the result and the single message that was shown. A level read works on a target level that
 * starts as a copy of the fixture's floor level, so a failure can be detected as an unchanged
 * target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/ui/recording_messages.h"
#include "game/shell/game_files.h"
#include "tests/support/level_builder.h"
#include "tests/support/level_file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

using test::fileOfKind;
using test::sampleLevel;
using test::writeBytes;

// The fixture's current level is a 2 by 2 floor. It serves as the state that a failed read must
// leave in place.
class GameFiles : public ::testing::Test {
protected:
    test::TempDir dir;
    RecordingMessages messages;
    Level current = test::floorLevel(2, 2);
};

TEST_F(GameFiles, GameReaderMessagesAndResults)
{
    const Level level = sampleLevel();
    writeBytes(dir / "good.zxl", fileOfKind(LevelFileKind::S, level));
    writeBytes(dir / "nolevel.zxl", {'h', 'e', 'l', 'l', 'o', '!', '!'});
    Bytes cutShort = fileOfKind(LevelFileKind::U, level);
    // Cuts the last two bytes from a valid kind U file, so the data ends early.
    cutShort.resize(cutShort.size() - 2);
    writeBytes(dir / "short.zxl", cutShort);
    Level noStart = level;
    // Clears the actor at 1,1, which leaves the level without its start.
    test::actorAt(noStart, 1, 1) = 0;
    writeBytes(dir / "nostart.zxl", fileOfKind(LevelFileKind::U, noStart));

    const struct {
        const char* file;
        bool report;
        LevelLoadResult result;
        const char* text;
        const char* caption;
    } cases[] = {
        {"good.zxl", true, LevelLoadResult::Loaded, nullptr, nullptr},
        {"missing.zxl", true, LevelLoadResult::CannotOpen, "Error on opening a file!", "Error"},
        {"missing.zxl", false, LevelLoadResult::CannotOpen, nullptr, nullptr},
        {"nolevel.zxl", false, LevelLoadResult::WrongData, "This is no level for Zarnix!", "Zarnix"},
        {"short.zxl", false, LevelLoadResult::WrongData, "This file contains incorrect data!", "Zarnix"},
        {"nostart.zxl", false, LevelLoadResult::WrongData, "This file contains incorrect data!", "Zarnix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        messages.shown.clear();
        // Every case starts from a fresh copy of current, so an earlier load cannot carry into a
        // later one.
        Level target = current;
        const auto read = readLevelForGame(dir / c.file, c.report, messages, target);
        EXPECT_EQ(read.result, c.result);
        if (c.text) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.text);
            EXPECT_EQ(messages.shown[0].caption, c.caption);
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        if (c.result == LevelLoadResult::Loaded) {
            EXPECT_EQ(target, level);
            // A file written as kind S is read back as kind S.
            EXPECT_EQ(read.kind, LevelFileKind::S);
        } else {
            EXPECT_EQ(target, current) << "a failed read replaces nothing";
        }
    }
}

TEST_F(GameFiles, HugeSizeClaimFailsWithoutReadingOrAllocating)
{
    Bytes b;
    // The header claims 65535 by 65535 with only 4096 bytes behind it. The read must end as
    // WrongData with the incorrect-data message.
    putTag(b, "ZXL10U", 6);
    putU32(b, 65535);
    putU32(b, 65535);
    putTag(b, "DATA", 4);
    b.resize(4096, 0);
    writeBytes(dir / "huge.zxl", b);
    Level target = current;
    EXPECT_EQ(readLevelForGame(dir / "huge.zxl", true, messages, target).result, LevelLoadResult::WrongData);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "This file contains incorrect data!");
}

TEST_F(GameFiles, AGraphicsFileThatCannotBeUsedIsReportedWithAWarning)
{
    // Removing one byte from a valid graphics file makes it short.
    Bytes shortFile = encodeGraphicsFile(test::testSheet(), Palette{});
    shortFile.pop_back();
    writeBytes(dir / "short.gfx", shortFile);
    writeBytes(dir / "small.gfx", encodeGraphicsFile(Sheet(4, 2), Palette{})); // fine for the installer only
    // A directory named like a graphics file, which cannot be read as one.
    std::filesystem::create_directory(dir / "dir.gfx");

    // Each of the four unusable files gives the same open error, with no sheet and a default
    // palette.
    for (const char* file : {"missing.gfx", "short.gfx", "small.gfx", "dir.gfx"}) {
        SCOPED_TRACE(file);
        messages.shown.clear();
        const GraphicsFile graphics = LoadGraphicsFile(dir / file, messages);
        EXPECT_FALSE(graphics.hasSheet());
        EXPECT_EQ(graphics.fileColours, Palette{});
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Error on opening a file!");
        EXPECT_EQ(messages.shown[0].caption, "Error");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    }

    // A complete file loads its sheet without showing any message.
    writeBytes(dir / "Zarnix.gfx", test::testGraphicsFile());
    messages.shown.clear();
    EXPECT_TRUE(LoadGraphicsFile(dir / "Zarnix.gfx", messages).hasSheet());
    EXPECT_TRUE(messages.shown.empty()) << "a loaded file says nothing";
}

} // namespace
} // namespace zx
