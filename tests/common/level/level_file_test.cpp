/*
 * Tests reading and writing level files. parseLevel accepts three kinds, each with its own fixed
 * overhead plus the same layer bytes, and encodeLevel always writes kind U. Any broken input gives
 * a status and an empty level, never a partly read one. The disk test checks that writeLevelFile
 * replaces a file completely and leaves no temporary.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/level/level_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/level_file_bytes.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::fileOfKind;
using test::MarkerS;
using test::MarkerU;
using test::sampleLevel;
using test::writeBytes;

TEST(LevelFile, ReadsAllThreeKindsWithTheirSizes)
{
    const Level level = sampleLevel();
    const std::uint64_t n = 4u * 4u * 3u;
    const struct {
        LevelFileKind kind;
        std::uint64_t size;
    } cases[] = {{LevelFileKind::S, 50 + 2 * n}, {LevelFileKind::U, 42 + 2 * n}, {LevelFileKind::F, 38 + 2 * n}};
    for (const auto& c : cases) {
        const Bytes bytes = fileOfKind(c.kind, level);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(levelFileSize(c.kind, level.width, level.height), c.size);
        const auto read = parseLevel(bytes);
        ASSERT_EQ(read.status, LevelReadStatus::Ok);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.level, level);
    }
}

TEST(LevelFile, WritingKindUReproducesItAndConvertsTheOthers)
{
    const Level level = sampleLevel();
    const Bytes u = fileOfKind(LevelFileKind::U, level);
    EXPECT_EQ(encodeLevel(parseLevel(u).level), u);
    const Bytes f = fileOfKind(LevelFileKind::F, level);
    // Re-encoding a kind F file writes kind U, which is 4 bytes larger, matching 42 minus 38.
    EXPECT_EQ(encodeLevel(parseLevel(f).level).size(), f.size() + 4);
    EXPECT_EQ(encodeLevel(parseLevel(fileOfKind(LevelFileKind::S, level)).level), u);
}

TEST(LevelFile, RefusesBrokenFiles)
{
    const Level level = sampleLevel();
    const Bytes good = fileOfKind(LevelFileKind::U, level);
    auto withMagic = [&](const char* magic) {
        Bytes b = good;
        // The magic is the first 6 bytes of the file.
        std::copy(magic, magic + 6, b.begin());
        return b;
    };
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    auto withSize = [&](std::uint32_t w, std::uint32_t h) {
        // Bytes 6 to 13 hold the width and height, replaced here by two 32-bit values.
        Bytes b(good.begin(), good.begin() + 6);
        putU32(b, w);
        putU32(b, h);
        b.insert(b.end(), good.begin() + 14, good.end());
        return b;
    };
    Bytes badEnd = good;
    // The second-to-last byte lies inside the closing XEND tag.
    badEnd.at(badEnd.size() - 2) = 'd';
    Bytes badData = good;
    // Byte 14 starts the DATA tag right after the size.
    badData[14] = 'd';
    Bytes sWithUMarker = fileOfKind(LevelFileKind::S, level, false);
    // Offset 18 is just after DATA, where a kind S file keeps its own marker.
    sWithUMarker.insert(sWithUMarker.begin() + 18, std::begin(MarkerU), std::end(MarkerU));

    const struct {
        const char* name;
        Bytes bytes;
        LevelReadStatus status;
    } cases[] = {
        {"empty file", {}, LevelReadStatus::NotALevel},
        {"short magic", cut(5), LevelReadStatus::NotALevel},
        {"last letter differs", withMagic("ZXL10X"), LevelReadStatus::NotALevel},
        {"lower case", withMagic("zxl10u"), LevelReadStatus::NotALevel},
        {"magic only", cut(6), LevelReadStatus::WrongData},
        {"DATA tag wrong", badData, LevelReadStatus::WrongData},
        {"kind S without marker after DATA", fileOfKind(LevelFileKind::S, level, false), LevelReadStatus::WrongData},
        {"kind S with kind U's marker", sWithUMarker, LevelReadStatus::WrongData},
        {"kind U without its marker", fileOfKind(LevelFileKind::U, level, true, false), LevelReadStatus::WrongData},
        {"kind U with kind S's marker",
         [&] {
             Bytes b = good;
             // Puts kind S's marker where kind U keeps its own, 24 bytes before the end.
             std::copy(std::begin(MarkerS), std::end(MarkerS), b.end() - 24);
             return b;
         }(),
         LevelReadStatus::WrongData},
        {"cut before XEND", cut(good.size() - 4), LevelReadStatus::WrongData},
        {"cut inside the actor layer", cut(good.size() - 40), LevelReadStatus::WrongData},
        {"XEND wrong", badEnd, LevelReadStatus::WrongData},
        {"width 0", withSize(0, 3), LevelReadStatus::WrongData},
        {"negative height", withSize(4, 0xFFFFFFFF), LevelReadStatus::WrongData},
        {"65535 x 65535 claimed", withSize(65535, 65535), LevelReadStatus::WrongData},
        {"more cells than bytes", withSize(4, 4), LevelReadStatus::WrongData},
    };
    for (const auto& c : cases) {
        const auto read = parseLevel(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        // On every failure the level must come back with no fields.
        EXPECT_TRUE(read.level.fields.empty()) << c.name << ": no half-read level";
    }
}

TEST(LevelFile, TrailingBytesAfterXendAreIgnored)
{
    Bytes b = fileOfKind(LevelFileKind::F, sampleLevel());
    b.push_back(0x55);
    EXPECT_EQ(parseLevel(b).status, LevelReadStatus::Ok);
}

class LevelFileOnDisk : public ::testing::Test {
protected:
    // A fresh temporary folder per test.
    test::TempDir dir;
};

TEST_F(LevelFileOnDisk, WriterReplacesCompletelyOrFails)
{
    const Level big = test::floorLevel(30, 30);
    const Level level = sampleLevel();
    ASSERT_TRUE(writeLevelFile(dir / "level.zxl", big));
    // Writing a smaller level over a bigger one must replace the file completely.
    ASSERT_TRUE(writeLevelFile(dir / "level.zxl", level));
    // A size equal to the new encoding shows no bytes of the old, bigger file remain.
    EXPECT_EQ(std::filesystem::file_size(dir / "level.zxl"), encodeLevel(level).size());
    EXPECT_EQ(readLevelFile(dir / "level.zxl").level, level);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";

    // A missing folder makes the write fail.
    EXPECT_FALSE(writeLevelFile(dir / "no-such-dir" / "level.zxl", level));

    // A directory in the way: the rename fails and nothing is claimed.
    std::filesystem::create_directory(dir / "taken.zxl");
    // The inner folder makes the directory non-empty, so it cannot be replaced.
    std::filesystem::create_directory(dir / "taken.zxl" / "inner");
    EXPECT_FALSE(writeLevelFile(dir / "taken.zxl", level));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.zxl" / "inner"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.zxl.zxtmp"));
}

} // namespace
} // namespace zx
