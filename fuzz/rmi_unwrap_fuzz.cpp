// Any bytes given as a MIDI file: the unwrapped MIDI bytes lie inside the input, are the input
// itself when it is no RIFF file, and are the body of a "data" chunk whose size says so.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "common/io/file_io.h"
#include "game/audio/rmi_file.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

std::uint32_t le32(const std::uint8_t* p)
{
    std::uint32_t value = 0;
    zx::ByteReader({p, 4}).u32(value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto midi = zx::unwrapRmi(bytes);
    (void)zx::looksLikeStandardMidi(bytes);
    const bool riff = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    if (!midi) {
        check(riff);
        return 0;
    }
    (void)zx::looksLikeStandardMidi(*midi);
    if (!riff) {
        check(midi->data() == data && midi->size() == size);
        return 0;
    }
    const std::uint8_t* begin = midi->data();
    check(begin >= data + 20 && midi->size() <= static_cast<std::size_t>(data + size - begin));
    check(std::memcmp(data + 8, "RMID", 4) == 0);
    check(std::memcmp(begin - 8, "data", 4) == 0 && le32(begin - 4) == midi->size());
    return 0;
}
