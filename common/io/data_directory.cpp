/*
 * Tries the candidate places in a fixed order and returns the first whose folder contains
 * Zarnix.gfx. That graphics file alone marks a folder as the data directory.
 */
#include "common/io/data_directory.h"

namespace zx {

namespace {

bool holdsData(const std::filesystem::path& dir)
{
    std::error_code ec;
    // An empty path is refused first, because "" / "Zarnix.gfx" would test the bare name in the
    // current directory.
    return !dir.empty() && std::filesystem::is_regular_file(dir / "Zarnix.gfx", ec);
}

} // namespace

std::optional<std::filesystem::path> findDataDirectory(const DataDirectoryPlaces& places)
{
    if (holdsData(places.executableDirectory)) return places.executableDirectory;
    if (!places.executableDirectory.empty() && places.executableDirectory.filename() == "bin") {
        // For example, /usr/bin gives /usr/share/zarnix.
        const std::filesystem::path shared = places.executableDirectory.parent_path() / "share" / "zarnix";
        if (holdsData(shared)) return shared;
    }
    if (holdsData(places.currentDirectory)) return places.currentDirectory;
    // The program sits somewhere below the build directory, whose data/ the build fills.
    for (std::filesystem::path dir = places.executableDirectory; !dir.empty(); dir = dir.parent_path()) {
        if (holdsData(dir / "data")) return dir / "data";
        // At the root, parent_path returns the path itself, so this ends the walk there.
        if (dir == dir.parent_path()) break;
    }
    if (places.environment && holdsData(*places.environment)) return *places.environment;
    return std::nullopt;
}

} // namespace zx
