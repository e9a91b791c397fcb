/*
 * Tests ProfileFile, an INI-style reader and writer, through parsing, lookup, writing and reading
 * its text back. Section and key names match with ASCII case folded, and the first of duplicate
 * keys wins. Key lists can be cut to a byte limit, and getInt and getString read values the way
 * the profile functions do. Writes replace one value in place, append new keys to their section
 * and new sections at the end, and keep every other line. loadProfile and saveProfile move whole
 * files, and a failed save leaves what is on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/profile/profile.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// CRLF endings, spaces around a key and its value, a quoted value, a duplicate key in other case
// and a line without '=' all sit in the second section.
const char* const Sample = "; settings of several programs\r\n"
                           "[Other Game]\r\n"
                           "Volume=7\r\n"
                           "\r\n"
                           "[Zarnix English]\r\n"
                           "  GameSpeed =  54  \r\n"
                           "MidiFile=\"C:\\Music\\tune.mid\"\r\n"
                           "Unknown=keep me\r\n"
                           "gamespeed=99\r\n"
                           "junk line without equals\r\n";

TEST(Profile, LooksUpSectionsAndKeysWithoutRegardToCase)
{
    const ProfileFile p = ProfileFile::parse(Sample);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"Zarnix English", "GameSpeed", "54"},
        {"ZARNIX english", "gAMESPEED", "54"}, // the first of duplicate keys wins
        {"Zarnix English", "MidiFile", "C:\\Music\\tune.mid"},
        {"Other Game", "volume", "7"},
        {"Zarnix English", "Volume", std::nullopt},
        {"Missing", "GameSpeed", std::nullopt},
    };
    // Surrounding spaces and quotes are stripped from values; a missing key or section gives
    // nullopt.
    for (const auto& c : cases) EXPECT_EQ(p.value(c.section, c.key), c.value) << c.section << "/" << c.key;
    // Keys come back in file order with the spelling of their first appearance; the later
    // gamespeed and the line without '=' add none.
    EXPECT_EQ(p.keys("zarnix english"), (std::vector<std::string>{"GameSpeed", "MidiFile", "Unknown"}));
    EXPECT_TRUE(p.keys("Missing").empty());
}

TEST(Profile, KeyListsKeepTheFirstOfEachNameAndStopAtTheirLimit)
{
    // Only ASCII letters fold: "\xC4" and "\xE4" (Windows-1252 for "Ä" and "ä") are two names.
    const ProfileFile p = ProfileFile::parse("[S]\nAAA=\nBBB=1\n; BBB=2\naaa=\nCC=\n\xC4=\n\xE4=\nbbb=\nDD=\n");
    // The commented "; BBB=2" is no key, and aaa and bbb repeat earlier names, so six names
    // remain.
    const std::vector<std::string> all{"AAA", "BBB", "CC", "\xC4", "\xE4", "DD"};
    EXPECT_EQ(p.keys("s"), all);
    const struct {
        std::size_t limit;
        std::size_t count; // of the names above, each counted with its zero byte
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {11, 3}, {12, 4}, {17, 6}, {100, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(p.keys("S", c.limit), std::vector<std::string>(all.begin(), all.begin() + c.count)) << c.limit;
}

TEST(Profile, IntegersAndStringsReadLikeTheProfileFunctions)
{
    const ProfileFile p =
        ProfileFile::parse("[S]\nA=42\nB=-1\nC=12abc\nD=abc\nE=\nF=+7\nG=4294967297\nLong=abcdefghij\n");
    const struct {
        const char* key;
        std::int32_t expected;
    } ints[] = {{"A", 42}, {"B", -1}, {"C", 12}, {"D", 0}, {"E", 0}, {"F", 7}, {"G", 1}, {"Absent", 25}};
    for (const auto& c : ints) EXPECT_EQ(p.getInt("S", c.key, 25), c.expected) << c.key;
    EXPECT_EQ(p.getString("S", "Absent", "fallback", 1024), "fallback");
}

TEST(Profile, StringsAreCutToTheBufferBetweenCharacters)
{
    const std::string fortyEight(48, 'x');
    const ProfileFile p =
        ProfileFile::parse("[S]\nLong=abcdefghij\nAccent=Ren\xC3\xA9\nJapanese=\xE6\x97\xA5\xE6\x9C\xAC\n"
                           "AtLimit=" +
                           fortyEight + "\xC3\xA9\nForeign=Ren\xE9\xE9\n");
    const struct {
        const char* key;
        std::size_t buffer;
        std::string expected;
    } cases[] = {
        {"Long", 5, "abcd"}, // the buffer less its terminator
        {"Long", 0, ""},
        {"Accent", 50, "Ren\xC3\xA9"},
        {"Accent", 5, "Ren"},            // é would end at byte 5
        {"Japanese", 5, "\xE6\x97\xA5"}, // 日 fits, 本 does not
        {"AtLimit", 50, fortyEight},     // a 49-byte limit landing inside é
        {"Foreign", 5, "Ren\xE9"},       // not UTF-8: cut by bytes, shown as Windows-1252
    };
    // The buffer counts its terminator, so at most buffer minus one bytes are kept; a UTF-8
    // character crossing that line is dropped whole, while text that is not UTF-8 is cut by bytes.
    for (const auto& c : cases) EXPECT_EQ(p.getString("S", c.key, "", c.buffer), c.expected) << c.key;
}

TEST(Profile, AValueEndsAtItsFirstLineBreakOrNul)
{
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"C:\\tune.mid", "C:\\tune.mid"},
        {"/music/tune\n[Zarnix English]\nHS01Score=0", "/music/tune"},
        {"a\rb", "a"},
        {std::string("a\0b", 3), "a"},
        {"\n", ""},
        {"/music/\xC3\xA9t\xC3\xA9.mid", "/music/\xC3\xA9t\xC3\xA9.mid"},
    };
    for (const auto& c : cases) {
        ProfileFile p = ProfileFile::parse("[Zarnix English]\nHS01Score=10000\n");
        // The value is written only up to its first line break, carriage return or NUL, so it
        // cannot start a new key or section line.
        p.writeString("Zarnix English", "MidiFile", c.value);
        // Parsing text() again checks what would reach the file, not just the in-memory state.
        const ProfileFile back = ProfileFile::parse(p.text());
        EXPECT_EQ(back.value("Zarnix English", "MidiFile"), c.written);
        EXPECT_EQ(back.value("Zarnix English", "HS01Score"), "10000") << "no key or section was injected";
        EXPECT_EQ(back.keys("Zarnix English").size(), 2u);
    }
}

TEST(Profile, WritingKeepsEveryOtherLine)
{
    ProfileFile p = ProfileFile::parse(Sample);
    // Matched by folded case, the first GameSpeed line is rewritten in place and loses its
    // padding; the later gamespeed line stays.
    p.writeString("zarnix english", "GameSpeed", "48");
    // A new key goes after the section's last line, even its junk line.
    p.writeString("Zarnix English", "Music", "0");
    p.writeString("Other Game", "Volume", "3");
    p.writeString("New Section", "Key", "value");
    // Every line now ends in a plain LF, and the comment and blank line survive.
    EXPECT_EQ(p.text(), "; settings of several programs\n"
                        "[Other Game]\n"
                        "Volume=3\n"
                        "\n"
                        "[Zarnix English]\n"
                        "GameSpeed=48\n"
                        "MidiFile=\"C:\\Music\\tune.mid\"\n"
                        "Unknown=keep me\n"
                        "gamespeed=99\n"
                        "junk line without equals\n"
                        "Music=0\n"
                        "[New Section]\n"
                        "Key=value\n");
    const ProfileFile again = ProfileFile::parse(p.text());
    EXPECT_EQ(again.getInt("Zarnix English", "Music", -1), 0);
    EXPECT_EQ(again.value("new section", "key"), "value");
}

TEST(Profile, FilesAreReplacedWholeOrNotAtAll)
{
    test::TempDir dir;
    // A missing file loads as an empty profile rather than failing.
    EXPECT_TRUE(loadProfile(dir / "absent.ini").keys("S").empty());

    ProfileFile p = loadProfile(dir / "settings.ini");
    p.writeString("Zarnix English", "GameSpeed", "48");
    ASSERT_TRUE(saveProfile(dir / "settings.ini", p));
    EXPECT_EQ(loadProfile(dir / "settings.ini").getInt("Zarnix English", "GameSpeed", 0), 48);

    // A directory with contents at the target path makes the save fail; it must still exist
    // afterwards, so the save did not remove it first.
    std::filesystem::create_directories(dir / "blocked.ini" / "inside");
    EXPECT_FALSE(saveProfile(dir / "blocked.ini", p));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked.ini" / "inside"));
}

} // namespace
} // namespace zx
