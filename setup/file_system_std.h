#pragma once
// The installer's file system on the C++ standard library, with drive letters mapped by a
// DriveTable. Names are looked up as Windows does, without regard to case: below the drive's
// root, each folder and file that exists in some spelling is taken in that spelling (the exact
// one first, else the first in name order), and only what exists in no spelling is new.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/drive_table.h"
#include "setup/installer_file_system.h"

namespace zx {

// A drive path as it stands on this system: the native path of what exists in any case.
std::optional<std::filesystem::path> resolveDosPath(const DriveTable& drives, std::string_view dosPath);

// The nearest folder at or above the path that exists: the file system the path's files will
// be kept on.
std::filesystem::path nearestExistingFolder(std::filesystem::path path);

class StdInstallerFileSystem final : public InstallerFileSystem {
public:
    explicit StdInstallerFileSystem(DriveTable drives) : drives_(std::move(drives)) {}

    bool fileExists(const std::string& path) override;
    // Scripts are small; a file is read up to 16 MiB.
    std::optional<std::string> readFile(const std::string& path) override;
    // Through a temporary file beside the destination that is renamed over it; a link standing
    // at the destination is replaced, never followed. The source's permission bits are kept.
    bool copyFile(const std::string& source, const std::string& destination) override;
    MakeDirectoryResult makeDirectory(const std::string& path) override;
    // The space available to the user on the file system that will hold the destination (its
    // nearest existing folder), as clusters of one one-byte sector.
    std::optional<DiskFree> diskFree(int drive, const std::string& destination) override;

    const DriveTable& drives() const { return drives_; }

private:
    DriveTable drives_;
};

// Copies one native file to another the way the installer does (above); false when it failed,
// with nothing left behind.
bool copyNativeFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zx
