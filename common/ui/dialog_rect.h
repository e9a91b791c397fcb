#pragma once
// Where a control sits in its dialog, in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down. Dialog models carry these so every
// program lays out its dialogs the same way from the same numbers.

#include <cstdint>

namespace zx {

struct DialogRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

// The pixel size of one dialog unit's basis: the average character width and the font height.
struct DialogBaseUnits {
    std::int32_t x = 6;
    std::int32_t y = 13;
};

// Rounds like the system's multiply-then-divide: halves away from zero.
constexpr std::int32_t mulDivRound(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<std::int32_t>(rounded);
}

constexpr std::int32_t dialogUnitsToPixelsX(std::int32_t units, DialogBaseUnits base)
{
    return mulDivRound(units, base.x, 4);
}
constexpr std::int32_t dialogUnitsToPixelsY(std::int32_t units, DialogBaseUnits base)
{
    return mulDivRound(units, base.y, 8);
}

constexpr DialogRect dialogRectToPixels(DialogRect r, DialogBaseUnits base)
{
    return {dialogUnitsToPixelsX(r.x, base), dialogUnitsToPixelsY(r.y, base), dialogUnitsToPixelsX(r.width, base),
            dialogUnitsToPixelsY(r.height, base)};
}

// The average character width as the system measures it: the width of the 52 Latin letters,
// halved twice over 26 with rounding up.
constexpr std::int32_t averageCharWidthOfAlphabet(std::int32_t alphabetWidth) { return (alphabetWidth / 26 + 1) / 2; }

} // namespace zx
