/*
 * Writes the shown surface as an RGB PNG, named by the report number, into one directory, but only
 * for the reports that `wanted` selects. `afterReport` does not create the directory, so `prepare`
 * has to succeed before the first write.
 */
#include "tools/zxsim/png_output.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "common/gfx/png_writer.h"

namespace zx {

std::string pngFileName(std::int32_t report)
{
    std::array<char, 32> name{};
    // %05ld pads to at least five digits. Report 40 gives 00040.png and 123456 gives 123456.png,
    // and 32 chars hold any int32 with ".png".
    std::snprintf(name.data(), name.size(), "%05ld.png", static_cast<long>(report));
    return name.data();
}

bool PngOutput::prepare(std::string& problem) const
{
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    // The second check also refuses a path that exists as something other than a directory.
    if (ec || !std::filesystem::is_directory(directory_, ec)) {
        problem = "cannot create the directory " + directory_.string();
        return false;
    }
    return true;
}

bool PngOutput::afterReport(std::int32_t report, const ClientSurface& surface, std::string& problem) const
{
    // A skipped report counts as success, so the caller goes on.
    if (!wanted(report)) return true;
    const std::filesystem::path file = directory_ / pngFileName(report);
    if (writePng(file, toRgb(surface))) return true;
    problem = "cannot write " + file.string();
    return false;
}

} // namespace zx
