#pragma once
// Whole-file reads with a size cap, and writes that replace a file only once the new content is
// complete, so a failed save never destroys what the user had.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace zx {

using Bytes = std::vector<std::uint8_t>;

// Size of the regular file, or nothing when it cannot be opened for reading or is not a regular
// file (a pipe, device or directory a user named by mistake must never block or be read).
std::optional<std::uint64_t> fileSize(const std::filesystem::path& path);

// Reads at most maxBytes from the start of the regular file; nothing when it cannot be opened or
// is not a regular file.
std::optional<Bytes> readFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes = UINT64_MAX);

// Tells one version of a file from another: a file written again or replaced since has another
// stamp (its place on the disk, its size or its time of change differ).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file as it stands; nothing when nothing stands under that name.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

enum class ReadStatus {
    Read,       // the whole file is in bytes
    Missing,    // nothing stands under that name
    Unreadable, // it exists but cannot be opened for reading (permissions)
    NotAFile,   // a directory, pipe or device
    TooLarge,   // longer than the cap; bytes holds nothing
};

struct WholeFile {
    ReadStatus status = ReadStatus::Missing;
    Bytes bytes;
};

// The whole file when it is no longer than maxBytes, and otherwise why not: a caller that would
// later write the file again must know whether it saw all of it.
WholeFile readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// Writes the bytes through a FileWriter (file_writer.h). Returns false, leaving the old file
// untouched, if any step fails.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Little-endian helpers for the game's file formats.
void putU32(Bytes& out, std::uint32_t value);
void putTag(Bytes& out, const char* tag, std::size_t length);

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool take(std::size_t n, std::span<const std::uint8_t>& out);
    bool u32(std::uint32_t& out);
    bool i32(std::int32_t& out);
    // True when the next n bytes equal the given ones (and consumes them either way if present).
    bool expect(const void* data, std::size_t n);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace zx
