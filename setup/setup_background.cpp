/*
 * Loads the background picture and palette from a graphics file and paints a surface with them,
 * tiling the picture or, without one, filling with a palette index.
 */
#include "setup/setup_background.h"

#include "common/gfx/graphics_file.h"

namespace zx {

SetupBackground loadSetupBackground(const std::filesystem::path& path, const SystemPalettePort& system)
{
    GraphicsFileRead read = readGraphicsFile(path, AnyPicture);
    SetupBackground background;
    // A file we could not trust is treated like a missing one: no picture, no file colours.
    if (read.status == GraphicsReadStatus::Loaded) background.picture = std::move(read.file.sheet);
    background.palette = BuildGamePalette(read.file.fileColours, system);
    return background;
}

void paintSetupBackground(ClientSurface& surface, const SetupBackground& background, std::uint8_t backgroundColour)
{
    const IndexedImage& picture = background.picture;
    surface.palette = background.palette;
    if (picture.empty()) {
        FillRect(surface, 0, 0, surface.width(), surface.height(), backgroundColour);
        return;
    }
    // Steps by the picture's size from 0, 0: a 640-wide surface with a 300-wide picture gets tiles
    // at x 0, 300 and 600, the last reaching past the edge; the empty check above keeps a zero
    // step from looping forever.
    for (std::int32_t y = 0; y < surface.height(); y += picture.height())
        for (std::int32_t x = 0; x < surface.width(); x += picture.width())
            BitBlt(surface, x, y, picture.width(), picture.height(), picture, 0, 0);
}

} // namespace zx
