/*
 * Builds the game palette from the file colours and the system's static colours. It also finds the
 * palette entry nearest to a colour, either among all entries or only among the static ones.
 */
#include "common/gfx/palette.h"

namespace zx {

Palette BuildGamePalette(const Palette& fileColours, const SystemPalettePort& system)
{
    Palette palette = fileColours;
    const StaticColours statics = system.staticColours();
    for (int i = 0; i < StaticColoursLow; ++i)
        palette[static_cast<std::size_t>(i)] = statics[static_cast<std::size_t>(i)];
    for (int i = 0; i < StaticColoursHigh; ++i)
        palette[static_cast<std::size_t>(246 + i)] = statics[static_cast<std::size_t>(StaticColoursLow + i)];
    return palette;
}

namespace {

int squaredDistance(const PaletteEntry& entry, Rgb colour)
{
    const int dr = int{entry.red} - int{colour.red};
    const int dg = int{entry.green} - int{colour.green};
    const int db = int{entry.blue} - int{colour.blue};
    // For example, entry (128, 0, 0) against (255, 0, 0) gives 127² = 16129; the largest value, 3
    // × 255² = 195075, fits in an int.
    return dr * dr + dg * dg + db * db;
}

template <typename Accept>
std::uint8_t nearestIndex(const Palette& palette, Rgb colour, Accept accept)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < 256; ++i) {
        if (!accept(i)) continue;
        const int d = squaredDistance(palette[static_cast<std::size_t>(i)], colour);
        // The first accepted index seeds the best; only a strictly smaller distance replaces it.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

std::uint8_t nearestPaletteIndex(const Palette& palette, Rgb colour)
{
    return nearestIndex(palette, colour, [](int) { return true; });
}

std::uint8_t nearestStaticIndex(const Palette& palette, Rgb colour)
{
    return nearestIndex(palette, colour, isStaticColourIndex);
}

} // namespace zx
