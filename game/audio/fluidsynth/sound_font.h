#pragma once
// The General MIDI sound font the MIDI music is played with.

#include <filesystem>
#include <optional>

namespace zx {

// ZARNIX_SOUNDFONT when it names a file (pass its value, or null when it is not set), else the
// first of the usual system places that exists.
std::optional<std::filesystem::path> findSoundFont(const char* soundFontVariable);

} // namespace zx
