/*
 * Finds the sound font to play MIDI with: the passed variable's value when it names a regular
 * file, otherwise the first existing entry of a fixed list of paths, otherwise nothing.
 */
#include "game/audio/fluidsynth/sound_font.h"

#include <array>
#include <system_error>

namespace zx {

namespace {

constexpr std::array<const char*, 6> SoundFontPlaces{
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/soundfonts/default.sf2",    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/local/share/soundfonts/default.sf2",
};

bool isFile(const std::filesystem::path& path)
{
    // The error_code overload makes a missing or unreadable path count as "not a file" instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::filesystem::path> findSoundFont(const char* soundFontVariable)
{
    // A null or empty value falls through to the fixed list.
    if (soundFontVariable != nullptr && *soundFontVariable != '\0' && isFile(soundFontVariable))
        return std::filesystem::path(soundFontVariable);
    for (const char* place : SoundFontPlaces)
        if (isFile(place)) return std::filesystem::path(place);
    return std::nullopt;
}

} // namespace zx
