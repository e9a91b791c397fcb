#pragma once
// The game palette: the graphics file's own colours, with the twenty static colours of a
// 256-colour display in entries 0..9 and 246..255 (the system keeps those for itself, so a sheet
// pixel of such an index shows the system's colour, not the file's).

#include <array>
#include <cstdint>

namespace zx {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;

    constexpr Rgb rgb() const { return {red, green, blue}; }
    friend constexpr bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using Palette = std::array<PaletteEntry, 256>;

// Keeps a file colour in its own palette slot instead of letting the display merge it with an
// equal colour already realised.
inline constexpr std::uint8_t PC_NOCOLLAPSE = 4;

inline constexpr int StaticColoursLow = 10;  // entries 0..9
inline constexpr int StaticColoursHigh = 10; // entries 246..255
using StaticColours = std::array<PaletteEntry, StaticColoursLow + StaticColoursHigh>;

constexpr bool isStaticColourIndex(int index) { return index < 10 || index >= 246; }

// The static colours of a standard 256-colour display: the first ten, then the last ten.
inline constexpr StaticColours StandardStaticColours{{
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
}};

// The screen's system palette, as far as the game palette needs it.
class SystemPalettePort {
public:
    virtual ~SystemPalettePort() = default;
    // The first ten and the last ten entries of the system palette, flags included.
    virtual StaticColours staticColours() const = 0;
};

// For headless runs and tests: a standard 256-colour display.
class StandardSystemPalette final : public SystemPalettePort {
public:
    StaticColours staticColours() const override { return StandardStaticColours; }
};

// Entries 0..9 and 246..255 from the system, all others from the file colours (whatever they hold
// when the file was missing).
Palette BuildGamePalette(const Palette& fileColours, const SystemPalettePort& system);

// The palette entry closest to a colour by squared RGB distance, the lowest index on a tie.
// nearestPaletteIndex searches all 256 entries (a palette-relative colour); nearestStaticIndex
// only the twenty static ones (a plain colour on a 256-colour display).
std::uint8_t nearestPaletteIndex(const Palette& palette, Rgb colour);
std::uint8_t nearestStaticIndex(const Palette& palette, Rgb colour);

} // namespace zx
