#pragma once
// How the window shows the game: the whole factor each picture pixel is enlarged by, and whether
// the game starts in full screen. Kept in a section of its own in the settings file.

#include <cstdint>

namespace zx {

inline constexpr const char* DisplaySection = "Zarnix Display";
inline constexpr std::int32_t AutomaticScale = 0;
inline constexpr std::int32_t MaxDisplayScale = 4;

struct DisplayOptions {
    std::int32_t Scale = AutomaticScale; // 1..MaxDisplayScale, or AutomaticScale
    std::int32_t FullScreen = 0;         // 1: full screen from the start

    bool operator==(const DisplayOptions&) const = default;
};

} // namespace zx
