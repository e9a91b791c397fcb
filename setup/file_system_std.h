#pragma once
// The installer's file system on the C++ standard library, with drive letters mapped by a
// DriveTable.

#include "setup/drive_table.h"
#include "setup/installer_file_system.h"

namespace zx {

class StdInstallerFileSystem final : public InstallerFileSystem {
public:
    explicit StdInstallerFileSystem(DriveTable drives) : drives_(std::move(drives)) {}

    bool fileExists(const std::string& path) override;
    // Scripts are small; a file is read up to 16 MiB.
    std::optional<std::string> readFile(const std::string& path) override;
    // Copies to a temporary file beside the destination and renames it over the destination.
    bool copyFile(const std::string& source, const std::string& destination) override;
    MakeDirectoryResult makeDirectory(const std::string& path) override;
    // The space available to the user on the file system of the drive's directory, as clusters
    // of one one-byte sector.
    std::optional<DiskFree> diskFree(int drive) override;

    const DriveTable& drives() const { return drives_; }

private:
    DriveTable drives_;
};

} // namespace zx
