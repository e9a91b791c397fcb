/*
 * Tests for the setup script reader. ProfileFile::parse turns script text into sections and keys,
 * and readProductInfo, readGroupName, readNeededBytes, readEntryValue, readKeyList and
 * splitProgramItem read values from the parsed file. Together the cases pin down how overlong
 * values are cut to fixed buffer sizes, how the needed-bytes number is parsed, which keys a key
 * list holds, and how a program item splits at commas. Section and key names are looked up without
 * regard to case: the script writes "applikation" and "x", while the lookups use FilesSection and
 * "X".
 */
#include <gtest/gtest.h>

#include <limits>

#include "setup/setup_script.h"

namespace zx {
namespace {

TEST(SetupScript, ValuesAreCutToTheirBuffers)
{
    // Every value is longer than its buffer: the 300-character names come back as 253 characters,
    // Pfad as 258 and Gruppenname as 78. The 30 sevens of the size come back as 18 sevens, so they
    // are cut before parsing; parsing all 30 would give Max, as the overflow cases below show.
    const std::string script = "[applikation]\n"
                               "NAME=" +
                               std::string(300, 'a') +
                               "\n"
                               "Name2=" +
                               std::string(300, 'b') +
                               "\n"
                               "NameShort=" +
                               std::string(300, 'c') +
                               "\n"
                               "NameExe=" +
                               std::string(300, 'd') +
                               "\n"
                               "Pfad=" +
                               std::string(300, 'e') +
                               "\n"
                               "Gruppenname=" +
                               std::string(300, 'f') +
                               "\n"
                               "Benoetigter Speicherplatz=" +
                               std::string(30, '7') +
                               "\n"
                               "[Dateien]\n"
                               "x=" +
                               std::string(300, 'g') + "\n";
    const ProfileFile p = ProfileFile::parse(script);
    const ProductInfo info = readProductInfo(p);
    EXPECT_EQ(info.ProductName, std::string(253, 'a'));
    EXPECT_EQ(info.ProductName2, std::string(253, 'b'));
    EXPECT_EQ(info.ProductShortName, std::string(253, 'c'));
    EXPECT_EQ(info.ProgramFileName, std::string(253, 'd'));
    EXPECT_EQ(info.DestinationInput, std::string(258, 'e'));
    EXPECT_TRUE(info.complete());
    EXPECT_EQ(readGroupName(p), std::string(78, 'f'));
    EXPECT_EQ(readNeededBytes(p), 777777777777777777);
    EXPECT_EQ(readEntryValue(p, FilesSection, "X"), std::string(253, 'g'));
}

TEST(SetupScript, NeededBytesReadLikeTheRuntimesNumberConversion)
{
    // The cases trace the parse: leading blanks and tabs are skipped, then one sign is taken, then
    // digits up to the first non-digit. A blank after the sign, or hex text, gives 0. Overflow
    // stops at Max, or at −Max for negative numbers, never at the type's minimum.
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"4096", 4096},
        {"  \t 4096", 4096},
        {"+12", 12},
        {"-12", -12},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"999999999999999999", 999999999999999999},
        {"99999999999999999999999", Max},
        {"-99999999999999999999999", -Max},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNeededBytes(c.text), c.value) << c.text;
    // A script without the size key gives 0.
    EXPECT_EQ(readNeededBytes(ProfileFile::parse("[Applikation]\nName=x\n")), 0);
}

TEST(SetupScript, KeyListIsCutToItsBufferLikeTheProfileFunction)
{
    // "bbb" repeats "BBB" apart from case and is not listed a second time. The "; note" line is no
    // key, and EEE belongs to another section, so four names remain.
    const ProfileFile p = ProfileFile::parse("[Dateien]\nAAA=\nBBB=\nccc=\nbbb=\n; note\nDDD=x\n[Other]\nEEE=\n");
    // "AAA\0BBB\0ccc\0DDD\0" and a last zero: 17 bytes.
    const struct {
        std::size_t buffer;
        std::vector<std::string> keys;
    } cases[] = {
        {17, {"AAA", "BBB", "ccc", "DDD"}},
        {16, {"AAA", "BBB", "ccc", "DD"}}, // 14 bytes and two zeros: the last name is cut
        {15, {"AAA", "BBB", "ccc", "D"}},
        {14, {"AAA", "BBB", "ccc"}}, // the cut falls right after a name
        {13, {"AAA", "BBB", "ccc"}}, // ... or right before its zero byte
        {12, {"AAA", "BBB", "cc"}},
        {3, {"A"}},
        {2, {}},
        {0, {}},
    };
    // The cases follow one rule: a buffer of n bytes holds n − 2 bytes of names and zeros, then
    // two zeros, and an empty name at the end is dropped. With 3 bytes only "A" fits; with 2 bytes
    // or fewer, nothing does.
    for (const auto& c : cases) EXPECT_EQ(readKeyList(p, FilesSection, c.buffer), c.keys) << c.buffer;
    // Without a size the default buffer is used; the section name "dateien" is also matched
    // regardless of case.
    EXPECT_EQ(readKeyList(p, "dateien").size(), 4u);
    EXPECT_TRUE(readKeyList(p, "Programmsymbole").empty());
}

TEST(SetupScript, KeyListOfTheDefaultSizeHoldsFullNamesUpTo9999Bytes)
{
    std::string text = "[Programmsymbole]\n";
    // The keys run from K10000 to K11999, so each name takes 7 bytes with its zero, and 1428 × 7 =
    // 9996.
    for (int i = 0; i < 2000; ++i) text += "K" + std::to_string(10000 + i) + "=x\n"; // 6 characters each
    const auto keys = readKeyList(ProfileFile::parse(text), ProgramItemsSection);
    // 1428 names take 9996 bytes; the 1429th is cut to one character of the remaining one byte.
    ASSERT_EQ(keys.size(), 1429u);
    EXPECT_EQ(keys[1427], "K11427");
    EXPECT_EQ(keys.back(), "K");
}

TEST(SetupScript, ProgramItemsSplitAtCommas)
{
    // A value splits at its first comma: the name comes before it and the flag runs up to the next
    // comma, so "extra" is dropped. A part that is missing comes back empty.
    const struct {
        const char* value;
        const char* name;
        const char* flag;
    } cases[] = {
        {"Zarnix,1", "Zarnix", "1"},       {"Read me,0", "Read me", "0"},
        {"Zarnix", "Zarnix", ""}, // no comma: all name
        {"Zarnix,1,extra", "Zarnix", "1"}, {",1", "", "1"},
        {"Zarnix,", "Zarnix", ""},         {"", "", ""},
    };
    for (const auto& c : cases) {
        const ProgramItem item = splitProgramItem(c.value);
        EXPECT_EQ(item.name, c.name) << c.value;
        EXPECT_EQ(item.flag, c.flag) << c.value;
    }
}

} // namespace
} // namespace zx
