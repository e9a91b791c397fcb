#pragma once
// The game's own random generator. Demonstrations store only a seed and the input, so the
// sequence must be exactly this one.

#include <cstdint>

namespace zx {

struct RandomState {
    std::uint64_t state = 0;
};

inline constexpr std::uint64_t RandomMultiplier = 0x000015A400004E35ull;

constexpr void seedRandom(RandomState& r, std::uint32_t seed) { r.state = seed; }

constexpr std::int32_t nextRandom(RandomState& r)
{
    r.state = r.state * RandomMultiplier + 1u;
    return static_cast<std::int32_t>((r.state >> 32) & 0x7FFFFFFFu);
}

} // namespace zx
