#pragma once
// A recovery copy as it lies on the disk: what the editor needs to put the level back as it was
// (its file and the state of "&Save"), followed by the level in the editor's own file kind.
//
//   "ZXRC"  u32 version  u32 written-at (low)  u32 written-at (high)  u32 flags (bit 0: Save enabled)
//   u32 length + path (UTF-8)   u32 length + file title (UTF-8)   the level as a "ZXL10U" file

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/io/file_io.h"
#include "common/level/level.h"

namespace zx {

inline constexpr std::uint32_t RecoveryCopyVersion = 1;

struct RecoveryCopy {
    std::string path;      // the level's file; empty for an untitled level
    std::string fileTitle; // as the window title shows it
    bool saveEnabled = true;
    std::int64_t writtenAt = 0; // seconds since 1970
    Level level;
};

Bytes encodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing when the bytes are not a whole copy of this version.
std::optional<RecoveryCopy> parseRecoveryCopy(std::span<const std::uint8_t> bytes);

} // namespace zx
