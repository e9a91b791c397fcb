#pragma once
// Level files ".zxl" in their three kinds. Each program reports a bad one in its own words.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/io/file_io.h"
#include "common/level/level.h"

namespace zx {

enum class LevelReadStatus { Ok, CannotOpen, NotALevel, WrongData };

struct LevelReadOutcome {
    LevelReadStatus status = LevelReadStatus::CannotOpen;
    LevelFileKind kind = LevelFileKind::U;
    Level level; // only meaningful when status is Ok; never half-filled otherwise
};

// Sizes of the three kinds for a level of width × height fields.
std::uint64_t levelFileSize(LevelFileKind kind, std::int32_t width, std::int32_t height);

// Parses a whole level file held in memory. Sizes are checked against the bytes present before
// anything is allocated.
LevelReadOutcome parseLevel(std::span<const std::uint8_t> bytes);

// Reads a level file from disk, never reading more than the header says the level needs.
LevelReadOutcome readLevelFile(const std::filesystem::path& path);

// The editor's kind "ZXL10U".
Bytes encodeLevel(const Level& level);

LevelLoadResult loadResultOf(LevelReadStatus status);

// Writes kind "ZXL10U" through a temporary file; false on any failure.
bool writeLevelFile(const std::filesystem::path& path, const Level& level);

} // namespace zx
