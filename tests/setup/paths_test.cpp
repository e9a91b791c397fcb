/*
 * Pins down the DOS path rules the setup code relies on: how a path splits into drive, directory
 * and name, which file names may be written inside a directory, and how a drive table maps drive
 * letters to native directories and back. The drive cases start from defaultDriveTable for a home
 * directory, which the expectations show puts C: at that home and Z: at the file system root.
 */
#include <gtest/gtest.h>

#include "setup/dos_path.h"
#include "setup/drive_table.h"

namespace zx {
namespace {

// The directory keeps its trailing separator, a forward slash counts as a separator, and any
// character before a colon is taken as the drive, so "1:\odd" splits like "C:\odd".
TEST(DosPath, SplitsLikeTheRuntime)
{
    const struct {
        const char* path;
        const char* drive;
        const char* directory;
        const char* name;
    } cases[] = {
        {"C:\\Games\\Zarnix\\", "C:", "\\Games\\Zarnix\\", ""},
        {"D:\\setup", "D:", "\\", "setup"},
        {"Z:\\media\\cd\\setup", "Z:", "\\media\\cd\\", "setup"},
        {"C:GAME.EXE", "C:", "", "GAME.EXE"},
        {"\\Games\\", "", "\\Games\\", ""},
        {"Games\\", "", "Games\\", ""},
        {"C:/Games/x.txt", "C:", "/Games/", "x.txt"},
        {"1:\\odd", "1:", "\\", "odd"},
        {"C", "", "", "C"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const DosPathParts p = splitPath(c.path);
        EXPECT_EQ(p.drive, c.drive) << c.path;
        EXPECT_EQ(p.directory, c.directory) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
    }
}

TEST(DosPath, PlainFileNamesStayInTheirDirectory)
{
    // Names made only of dots are refused just when they are exactly "." or "..", so "..." and
    // "a..b" pass.
    for (const char* name : {"GAME.EXE", "Level01.zxl", "...", "a..b", ".hidden", "Read me.txt"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "..\\x", "a/b", "sub\\x", "C:x", "x:"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
    // The explicit length of 3 lets the NUL byte reach the check instead of ending a C string at
    // "a".
    EXPECT_FALSE(isPlainFileName(std::string_view("a\0b", 3)));
}

TEST(DosPath, RelativeFileNamesMayNameSubfoldersButNeverLeave)
{
    for (const char* name : {"GAME.EXE", "Media\\Canyon.mi_", "a\\b\\c.txt"})
        EXPECT_TRUE(isRelativeFileName(name)) << name;
    // A relative name may hold backslashes, but no part may be empty, "." or "..", and it may not
    // contain "/" or a drive.
    for (const char* name : {"", "\\x", "x\\", "..\\x", "Media\\..\\..\\x", "a\\.\\b", "a/b", "C:x", "a\\\\b"})
        EXPECT_FALSE(isRelativeFileName(name)) << name;
}

TEST(DriveTable, MapsDrivePathsToDirectories)
{
    const DriveTable drives = defaultDriveTable("/home/pelko");
    const struct {
        const char* dos;
        std::optional<std::filesystem::path> native;
    } cases[] = {
        {"C:\\Games\\Zarnix", "/home/pelko/Games/Zarnix"},
        {"c:\\Games\\Zarnix\\GAME.EXE", "/home/pelko/Games/Zarnix/GAME.EXE"},
        {"C:", "/home/pelko"},
        {"C:\\", "/home/pelko"},
        {"C:Games", "/home/pelko/Games"},
        {"Z:\\usr\\bin\\xdg-open", "/usr/bin/xdg-open"},
        {"Q:\\Games", std::nullopt},
        {"\\Games", std::nullopt},
        {"Games", std::nullopt},
        {"1:\\Games", std::nullopt},
        // ".." stops at the drive's root, as on DOS; "." and doubled separators name nothing.
        {"C:\\..\\escaped", "/home/pelko/escaped"},
        {"C:\\Games\\..\\..\\..\\x", "/home/pelko/x"},
        {"C:..", "/home/pelko"},
        {"C:\\Games\\.\\Zarnix\\..\\Other", "/home/pelko/Games/Other"},
        {"C:\\Games\\\\Zarnix\\", "/home/pelko/Games/Zarnix"},
        {"Z:\\..\\etc", "/etc"},
    };
    // Tracing "C:\Games\..\..\..\x": the first ".." returns to the root of C:, the next two stay
    // there, giving /home/pelko/x.
    for (const auto& c : cases) EXPECT_EQ(drives.toNative(c.dos), c.native) << c.dos;
    EXPECT_EQ(drives.toNative(std::string_view("C:\\a\0b", 6)), std::nullopt);
}

// The drive is the one whose root is a whole-component prefix: "/home/pelkoX" is not under
// "/home/pelko", so it falls to Z:.
TEST(DriveTable, NamesANativePathByTheClosestDrive)
{
    const DriveTable drives = defaultDriveTable("/home/pelko");
    const struct {
        std::filesystem::path native;
        std::optional<std::string> dos;
    } cases[] = {
        {"/media/cd/setup", "Z:\\media\\cd\\setup"},
        {"/home/pelko/Downloads/setup", "C:\\Downloads\\setup"},
        {"/home/pelko", "C:\\"},
        {"/home/pelkoX/setup", "Z:\\home\\pelkoX\\setup"},
        {"/", "Z:\\"},
        {"/media/./cd/../cd/setup", "Z:\\media\\cd\\setup"},
        {"relative/setup", std::nullopt},
        {"/odd\\name/setup", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(drives.toDos(c.native), c.dos) << c.native;

    // With no Z: drive, a path outside C:'s root has no DOS name.
    DriveTable onlyC;
    onlyC.set('C', "/home/pelko");
    EXPECT_EQ(onlyC.toDos("/media/cd/setup"), std::nullopt);
}

TEST(DriveTable, OverridesReplaceAddAndRemoveDrives)
{
    DriveTable drives = defaultDriveTable("/home/pelko");
    // Items are separated by semicolons; a letter, colon and absolute path sets a drive, a letter
    // and colon alone removes it, and lowercase letters are accepted.
    EXPECT_TRUE(overrideDrives(drives, "C:/tmp/home;d:/mnt/cd;Z:"));
    EXPECT_EQ(drives.root('C'), std::filesystem::path("/tmp/home"));
    EXPECT_EQ(drives.root('D'), std::filesystem::path("/mnt/cd"));
    EXPECT_EQ(drives.root('Z'), std::nullopt);

    // One bad item fails the whole string and leaves the table as it was, even after a valid first
    // item as in "C:/ok;x".
    for (const char* bad : {"C=/tmp", "C:relative", "1:/tmp", "C:/ok;x"}) {
        DriveTable unchanged = defaultDriveTable("/home/pelko");
        EXPECT_FALSE(overrideDrives(unchanged, bad)) << bad;
        EXPECT_EQ(unchanged.root('C'), std::filesystem::path("/home/pelko")) << bad;
        EXPECT_EQ(unchanged.root('Z'), std::filesystem::path("/")) << bad;
    }
}

} // namespace
} // namespace zx
