#pragma once
// Where the programs' data is: the program's own folder when it holds the graphics file (an
// installed game, started from anywhere), or ../share/zarnix beside its bin/ folder; else the
// current directory when it holds the graphics file; else the build's data directory found
// upwards from the program; else $ZARNIX_DATA_DIR.

#include <filesystem>
#include <optional>

namespace zx {

struct DataDirectoryPlaces {
    std::filesystem::path currentDirectory;
    std::filesystem::path executableDirectory;        // the folder of /proc/self/exe
    std::optional<std::filesystem::path> environment; // $ZARNIX_DATA_DIR
};

std::optional<std::filesystem::path> findDataDirectory(const DataDirectoryPlaces& places);

} // namespace zx
