#include "tools/zxsim/graphics_path.h"

#include <cstdlib>

#include "common/gfx/graphics_file.h"
#include "common/io/data_directory.h"

namespace zx {

std::filesystem::path graphicsFileFor(const std::optional<std::string>& gfxOption)
{
    if (gfxOption) return *gfxOption;
    const char* dataDir = std::getenv("ZARNIX_DATA_DIR");
    if (dataDir != nullptr && *dataDir != '\0') return std::filesystem::path(dataDir) / GraphicsFileName;
    // Found from where zxsim itself lies, not from the current directory: the installed data
    // beside bin/, or the data of the build it was built in.
    DataDirectoryPlaces places;
    std::error_code ec;
    places.executableDirectory = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    return findDataDirectory(places).value_or(std::filesystem::path()) / GraphicsFileName;
}

} // namespace zx
