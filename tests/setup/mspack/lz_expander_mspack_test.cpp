// Real SZDD files made by mscompress, expanded through libmspack: byte-exact contents, the names
// the headers give, and damaged files that must leave nothing behind.

#include "setup/mspack/lz_expander_mspack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "setup/installer.h"
#include "tests/setup/installer_fakes.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::filesIn;
using test::readNative;
using test::writeNative;

TEST(ExpandedNameFromHeader, FollowsTheRuleOfTheLzFunctions)
{
    struct Case {
        const char* compressed;
        char missing;
        const char* expanded;
    };
    const Case cases[] = {
        {"D:\\Zarnix.gf_", 'x', "D:\\Zarnix.gfx"},
        {"D:\\ZARNIX.GF_", 'x', "D:\\ZARNIX.GFX"}, // the header's letter takes the name's case
        {"D:\\zarnix.gf_", 'X', "D:\\zarnix.gfx"},
        {"D:\\Level01.zx_", 'l', "D:\\Level01.zxl"},
        {"D:\\SOUND.WA_", '1', "D:\\SOUND.WA1"},   // not a letter: as it is
        {"D:\\Hello.txt_", '\0', "D:\\Hello.txt"}, // no character kept: the "_" goes
        {"D:\\README", 'x', "D:\\README"},         // no dot: no change
        {"D:\\READ_", 'x', "D:\\READ_"},
        {"D:\\DIR.X\\FILE_", 'x', "D:\\DIR.X\\FILE_"}, // the dot must be in the name itself
        {"D:\\NAME.", 'x', "D:\\NAME"},                // a bare dot is dropped
        {"D:\\NAME.TXT", 'x', "D:\\NAME.TXT"},         // nothing to replace
        {"D:\\EVIL.TX_", '\\', "D:\\EVIL.TX\\"},       // left for the installer to refuse
    };
    for (const Case& c : cases) EXPECT_EQ(expandedNameFromHeader(c.compressed, c.missing), c.expanded) << c.compressed;
}

class MspackExpanderTest : public ::testing::Test {
protected:
    MspackExpanderTest() : expander(drives()) { std::filesystem::create_directories(dir.path() / "out"); }

    DriveTable drives() const
    {
        DriveTable d;
        d.set('D', dir.path());
        return d;
    }

