// "Setup.gfx": the installer tiles its whole screen with this picture, so it repeats without a
// seam in both directions: diagonal bands, a scatter of gems and the game's name, faintly.

#include <cmath>

#include "tools/gfxgen/art.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"
#include "tools/gfxgen/title.h"

namespace zx::gfxgen {

SheetArt drawSetupPicture(const FontFace& font)
{
    constexpr int W = 256, H = 256, Band = 64; // both sides a multiple of the band period
    Canvas c(W, H);
    c.paintAll([](double x, double y) {
        const double u = std::fmod(x + y, static_cast<double>(Band));
        double light = u < Band / 2.0 ? 0.0 : -0.1;
        if (std::fmod(u, Band / 2.0) < 1.0) light += 0.18;
        light += (fractalNoise(x, y, 32, W / 32, 3, 1201) - 0.5) * 0.08;
        return shade(hex(0x1A2450), light);
    });
    // Gems laid into the pattern, well inside the picture so none is cut at a seam.
    struct GemAt {
        double x, y;
        int colour;
    };
    for (const GemAt g : {GemAt{40, 40, 0}, GemAt{170, 30, 1}, GemAt{110, 95, 2}, GemAt{225, 100, 3}, GemAt{40, 230, 4},
                          GemAt{170, 235, 5}}) {
        const auto gem = [g](double x, double y) {
            const V2 p = V2{x, y} - V2{g.x, g.y};
            return std::abs(p.x) * 0.9 + std::abs(p.y) * (p.y < 0 ? 1.4 : 0.75) - 7.0;
        };
        c.fill(gem, [&](double x, double y) {
            const V2 p = V2{x, y} - V2{g.x, g.y};
            const double facet = (p.y < -1.5 ? 0.3 : 0.0) + (p.x < 0 ? 0.12 : -0.18);
            return shade(saturate(KeyColours[static_cast<std::size_t>(g.colour)], 0.7), facet - 0.25);
        });
    }
    // The name, sunk faintly into the background.
    Canvas word = titleWord(font, 200, 64, 48);
    for (int y = 0; y < word.height(); ++y)
        for (int x = 0; x < word.width(); ++x) {
            Paint& p = word.at(x, y);
            if (p.a > 0) p = {mix(hex(0x1A2450), p.c, 0.35), 1.0};
        }
    c.draw(word, 28, 136);
    SheetArt art(W, H);
    art.put({0, 0, W, H}, c, Placement::Opaque, "setup background");
    return art;
}

} // namespace zx::gfxgen
