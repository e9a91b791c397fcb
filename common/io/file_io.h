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

// Size of the file, or nothing when it cannot be opened for reading.
std::optional<std::uint64_t> fileSize(const std::filesystem::path& path);

// Reads at most maxBytes from the start of the file; nothing when it cannot be opened.
std::optional<Bytes> readFileBytes(const std::filesystem::path& path,
                                   std::uint64_t maxBytes = UINT64_MAX);

// Writes the bytes to a temporary file beside the target and renames it over the target.
// Returns false, leaving the old file untouched, if any step fails.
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