    // Compresses `name` holding `bytes` with mscompress, which appends "_" and keeps no character.
    std::string compress(const std::string& name, const std::string& bytes)
    {
        EXPECT_TRUE(writeNative(dir / name, bytes));
        const auto run = test::runTool("mscompress", "'" + (dir / name).string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::filesystem::remove(dir / name);
        return name + "_";
    }

    // The DOS way: the last character of the name becomes "_" and is kept in the header.
    std::string compressKeepingLastCharacter(const std::string& name, const std::string& bytes)
    {
        const std::string appended = compress(name, bytes);
        std::string data = *readNative(dir / appended);
        data[9] = name.back();
        std::filesystem::remove(dir / appended);
        std::string dosName = name;
        dosName.back() = '_';
        EXPECT_TRUE(writeNative(dir / dosName, data));
        return dosName;
    }

    test::TempDir dir;
    MspackLzExpander expander;
};

std::string everyByte(std::size_t size)
{
    std::string s;
    for (std::size_t i = 0; i < size; ++i) s += static_cast<char>((i * 7 + i / 256) & 0xFF);
    return s;
}

std::string repetitive(std::size_t size)
{
    std::string s;
    while (s.size() < size) s += "Pelko walks from field to field; ";
    s.resize(size);
    return s;
}

TEST_F(MspackExpanderTest, ExpandsFilesFromMscompressByteExactUnderTheirNames)
{
    struct Case {
        std::string name;
        std::string data;
    };
    const std::vector<Case> cases = {
        {"Zarnix.gfx", everyByte(70000)},
        {"Level01.zxl", repetitive(5000)},
        {"Zxs_Coll.wav", std::string(4096, '\0')},
        {"Short.txt", "seventeen bytes!\n"}, // mscompress mis-codes anything shorter
    };
    for (const Case& c : cases) {
        for (const bool dosNaming : {true, false}) {
            SCOPED_TRACE(c.name + (dosNaming ? " (DOS name)" : " (appended _)"));
            const std::string compressed =
                dosNaming ? compressKeepingLastCharacter(c.name, c.data) : compress(c.name, c.data);
            ASSERT_EQ(readNative(dir / compressed)->substr(0, 4), "SZDD");
            EXPECT_EQ(expander.expandedName("D:\\" + compressed), "D:\\" + c.name);

            const std::string destination = "D:\\out\\" + c.name;
            ASSERT_EQ(expander.expand("D:\\" + compressed, destination), LzExpandResult::Expanded);
            EXPECT_EQ(readNative(dir / "out" / c.name), c.data);
            std::filesystem::remove(dir / compressed);
        }
    }
    EXPECT_EQ(filesIn(dir / "out").size(), cases.size()); // and no temporary files
}

TEST_F(MspackExpanderTest, ReplacesAnExistingDestination)
{
    const std::string compressed = compressKeepingLastCharacter("Level02.zxl", repetitive(300));
    writeNative(dir / "out" / "Level02.zxl", "older and longer contents than the new file has");
    ASSERT_EQ(expander.expand("D:\\" + compressed, "D:\\out\\Level02.zxl"), LzExpandResult::Expanded);
    EXPECT_EQ(readNative(dir / "out" / "Level02.zxl"), repetitive(300));
}

TEST_F(MspackExpanderTest, DamagedFilesFailAsUnopenableAndLeaveNoDestination)
{
    const std::string good = *readNative(dir / compressKeepingLastCharacter("Sample.dat", repetitive(3000)));
    ASSERT_GT(good.size(), 100u);
    auto withLength = [&](std::uint32_t length) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[10 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated data", good.substr(0, good.size() - 40)},
        {"cut after the header", good.substr(0, 14)},
        {"cut inside the header", good.substr(0, 11)},
        {"header promises more", withLength(3001)},
        {"header promises less", withLength(2999)},
        {"header promises 4 GiB", withLength(0xFFFFFFFFu)},
        {"junk after the data", good + std::string(64, '\x55')},
        // mscompress codes a byte for an empty file that its header does not promise.
        {"mscompress's empty file", *readNative(dir / compress("Empty.dat", ""))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeNative(dir / "Sample.da_", c.bytes);
        writeNative(dir / "out" / "Kept.dat", "the user's file");
        EXPECT_EQ(expander.expand("D:\\Sample.da_", "D:\\out\\Sample.dat"), LzExpandResult::CannotOpenSource);
        EXPECT_EQ(expander.expand("D:\\Sample.da_", "D:\\out\\Kept.dat"), LzExpandResult::CannotOpenSource);
        EXPECT_EQ(filesIn(dir / "out"), std::vector<std::string>{"Kept.dat"});
        EXPECT_EQ(readNative(dir / "out" / "Kept.dat"), "the user's file");
    }
}

TEST_F(MspackExpanderTest, PlainMissingAndUnwritableFiles)
{
    // Not compressed: the LZ functions copy such a file as it is, under its own name.
    writeNative(dir / "README.TXT", "SZ but not compressed");
    EXPECT_EQ(expander.expandedName("D:\\README.TXT"), "D:\\README.TXT");
    ASSERT_EQ(expander.expand("D:\\README.TXT", "D:\\out\\README.TXT"), LzExpandResult::Expanded);
    EXPECT_EQ(readNative(dir / "out" / "README.TXT"), "SZ but not compressed");

    // A missing file keeps its name, so the user hears that it cannot be opened.
    EXPECT_EQ(expander.expandedName("D:\\GONE.GF_"), "D:\\GONE.GF_");
    EXPECT_EQ(expander.expand("D:\\GONE.GF_", "D:\\out\\GONE.GFX"), LzExpandResult::CannotOpenSource);
    EXPECT_EQ(expander.expand("E:\\ANY.GF_", "D:\\out\\ANY.GFX"), LzExpandResult::CannotOpenSource);

    const std::string compressed = compressKeepingLastCharacter("Tune.mid", "MThd tune");
    EXPECT_EQ(expander.expand("D:\\" + compressed, "D:\\nowhere\\Tune.mid"), LzExpandResult::CannotCreateDestination);
    EXPECT_EQ(expander.expand("D:\\" + compressed, "Q:\\Tune.mid"), LzExpandResult::CannotCreateDestination);
    std::filesystem::create_directories(dir / "out" / "Tune.mid");
    EXPECT_EQ(expander.expand("D:\\" + compressed, "D:\\out\\Tune.mid"), LzExpandResult::CannotCreateDestination);
    // README.TXT from above and the folder in the way, and no temporary file.
    EXPECT_EQ(filesIn(dir / "out"), (std::vector<std::string>{"README.TXT", "Tune.mid"}));
}

// Links planted at the destination, and under the fixed names older versions wrote through, must
// not carry the expanded data anywhere else: the link is replaced, its target stays as it was.
TEST_F(MspackExpanderTest, ALinkAtTheDestinationIsReplacedNeverFollowed)
{
    const std::string compressed = compressKeepingLastCharacter("Zarnix.gfx", everyByte(3000));
    writeNative(dir / "victim", "the user's own");
    for (const char* planted : {"Zarnix.gfx", ".Zarnix.gfx.lz-part", ".Zarnix.gfx.setup-part"})
        std::filesystem::create_symlink(dir / "victim", dir / "out" / planted);
    ASSERT_EQ(expander.expand("D:\\" + compressed, "D:\\out\\Zarnix.gfx"), LzExpandResult::Expanded);
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "out" / "Zarnix.gfx"));
    EXPECT_EQ(readNative(dir / "out" / "Zarnix.gfx"), everyByte(3000));
    EXPECT_EQ(readNative(dir / "victim"), "the user's own");
}

