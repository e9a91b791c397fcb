#pragma once

#include <cstdint>
#include <string_view>

namespace zx {

// The decimal digits of text taken in order as one number (other characters skipped, none gives
// 0), raised to minimum, then lowered to maximum. Long digit runs saturate instead of wrapping.
std::int32_t ParseDigits(std::string_view text, std::int32_t minimum, std::int32_t maximum);

} // namespace zx
