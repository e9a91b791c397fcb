#pragma once
// The recipes of the eighteen sound effects, in the game's sound-number order.

#include <cstdint>

#include "tools/soundgen/synth.h"

namespace zx::soundgen {

// The synthesised samples of sound n (0..17); empty for any other number.
Signal renderSoundEffect(std::int32_t n);

} // namespace zx::soundgen
