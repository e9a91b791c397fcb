#pragma once
// Level files as bytes, built by hand as the byte layout lays them out, for the tests of the
// readers.

#include <cstdint>
#include <filesystem>

#include "common/io/file_io.h"
#include "common/level/level.h"

namespace zx::test {

inline constexpr std::uint8_t MarkerS[] = {0xA9, 0xB7, 0xC5, 0xD3};
inline constexpr std::uint8_t MarkerU[] = {0xB8, 0xC6, 0xD4, 0xE2};

// A small level with a start, a linked teleport, designs, a time limit and a mission.
Level sampleLevel();

// A file of the given kind; the markers of kinds S and U may be left out.
Bytes fileOfKind(LevelFileKind kind, const Level& level, bool sMarkers = true, bool uMarker = true);

void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

} // namespace zx::test
