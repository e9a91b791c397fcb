/*
 * Tests how CD track files are found in a folder. parseCdTrackName turns a file name into a track
 * number and a rank by extension. findCdTracks collects regular files numbered from 1 up to the
 * first missing number, taking the lower rank when a number has several files. virtualCdFolder
 * picks the folder from a variable, or else from the data directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/audio/cd_track_folder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

TEST(ParseCdTrackName, ReadsNumberAndKind)
{
    struct Case {
        const char* name;
        std::optional<std::int32_t> number;
        std::int32_t rank;
    };
    // Numbers run from 1 to 99 with at most three digits, and prefix and extension match in any
    // case; rank is 0 for wav, 1 for flac and 2 for ogg, while any other extension, trailing
    // suffix or missing part gives no track.
    const Case cases[]{
        {"Track01.wav", 1, 0},  {"track7.FLAC", 7, 1},      {"TRACK12.ogg", 12, 2},   {"Track099.wav", 99, 0},
        {"Track00.wav", {}, 0}, {"Track100.wav", {}, 0},    {"Track0001.wav", {}, 0}, {"Track.wav", {}, 0},
        {"Track01.mp3", {}, 0}, {"Track01.wav.bak", {}, 0}, {"Tr01.wav", {}, 0},      {"Track01", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = parseCdTrackName(c.name);
        ASSERT_EQ(got.has_value(), c.number.has_value());
        if (got) {
            EXPECT_EQ(got->number, *c.number);
            EXPECT_EQ(got->rank, c.rank);
        }
    }
}

// Writes one byte so the path exists as a regular file; the search ignores its content.
void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

TEST(FindCdTracks, NumbersFromOneUpToTheFirstGapPreferringWav)
{
    test::TempDir dir;
    touch(dir / "Track01.ogg");
    touch(dir / "Track01.wav");
    touch(dir / "track02.FLAC");
    touch(dir / "Track02.ogg");
    std::filesystem::create_directory(dir / "Track03.wav"); // a folder is no track
    touch(dir / "Track04.wav");
    touch(dir / "notes.txt");
    // Track 1 takes wav over ogg and track 2 takes flac over ogg; track 3 is a directory, so the
    // list stops there and track 4 is never reached.
    const auto tracks = findCdTracks(dir.path());
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].filename(), "Track01.wav");
    EXPECT_EQ(tracks[1].filename(), "track02.FLAC");
}

TEST(FindCdTracks, NoDiscWithoutTrackOneOrWithoutTheFolder)
{
    test::TempDir dir;
    touch(dir / "Track02.wav");
    // Both a folder without track 1 and a folder that does not exist give an empty list, not an
    // error.
    EXPECT_TRUE(findCdTracks(dir.path()).empty());
    EXPECT_TRUE(findCdTracks(dir / "missing").empty());
}

TEST(VirtualCdFolder, TheVariableWinsOverTheDataDirectory)
{
    EXPECT_EQ(virtualCdFolder("/music/rips", "/data"), std::filesystem::path("/music/rips"));
    // An empty or null variable falls back to the cd subfolder of the data directory.
    EXPECT_EQ(virtualCdFolder("", "/data"), std::filesystem::path("/data/cd"));
    EXPECT_EQ(virtualCdFolder(nullptr, "/data"), std::filesystem::path("/data/cd"));
}

} // namespace
} // namespace zx
