/*
 * Tests the drive-letter file system against a real temporary directory. C: maps to a folder that
 * exists, E: maps to a folder that never exists, and every other letter is unmapped. Each test
 * sets up files natively through the fixture's write and read helpers. It then calls
 * makeDirectory, copyFile, fileExists, readFile, resolveDosPath or diskFree with DOS paths and
 * checks both the result and the native tree left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "setup/file_system_std.h"
#include "setup/installer.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Members are built in declaration order, so temp exists before the body runs; fs is an optional
// so the file system can be emplaced only after the drive table has been filled in.
struct StdFileSystemTest : ::testing::Test {
    StdFileSystemTest()
    {
        // Only C's folder is created, so E: is a mapped drive with no directory behind it, unlike
        // an unmapped letter such as Q:.
        std::filesystem::create_directories(temp / "c");
        DriveTable drives;
        drives.set('C', temp / "c");
        drives.set('E', temp / "missing");
        fs.emplace(drives);
    }

    void write(const std::filesystem::path& p, const std::string& bytes)
    {
        // The unnamed stream writes the bytes unchanged and is flushed and closed at the end of
        // the statement, before the next line reads or copies the file.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened yields an empty string, not an error, because the failed
        // stream produces no characters.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempDir temp;
    std::optional<StdInstallerFileSystem> fs;
};

// The cases run in order and share state: the first C:\A creates the folder, so the second fails,
// and C:\A\B succeeds only because A now exists. A bare drive, a name taken by a file, an unmapped
// letter and a path with no drive all fail, while a missing parent on C: or on the folderless E:
// is reported apart.
TEST_F(StdFileSystemTest, MakeDirectoryTellsAMissingParentFromOtherFailures)
{
    write(temp / "c/file", "x");
    const struct {
        const char* path;
        MakeDirectoryResult result;
    } cases[] = {
        {"C:\\A", MakeDirectoryResult::Created},       {"C:\\A", MakeDirectoryResult::Failed}, // exists now
        {"C:", MakeDirectoryResult::Failed},           {"C:\\X\\Y", MakeDirectoryResult::ParentMissing},
        {"C:\\A\\B", MakeDirectoryResult::Created},    {"C:\\file", MakeDirectoryResult::Failed},
        {"E:\\A", MakeDirectoryResult::ParentMissing}, {"Q:\\A", MakeDirectoryResult::Failed},
        {"\\A", MakeDirectoryResult::Failed},
    };
    for (const auto& c : cases) EXPECT_EQ(fs->makeDirectory(c.path), c.result) << c.path;
    EXPECT_TRUE(std::filesystem::is_directory(temp / "c/A/B"));
}

// A failed copy must leave the earlier destination's contents in place. The final listing shows
// that neither the successful copy nor the failed ones left any extra file in the folder.
TEST_F(StdFileSystemTest, CopyReplacesTheDestinationAndLeavesNothingHalfWritten)
{
    write(temp / "c/source.dat", "new contents");
    write(temp / "c/target.dat", "old");
    EXPECT_TRUE(fs->copyFile("C:\\source.dat", "C:\\target.dat"));
    EXPECT_EQ(read(temp / "c/target.dat"), "new contents");

    EXPECT_FALSE(fs->copyFile("C:\\absent.dat", "C:\\target.dat"));
    EXPECT_EQ(read(temp / "c/target.dat"), "new contents");
    std::filesystem::create_directory(temp / "c/dir");
    // The destination is an existing directory, so the copy is refused rather than writing into
    // it.
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "C:\\dir")); // a directory is in the way
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "C:\\nodir\\x.dat"));
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "Q:\\x.dat"));

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp / "c")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir", "source.dat", "target.dat"}));
}

// Lookup ignores case, a directory does not count as a file, and readFile gives nullopt rather
// than an empty string for an absent file.
TEST_F(StdFileSystemTest, FilesAreFoundAndReadThroughTheirDrive)
{
    write(temp / "c/SETUP.INI", "[Applikation]\n");
    std::filesystem::create_directory(temp / "c/folder");
    EXPECT_TRUE(fs->fileExists("C:\\SETUP.INI"));
    EXPECT_TRUE(fs->fileExists("C:\\setup.ini"));
    EXPECT_FALSE(fs->fileExists("C:\\folder"));
    EXPECT_FALSE(fs->fileExists("Q:\\SETUP.INI"));
    EXPECT_EQ(fs->readFile("C:\\SETUP.INI"), "[Applikation]\n");
    EXPECT_EQ(fs->readFile("C:\\absent"), std::nullopt);
}

// Each DOS component is matched to an existing native name without regard to case. Where several
// spellings exist (media, MEDIA, Media), the exact spelling wins, and otherwise the first by name
// does. A component with no match keeps its DOS spelling, and ".." never climbs above the drive's
// folder.
TEST_F(StdFileSystemTest, NamesAreLookedUpWithoutCaseAndOnlyWhatIsMissingIsNew)
{
    std::filesystem::create_directories(temp / "c/Games/Zarnix");
    write(temp / "c/Games/Zarnix/README.TXT", "r");
    std::filesystem::create_directories(temp / "c/media/cd");
    std::filesystem::create_directories(temp / "c/MEDIA");
    std::filesystem::create_directories(temp / "c/Media");
    const struct {
        const char* dos;
        const char* native;
    } cases[] = {
        {"c:\\games\\zarnix\\readme.txt", "Games/Zarnix/README.TXT"},
        {"C:\\GAMES\\New Folder\\Sub", "Games/New Folder/Sub"},
        {"C:\\Media\\cd", "Media/cd"},              // the exact spelling first
        {"C:\\mEDIA\\cd", "MEDIA/cd"},              // else the first by name
        {"C:\\games\\..\\..\\GAMES\\x", "Games/x"}, // ".." stays at the root
    };
    for (const auto& c : cases) EXPECT_EQ(resolveDosPath(fs->drives(), c.dos), temp / "c" / c.native) << c.dos;

    // c:\games\x is made inside Games, not beside it.
    EXPECT_EQ(fs->makeDirectory("c:\\games\\x"), MakeDirectoryResult::Created);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "c/Games/x"));
    // The existing Games spelling is reused, so no lowercase sibling appears.
    EXPECT_FALSE(std::filesystem::exists(temp / "c/games"));
    // X resolves to the x just made, so the directory already exists.
    EXPECT_EQ(fs->makeDirectory("C:\\GAMES\\X"), MakeDirectoryResult::Failed); // there already
}

// The destination and two dot-prefixed names are links to a file outside the drive. After the
// copy, the destination is a plain file holding the new bytes, and the linked file keeps its own
// contents.
TEST_F(StdFileSystemTest, ALinkAtTheDestinationIsReplacedNeverFollowed)
{
    write(temp / "c/source.dat", "installed");
    write(temp / "victim", "the user's own");
    std::filesystem::create_symlink(temp / "victim", temp / "c/target.dat");
    // Links planted under the names earlier versions used for their temporaries.
    std::filesystem::create_symlink(temp / "victim", temp / "c/.target.dat.setup-part");
    std::filesystem::create_symlink(temp / "victim", temp / "c/.target.dat.lz-part");
    ASSERT_TRUE(fs->copyFile("C:\\source.dat", "C:\\target.dat"));
    EXPECT_FALSE(std::filesystem::is_symlink(temp / "c/target.dat"));
    EXPECT_EQ(read(temp / "c/target.dat"), "installed");
    EXPECT_EQ(read(temp / "victim"), "the user's own");
}

// The source is 0755; the copy must keep at least the owner's execute bit.
TEST_F(StdFileSystemTest, CopiedProgramsKeepTheirExecuteBits)
{
    write(temp / "c/prog", "#!/bin/sh\n");
    std::filesystem::permissions(temp / "c/prog", std::filesystem::perms(0755));
    ASSERT_TRUE(fs->copyFile("C:\\prog", "C:\\copy"));
    EXPECT_EQ(std::filesystem::status(temp / "c/copy").permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::owner_exec);
}

// Drive 3 is C:, and the destination folder does not exist yet. Sector and cluster sizes multiply
// to 1, so availableClusters counts bytes and can be bounded by the capacity. Counting A as 1, 5
// is the folderless E:, 17 is the unmapped Q:, and 0, -5 and 27 lie outside A to Z; all of them
// give nullopt.
TEST_F(StdFileSystemTest, FreeSpaceIsAskedOfTheDrivesDirectory)
{
    const auto c = fs->diskFree(3, "C:\\Games\\Zarnix\\");
    ASSERT_TRUE(c);
    std::error_code ec;
    const auto space = std::filesystem::space(temp / "c", ec);
    ASSERT_FALSE(ec);
    // Other programs write meanwhile; both answers describe the same file system.
    EXPECT_EQ(c->bytesPerSector * c->sectorsPerCluster, 1u);
    EXPECT_LE(c->availableClusters, space.capacity);
    for (const int drive : {0, -5, 5, 17, 27}) EXPECT_EQ(fs->diskFree(drive, "C:\\"), std::nullopt) << drive;
}

// A folder of drive C: on a file system of its own (a small tmpfs mounted in a mount namespace
// of this test's process): the space is that file system's, not the drive root's.
TEST_F(StdFileSystemTest, FreeSpaceIsThatOfTheFileSystemHoldingTheDestination)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root (unshare and mount)";
    // A private recursive remount of "/" in a fresh mount namespace keeps the tmpfs mount from
    // showing outside this process.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
    std::filesystem::create_directories(temp / "c/small");
    ASSERT_EQ(::mount("tmpfs", (temp / "c/small").c_str(), "tmpfs", 0, "size=256k"), 0) << std::strerror(errno);

    const auto small = fs->diskFree(3, "C:\\small\\Games\\Zarnix\\"); // below it, not made yet
    const auto root = fs->diskFree(3, "C:\\");
    ::umount((temp / "c/small").c_str());
    ASSERT_TRUE(small && root);
    // The destination below the 256 KiB tmpfs reports at most that size, while the drive root
    // reports the larger file system it sits on.
    EXPECT_LE(freeBytes(*small), 256u * 1024u);
    EXPECT_GT(freeBytes(*root), 256u * 1024u);
}

} // namespace
} // namespace zx
