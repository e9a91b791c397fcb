#include "common/level/parse_digits.h"

namespace zx {

std::int32_t ParseDigits(std::string_view text, std::int32_t minimum, std::int32_t maximum)
{
    // Anything past this is above every 32-bit maximum, so the clamped result is the same.
    constexpr std::int64_t saturation = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') continue;
        value = value * 10 + (ch - '0');
        if (value > saturation) value = saturation;
    }
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    return static_cast<std::int32_t>(value);
}

} // namespace zx
