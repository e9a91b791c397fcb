/*
 * Decodes PNG bytes into 8-bit RGBA pixels through libpng's simplified png_image interface, and
 * reads a whole file into memory to hand to that decoder. pngColourType reads one header byte
 * without decoding anything.
 */
#include "tests/support/png_pixels.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <png.h>

namespace zx::test {

std::optional<RgbaImage> decodePng(std::span<const std::uint8_t> png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Begin-read fills in the width, height and stored format; bytes libpng does not accept give
    // nothing.
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Setting the format between begin and finish makes libpng convert any stored colour type to
    // RGBA.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<std::int32_t>(image.width);
    out.height = static_cast<std::int32_t>(image.height);
    // The size comes from the format just set, four bytes per pixel; the stride 0 below means
    // tightly packed rows.
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return std::nullopt;
    return out;
}

std::optional<RgbaImage> readPng(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives an empty vector, which decodePng rejects.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return decodePng(bytes);
}

int pngColourType(std::span<const std::uint8_t> png)
{
    // signature (8), IHDR length and type (8), width, height, bit depth, colour type
    if (png.size() < 26 || png[1] != 'P' || png[2] != 'N' || png[3] != 'G') return -1;
    // 8 signature + 4 length + 4 type + 4 width + 4 height + 1 bit depth = 25, the index of the
    // colour type byte.
    return png[25];
}

} // namespace zx::test
