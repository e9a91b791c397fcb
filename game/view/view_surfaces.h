#pragma once
// Where the game window's pictures are composed and shown: every routine composes in the back
// buffer from the sheet and copies the result to its place in the client area.

#include "common/gfx/blit.h"
#include "common/gfx/client_surface.h"
#include "common/gfx/indexed_image.h"
#include "game/view/window_layout.h"

namespace zx {

struct ViewSurfaces {
    const Sheet& sheet;
    IndexedImage& backBuffer;
    ClientSurface& surface;
    const WindowLayout& layout;

    // What every drawing routine sets before it draws: from the sheet into the whole back buffer.
    BlitParams blitParams() const { return zx::blitParams(sheet, backBuffer); }
};

} // namespace zx
