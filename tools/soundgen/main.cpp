// Writes the game's eighteen sound effects into a directory, under their fixed file names.

#include <filesystem>
#include <iostream>

#include "game/audio/sound_effects.h"
#include "tools/soundgen/sound_recipes.h"
#include "tools/soundgen/wave_writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zx_soundgen DIRECTORY\n";
        // A usage error exits with 2, and a failed write exits with 1.
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    // The error_code form does not throw, so a directory that cannot be made shows up as a failed
    // write below.
    std::filesystem::create_directories(directory, error);
    for (std::int32_t n = 0; n < zx::SoundEffectCount; ++n) {
        // The same index picks both the file name and the recipe, so the two tables must stay in
        // one order.
        const std::filesystem::path file = directory / zx::SoundFileNames[static_cast<std::size_t>(n)];
        if (!zx::writeFileReplacing(file, zx::soundgen::encodeWave(zx::soundgen::renderSoundEffect(n)))) {
            std::cerr << "zx_soundgen: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
