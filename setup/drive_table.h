#pragma once
// The drive letters of the installer's paths on a system without drives: each letter names a
// directory ("C:" the user's home, "Z:" the root by default, as other Windows compatibility layers
// do). Backslashes become slashes when a path is mapped; a letter without a directory is an
// invalid drive.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class DriveTable {
public:
    // letter: 'A'..'Z' in either case; other characters are ignored.
    void set(char letter, std::filesystem::path root);
    void remove(char letter);
    std::optional<std::filesystem::path> root(char letter) const;

    // "C:\Games\Zarnix\GAME.EXE" → <root of C>/Games/Zarnix/GAME.EXE. "." is dropped and ".."
    // goes up one folder but never above the drive's root, as on DOS. Nothing for a path without
    // a drive, with an unmapped drive, or with a zero byte.
    std::optional<std::filesystem::path> toNative(std::string_view dosPath) const;

    struct Location {
        std::filesystem::path root;
        std::vector<std::string> names; // the folders and the file below the root, in order
    };
    // The same mapping, with the names below the root kept apart (to be matched against what is
    // on the disk).
    std::optional<Location> locate(std::string_view dosPath) const;

    // The other way, for the installer's own path: the drive whose directory holds the path most
    // closely. Nothing for a relative path, a path with a backslash (it would not map back to
    // itself) or one under no drive.
    std::optional<std::string> toDos(const std::filesystem::path& nativePath) const;

private:
    std::array<std::optional<std::filesystem::path>, 26> roots_;
};

DriveTable defaultDriveTable(const std::filesystem::path& home);

// Applies overrides written as "C:/tmp/home;D:/mnt/cd;Z:" (a letter with nothing after its colon
// removes the drive). The roots must be absolute. False, with the table unchanged, when an entry
// is malformed.
bool overrideDrives(DriveTable& table, std::string_view overrides);

} // namespace zx
