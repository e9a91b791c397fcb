// Writes the game's background tunes into a directory (the data directory's "Media").

#include <filesystem>
#include <iostream>

#include "tools/musicgen/tunes.h"

int main(int argc, char** argv)
{
    // Exactly one argument, the output directory; anything else exits with status 2.
    if (argc != 2) {
        std::cerr << "usage: zx_musicgen DIRECTORY\n";
        return 2;
    }
    std::string error;
    const auto tunes = zx::musicgen::composeTunes(error);
    if (!tunes) {
        std::cerr << "zx_musicgen: " << error << "\n";
        return 1;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code ignored;
    // Errors here are ignored; a directory that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(directory, ignored);
    for (const zx::musicgen::Tune& tune : *tunes) {
        const std::filesystem::path file = directory / tune.fileName;
        // The first failed write stops the run with status 1; files already written stay.
        if (!zx::writeFileReplacing(file, tune.midi)) {
            std::cerr << "zx_musicgen: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
