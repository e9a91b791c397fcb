#include <gtest/gtest.h>

#include <fstream>

#include "common/level/level_file.h"
#include "tests/support/level_builder.h"
#include "common/ui/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

const std::uint8_t MarkerS[] = {0xA9, 0xB7, 0xC5, 0xD3};
const std::uint8_t MarkerU[] = {0xB8, 0xC6, 0xD4, 0xE2};

Level sampleLevel()
{
    Level level = test::levelFromRows({"####", "#..#", "#..#"});
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 2, 2, ItemTeleport, 2, 5);
    setTeleportDestX(test::actorAt(level, 2, 2), 1);
    setTeleportDestY(test::actorAt(level, 2, 2), 2);
    level.wallDesign = 288;
    level.floorDesign = 352;
    level.timeLimitMs = 90000;
    level.mission = makeMission(MissionCollectDiamonds, 3, 4);
    return level;
}

// Builds a file of the given kind by hand, as the byte layout lays it out.
Bytes fileOfKind(LevelFileKind kind, const Level& level, bool sMarkers = true, bool uMarker = true)
{
    Bytes out;
    const char* magic = kind == LevelFileKind::S ? "ZXL10S" : kind == LevelFileKind::U ? "ZXL10U" : "ZXL10F";
    putTag(out, magic, 6);
    putU32(out, static_cast<std::uint32_t>(level.width));
    putU32(out, static_cast<std::uint32_t>(level.height));
    putTag(out, "DATA", 4);
    auto markerS = [&] {
        if (kind == LevelFileKind::S && sMarkers) out.insert(out.end(), std::begin(MarkerS), std::end(MarkerS));
    };
    markerS();
    for (Cell c : level.fields) putU32(out, c);
    markerS();
    for (Cell c : level.actors) putU32(out, c);
    markerS();
    if (kind == LevelFileKind::U && uMarker) out.insert(out.end(), std::begin(MarkerU), std::end(MarkerU));
    putU32(out, static_cast<std::uint32_t>(level.wallDesign));
    putU32(out, static_cast<std::uint32_t>(level.floorDesign));
    putU32(out, static_cast<std::uint32_t>(level.timeLimitMs));
    putU32(out, level.mission);
    putTag(out, "XEND", 4);
    return out;
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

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
    EXPECT_EQ(encodeLevel(parseLevel(f).level).size(), f.size() + 4);
    EXPECT_EQ(encodeLevel(parseLevel(fileOfKind(LevelFileKind::S, level)).level), u);
}

TEST(LevelFile, RefusesBrokenFiles)
{
    const Level level = sampleLevel();
    const Bytes good = fileOfKind(LevelFileKind::U, level);
    auto withMagic = [&](const char* magic) {
        Bytes b = good;
        std::copy(magic, magic + 6, b.begin());
        return b;
    };
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    auto withSize = [&](std::uint32_t w, std::uint32_t h) {
        Bytes b(good.begin(), good.begin() + 6);
        putU32(b, w);
        putU32(b, h);
        b.insert(b.end(), good.begin() + 14, good.end());
        return b;
    };
    Bytes badEnd = good;
    badEnd.at(badEnd.size() - 2) = 'd';
    Bytes badData = good;
    badData[14] = 'd';
    Bytes sWithUMarker = fileOfKind(LevelFileKind::S, level, false);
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
        {"kind U with kind S's marker", [&] {
             Bytes b = good;
             std::copy(std::begin(MarkerS), std::end(MarkerS), b.end() - 24);
             return b;
         }(), LevelReadStatus::WrongData},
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
    test::TempDir dir;
    RecordingMessages messages;
    Level current = test::floorLevel(2, 2);
};

TEST_F(LevelFileOnDisk, GameReaderMessagesAndResults)
{
    const Level level = sampleLevel();
    writeBytes(dir / "good.zxl", fileOfKind(LevelFileKind::S, level));
    writeBytes(dir / "nolevel.zxl", {'h', 'e', 'l', 'l', 'o', '!', '!'});
    Bytes cutShort = fileOfKind(LevelFileKind::U, level);
    cutShort.resize(cutShort.size() - 2);
    writeBytes(dir / "short.zxl", cutShort);
    Level noStart = level;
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
            EXPECT_EQ(read.kind, LevelFileKind::S);
        } else {
            EXPECT_EQ(target, current) << "a failed read replaces nothing";
        }
    }
}

TEST_F(LevelFileOnDisk, EditorReaderMessagesAndIcons)
{
    const Level level = sampleLevel();
    Level noStart = level;
    test::actorAt(noStart, 1, 1) = 0;
    writeBytes(dir / "nostart.zxl", fileOfKind(LevelFileKind::F, noStart));
    writeBytes(dir / "nolevel.zxl", {'Z', 'X', 'L', '1', '0', 'Q'});
    Bytes cutShort = fileOfKind(LevelFileKind::U, level);
    cutShort.resize(30);
    writeBytes(dir / "short.zxl", cutShort);

    LevelFileKind kind = LevelFileKind::U;
    Level target = current;
    // The editor reads what the game would refuse: it only needs the structure.
    ASSERT_TRUE(readLevelForEditor(dir / "nostart.zxl", messages, target, kind));
    EXPECT_EQ(target, noStart);
    EXPECT_EQ(kind, LevelFileKind::F);

    const struct {
        const char* file;
        const char* text;
        const char* caption;
        MessageIcon icon;
    } cases[] = {
        {"missing.zxl", "Error on opening a file!", "Error", MessageIcon::Stop},
        {"nolevel.zxl", "This is no level file for Zarnix!", "Level Editor for Zarnix", MessageIcon::Information},
        {"short.zxl", "This file contains incorrect data!", "Level Editor for Zarnix", MessageIcon::Information},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        Level untouched = current;
        EXPECT_FALSE(readLevelForEditor(dir / c.file, messages, untouched, kind)) << c.file;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].caption, c.caption);
        EXPECT_EQ(messages.shown[0].icon, c.icon);
        EXPECT_EQ(untouched, current);
    }
}

TEST_F(LevelFileOnDisk, WriterReplacesCompletelyOrReportsFailure)
{
    const Level big = test::floorLevel(30, 30);
    const Level level = sampleLevel();
    ASSERT_TRUE(writeLevelForEditor(dir / "level.zxl", big, messages));
    ASSERT_TRUE(writeLevelForEditor(dir / "level.zxl", level, messages));
    EXPECT_EQ(std::filesystem::file_size(dir / "level.zxl"), encodeLevel(level).size());
    EXPECT_EQ(readLevelFile(dir / "level.zxl").level, level);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_FALSE(writeLevelForEditor(dir / "no-such-dir" / "level.zxl", level, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot create file!");
    EXPECT_EQ(messages.shown[0].caption, "Error");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);

    // A directory in the way: the rename fails and nothing is claimed.
    std::filesystem::create_directory(dir / "taken.zxl");
    std::filesystem::create_directory(dir / "taken.zxl" / "inner");
    EXPECT_FALSE(writeLevelForEditor(dir / "taken.zxl", level, messages));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.zxl" / "inner"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.zxl.zxtmp"));
}

TEST_F(LevelFileOnDisk, HugeSizeClaimFailsWithoutReadingOrAllocating)
{
    Bytes b;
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

} // namespace
} // namespace zx
