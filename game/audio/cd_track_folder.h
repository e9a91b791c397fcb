#pragma once
// The virtual CD: a folder of ripped tracks played when no real drive answers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zx {

// The folder named by the environment variable ZARNIX_CD_DIR (pass its value, or null when it
// is not set), else "cd" in the data directory.
std::filesystem::path virtualCdFolder(const char* cdDirVariable, const std::filesystem::path& dataDirectory);

struct CdTrackName {
    std::int32_t number = 0; // 1..99
    std::int32_t rank = 0;   // the preferred kind when one number has several files: wav, flac, ogg
};

// "Track01.wav", "track7.FLAC", "TRACK12.ogg": the word, one to three digits, the kind.
std::optional<CdTrackName> parseCdTrackName(std::string_view fileName);

// The disc in the folder: track 1, 2, ... up to the first number without a file. Empty when the
// folder does not exist or holds no track 1.
std::vector<std::filesystem::path> findCdTracks(const std::filesystem::path& folder);

} // namespace zx
