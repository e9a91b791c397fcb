#include "common/gfx/png_writer.h"

#include <png.h>

namespace zx {

namespace {

// libpng's simplified interface: no setjmp in our code, and its defaults (zlib's default level,
// adaptive filtering) keep screenshots quick to write and icons small.
Bytes encode(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& pixels, int channels,
             png_uint_32 format)
{
    if (width <= 0 || height <= 0) return {};
    const auto stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    if (pixels.size() != stride * static_cast<std::size_t>(height)) return {};

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), static_cast<png_int_32>(stride), nullptr))
        return {};
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), static_cast<png_int_32>(stride),
                                   nullptr))
        return {};
    out.resize(size);
    return out;
}

bool write(const std::filesystem::path& path, const Bytes& png)
{
    if (png.empty()) return false;
    return writeFileReplacing(path, png);
}

} // namespace

Bytes encodePng(const RgbImage& image) { return encode(image.width, image.height, image.rgb, 3, PNG_FORMAT_RGB); }

Bytes encodePng(const RgbaImage& image) { return encode(image.width, image.height, image.rgba, 4, PNG_FORMAT_RGBA); }

bool writePng(const std::filesystem::path& path, const RgbImage& image) { return write(path, encodePng(image)); }

bool writePng(const std::filesystem::path& path, const RgbaImage& image) { return write(path, encodePng(image)); }

} // namespace zx
