#pragma once
// How loud the effects and the music play, apart from each other; kept in a section of its own
// in the settings file. The sound effects' on/off stays where it was: 0 % is quiet, not off.

#include <cstdint>

namespace zx {

inline constexpr const char* AudioSection = "Zarnix Audio";

struct AudioOptions {
    std::int32_t EffectsVolume = 100; // percent
    std::int32_t MusicVolume = 100;

    bool operator==(const AudioOptions&) const = default;
};

} // namespace zx
