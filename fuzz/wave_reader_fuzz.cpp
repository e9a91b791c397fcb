// Any bytes given to the WAVE reader must fail cleanly or give chunks inside the input.

#include <cstdint>
#include <cstdlib>

#include "game/audio/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto sound = zx::parseWave({data, size});
    if (sound && (sound->format.size() < 16 || sound->format.size() + sound->samples.size() > size)) std::abort();
    return 0;
}
