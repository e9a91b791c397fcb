// Any text given to the level compiler must build or fail with errors; a level that builds must
// come back from its own text unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/zxlc/level_text_build.h"
#include "tools/zxlc/level_to_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const zx::LevelBuild built = zx::buildLevelFromText(source, false);
    if (!built.errors.empty()) return 0;
    // Keep the round trip cheap: it builds the text several ways.
    if (built.level.width * built.level.height > 64 * 64) return 0;
    const zx::LevelBuild again = zx::buildLevelFromText(zx::formatLevelText(zx::levelToText(built.level)), false);
    if (!again.errors.empty() || !(again.level == built.level)) std::abort();
    return 0;
}