// A header whose kept character is a separator would name a file outside the chosen directory:
// the installer refuses it before anything is written.
TEST_F(MspackExpanderTest, AHeaderCharacterThatEscapesTheDirectoryStopsTheInstaller)
{
    DriveTable drives;
    drives.set('C', dir / "home");
    drives.set('D', dir / "cd");
    std::filesystem::create_directories(dir / "home");
    std::filesystem::create_directories(dir / "cd");
    writeNative(dir / "cd" / "SETUP.INI", "[Applikation]\nName=Zarnix\nName2=Zarnix\nNameShort=Zarnix\nNameExe=zarnix\n"
                                          "Pfad=C:\\Games\\Zarnix\nBenoetigter Speicherplatz=1000\nGruppenname=Zarnix\n"
                                          "[Dateien]\nEVIL.TX_=CMP\n");
    for (const char character : {'/', '\\', ':'}) {
        SCOPED_TRACE(std::string(1, character));
        compress("EVIL.TXT", "escaped");
        std::string data = *readNative(dir / "EVIL.TXT_");
        data[9] = character;
        writeNative(dir / "cd" / "EVIL.TX_", data);
        std::filesystem::remove(dir / "EVIL.TXT_");

        test::EventLog log;
        StdInstallerFileSystem files(drives);
        MspackLzExpander realExpander(drives);
        NullProgramManager progman;
        test::ScriptedUi ui(log);
        test::LoggedMessages messages(log);
        EXPECT_EQ(runInstaller({"D:\\setup"}, {files, realExpander, progman, ui, messages}), SetupRanExitCode);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown.front().text, "Can't get name for uncompressed version of source file!");
        EXPECT_TRUE(std::filesystem::is_empty(dir / "home" / "Games" / "Zarnix"));
        EXPECT_FALSE(std::filesystem::exists(dir / "home" / "Games" / "EVIL.TX"));
    }
}

} // namespace
} // namespace zx
