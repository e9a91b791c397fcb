// Any bytes given to the graphics-file reader must either be refused or give a sheet whose size
// matches its pixels; drawing from such a sheet with any rectangle must stay inside it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/gfx/blit.h"
#include "common/gfx/font.h"
#include "common/gfx/graphics_file.h"

namespace {

std::int32_t i16At(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    if (at + 2 > size) return 0;
    return static_cast<std::int16_t>(data[at] | (data[at + 1] << 8));
}

void check(const std::uint8_t* data, std::size_t size, zx::PictureMinimum minimum)
{
    const zx::GraphicsFileRead read = zx::parseGraphicsFile({data, size}, minimum);
    const zx::Sheet& sheet = read.file.sheet;
    if (read.status != zx::GraphicsReadStatus::Loaded) {
        if (!sheet.empty() || read.file.fileColours != zx::Palette{}) std::abort();
        return;
    }
    if (sheet.empty() ||
        sheet.pixels().size() != static_cast<std::size_t>(sheet.width()) * static_cast<std::size_t>(sheet.height()))
        std::abort();

    // Rectangles from the input's last bytes, so the fuzzer steers them too.
    zx::IndexedImage dest(40, 30);
    const zx::BlitParams params = zx::blitParams(sheet, dest);
    const std::size_t tail = size >= 12 ? size - 12 : 0;
    const std::int32_t sx = i16At(data, size, tail), sy = i16At(data, size, tail + 2);
    const std::int32_t w = i16At(data, size, tail + 4), h = i16At(data, size, tail + 6);
    const std::int32_t dx = i16At(data, size, tail + 8), dy = i16At(data, size, tail + 10);
    zx::RandomState random{};
    zx::BlitOpaque(params, sx, sy, w, h, dx, dy);
    zx::BlitTransparent(params, sx, sy, w, h, dx, dy);
    zx::BlitDissolve(params, sx, sy, w, h, dx, dy, 5, random);
    zx::CopyWithinBuffer(params, sx, sy, w, h, dx, dy);
    zx::DrawFontTextCentred(params, std::string_view(reinterpret_cast<const char*>(data), size < 8 ? size : 8), dy, dx);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(data, size, zx::AnyPicture);
    check(data, size, zx::WholeSheetMap);
    return 0;
}
