#pragma once
// What the installer needs of the file system. Paths are the installer's own ("C:\Games\Zarnix");
// an implementation maps them to its system (see DriveTable).

#include <cstdint>
#include <optional>
#include <string>

namespace zx {

// The C runtime's disk-free answer. Wide fields: today's file systems count more than 32 bits.
struct DiskFree {
    std::uint64_t availableClusters = 0;
    std::uint64_t sectorsPerCluster = 0;
    std::uint64_t bytesPerSector = 0;
};

enum class MakeDirectoryResult {
    Created,
    ParentMissing, // a directory above it does not exist
    Failed,        // anything else, an existing directory among them
};

class InstallerFileSystem {
public:
    virtual ~InstallerFileSystem() = default;
    // Whether a file (not a directory) of that name can be found.
    virtual bool fileExists(const std::string& path) = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // Copies, replacing an existing destination; a failed copy leaves no half-written file.
    virtual bool copyFile(const std::string& source, const std::string& destination) = 0;
    virtual MakeDirectoryResult makeDirectory(const std::string& path) = 0;
    // drive: 1 for A:, 3 for C: and so on; destination: the directory the files will go to, on
    // that drive (a drive may span several file systems). Nothing when the drive cannot be asked.
    virtual std::optional<DiskFree> diskFree(int drive, const std::string& destination) = 0;
};

} // namespace zx
