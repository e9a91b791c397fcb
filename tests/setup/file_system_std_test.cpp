#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "setup/file_system_std.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

struct StdFileSystemTest : ::testing::Test {
    StdFileSystemTest()
    {
        std::filesystem::create_directories(temp / "c");
        DriveTable drives;
        drives.set('C', temp / "c");
        drives.set('E', temp / "missing");
        fs.emplace(drives);
    }

    void write(const std::filesystem::path& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempDir temp;
    std::optional<StdInstallerFileSystem> fs;
};

TEST_F(StdFileSystemTest, MakeDirectoryTellsAMissingParentFromOtherFailures)
{
    write(temp / "c/file", "x");
    const struct {
        const char* path;
        MakeDirectoryResult result;
    } cases[] = {
        {"C:\\A", MakeDirectoryResult::Created},
        {"C:\\A", MakeDirectoryResult::Failed}, // exists now
        {"C:", MakeDirectoryResult::Failed},
        {"C:\\X\\Y", MakeDirectoryResult::ParentMissing},
        {"C:\\A\\B", MakeDirectoryResult::Created},
        {"C:\\file", MakeDirectoryResult::Failed},
        {"E:\\A", MakeDirectoryResult::ParentMissing},
        {"Q:\\A", MakeDirectoryResult::Failed},
        {"\\A", MakeDirectoryResult::Failed},
    };
    for (const auto& c : cases) EXPECT_EQ(fs->makeDirectory(c.path), c.result) << c.path;
    EXPECT_TRUE(std::filesystem::is_directory(temp / "c/A/B"));
}

TEST_F(StdFileSystemTest, CopyReplacesTheDestinationAndLeavesNothingHalfWritten)
{
    write(temp / "c/source.dat", "new contents");
    write(temp / "c/target.dat", "old");
    EXPECT_TRUE(fs->copyFile("C:\\source.dat", "C:\\target.dat"));
    EXPECT_EQ(read(temp / "c/target.dat"), "new contents");

    EXPECT_FALSE(fs->copyFile("C:\\absent.dat", "C:\\target.dat"));
    EXPECT_EQ(read(temp / "c/target.dat"), "new contents");
    std::filesystem::create_directory(temp / "c/dir");
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "C:\\dir")); // a directory is in the way
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "C:\\nodir\\x.dat"));
    EXPECT_FALSE(fs->copyFile("C:\\source.dat", "Q:\\x.dat"));

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp / "c")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir", "source.dat", "target.dat"}));
}

TEST_F(StdFileSystemTest, FilesAreFoundAndReadThroughTheirDrive)
{
    write(temp / "c/SETUP.INI", "[Applikation]\n");
    std::filesystem::create_directory(temp / "c/folder");
    EXPECT_TRUE(fs->fileExists("C:\\SETUP.INI"));
    EXPECT_FALSE(fs->fileExists("C:\\setup.ini")); // names keep their case on this system
    EXPECT_FALSE(fs->fileExists("C:\\folder"));
    EXPECT_FALSE(fs->fileExists("Q:\\SETUP.INI"));
    EXPECT_EQ(fs->readFile("C:\\SETUP.INI"), "[Applikation]\n");
    EXPECT_EQ(fs->readFile("C:\\absent"), std::nullopt);
}

TEST_F(StdFileSystemTest, FreeSpaceIsAskedOfTheDrivesDirectory)
{
    const auto c = fs->diskFree(3);
    ASSERT_TRUE(c);
    std::error_code ec;
    const auto space = std::filesystem::space(temp / "c", ec);
    ASSERT_FALSE(ec);
    // Other programs write meanwhile; both answers describe the same file system.
    EXPECT_EQ(c->bytesPerSector * c->sectorsPerCluster, 1u);
    EXPECT_LE(c->availableClusters, space.capacity);
    for (const int drive : {0, -5, 5, 17, 27}) EXPECT_EQ(fs->diskFree(drive), std::nullopt) << drive;
}

} // namespace
} // namespace zx
