#pragma once
// The installer's background window without the window: "Setup.gfx" read into a picture and the
// palette, and the client area tiled with that picture from its top-left corner.

#include <cstdint>
#include <filesystem>

#include "common/gfx/client_surface.h"
#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"

namespace zx {

struct SetupBackground {
    IndexedImage picture; // empty when the file is missing or cannot be used
    Palette palette{};    // the file's colours (none without it), the system's in 0..9 and 246..255
};

// A missing or unusable file is no error: the window then shows its background colour.
SetupBackground loadSetupBackground(const std::filesystem::path& path, const SystemPalettePort& system);

// Fills the surface with copies of the picture, side by side from 0, 0, until it is covered;
// without a picture, with `background` (a palette index).
void paintSetupBackground(ClientSurface& surface, const SetupBackground& background, std::uint8_t backgroundColour);

} // namespace zx
