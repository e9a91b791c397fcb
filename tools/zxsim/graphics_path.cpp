#include "tools/zxsim/graphics_path.h"

#include <cstdlib>

#include "common/gfx/graphics_file.h"

namespace zx {

std::filesystem::path graphicsFileFor(const std::optional<std::string>& gfxOption)
{
    if (gfxOption) return *gfxOption;
    const char* dataDir = std::getenv("ZARNIX_DATA_DIR");
    const std::filesystem::path dir = dataDir != nullptr && *dataDir != '\0' ? dataDir : ZXSIM_DATA_DIR;
    return dir / GraphicsFileName;
}

} // namespace zx
