// Any bytes given to the demonstration reader must either fail cleanly or give an input whose
// length stays within the buffer and the bytes present, with nothing but zeros beyond it; a
// demonstration that reads must read back the same from its own encoding.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "game/sim/demo_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto input = std::make_unique<zx::DemoInput>();
    const zx::DemoParse parsed = zx::parseDemonstration({data, size}, *input);
    if (input->length < 0 || input->length > zx::DemoInputSize) std::abort();
    for (std::size_t i = static_cast<std::size_t>(input->length); i < input->bytes.size(); ++i)
        if (input->bytes[i] != 0) std::abort();
    if (!parsed.ok) {
        if (input->length != 0) std::abort();
        return 0;
    }
    if (static_cast<std::size_t>(input->length) + zx::DemoHeaderLength > size) std::abort();

    const zx::Bytes again =
        zx::encodeDemonstration(parsed.seed, {input->bytes.data(), static_cast<std::size_t>(input->length)});
    auto reread = std::make_unique<zx::DemoInput>();
    const zx::DemoParse second = zx::parseDemonstration(again, *reread);
    if (!second.ok || second.seed != parsed.seed || reread->length != input->length || reread->bytes != input->bytes)
        std::abort();
    return 0;
}
