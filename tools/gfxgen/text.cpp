/*
 * Renders Latin-1 text from an outline font into coverage masks, and offers small helpers that
 * create, measure, grow and move those masks. FontFace keeps the FreeType library and face as
 * untyped pointers, which lib() and face() cast back to their handle types. drawText and textWidth
 * both go through loadGlyph with the same settings, so measured advances match drawn ones. A font
 * that cannot be opened, or a FreeType that will not start, ends the program with exit status 2.
 */
#include "tools/gfxgen/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zx::gfxgen {

namespace {

FT_Library lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face face(void* p) { return static_cast<FT_Face>(p); }

void fail(const char* what)
{
    std::fprintf(stderr, "gfxgen: %s\n", what);
    std::exit(2);
}

// Sets size and transform, loads and renders one character; false if the font has no glyph.
bool loadGlyph(FT_Face f, unsigned char code, double size, double xScale, double penFraction, bool crisp)
{
    // Size goes in 26.6 fixed point at 72 dpi, so one point is one pixel: size 12 becomes 768.
    FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    // 16.16 fixed-point matrix that scales x only, so xScale 0.9 becomes 58982 and heights stay
    // unchanged.
    FT_Matrix m{static_cast<FT_Fixed>(std::lround(xScale * 65536)), 0, 0, 0x10000};
    // Shifts the outline by the pen's fractional part (26.6 units), so sub-pixel spacing is kept
    // while the bitmap lands on whole pixels.
    FT_Vector delta{static_cast<FT_Pos>(std::lround(penFraction * 64)), 0};
    FT_Set_Transform(f, &m, &delta);
    const FT_UInt index = FT_Get_Char_Index(f, code); // Latin-1 codes are their own Unicode values
    if (index == 0) return false;
    // Crisp lettering comes back as a 1-bit bitmap; otherwise as 8-bit grey levels with light
    // hinting.
    const FT_Int32 flags = crisp ? (FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) : (FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    return FT_Load_Glyph(f, index, flags) == 0;
}

} // namespace

FontFace::FontFace(const std::filesystem::path& file)
{
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) fail("FreeType could not start");
    library_ = l;
    FT_Face f = nullptr;
    if (FT_New_Face(l, file.string().c_str(), 0, &f) != 0) fail(("cannot read the font " + file.string()).c_str());
    face_ = f;
}

FontFace::~FontFace()
{
    // The face is released before the library it was created from.
    if (face_ != nullptr) FT_Done_Face(face(face_));
    if (library_ != nullptr) FT_Done_FreeType(lib(library_));
}

void FontFace::drawText(Mask& mask, const std::string& text, double size, double penX, double baseline, double xScale,
                        double tracking, bool crisp) const
{
    FT_Face f = face(face_);
    double pen = penX;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        // A pen at 10.3 draws at column 10 with 0.3 px handed to the glyph transform.
        const double whole = std::floor(pen);
        // A missing or unloadable glyph is skipped and does not move the pen.
        if (!loadGlyph(f, code, size, xScale, pen - whole, crisp)) continue;
        const FT_GlyphSlot g = f->glyph;
        const FT_Bitmap& bm = g->bitmap;
        const int ox = static_cast<int>(whole) + g->bitmap_left;
        const int oy = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                double v = 0;
                // Mono rows pack eight pixels per byte, leftmost in the top bit: column 10 reads
                // byte 1, bit 5.
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    v = (bm.buffer[row * static_cast<unsigned>(bm.pitch) + col / 8] >> (7 - col % 8)) & 1 ? 1.0 : 0.0;
                else v = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col] / 255.0;
                const int x = ox + static_cast<int>(col), y = oy + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) continue;
                // Taking the maximum keeps overlapping glyphs from adding coverage above 1.
                mask.at(x, y) = std::max(mask.at(x, y), v);
            }
        }
        pen += static_cast<double>(g->advance.x) / 64.0 + tracking;
    }
}

double FontFace::textWidth(const std::string& text, double size, double xScale, double tracking, bool crisp) const
{
    FT_Face f = face(face_);
    double pen = 0;
    for (const char ch : text) {
        if (!loadGlyph(f, static_cast<unsigned char>(ch), size, xScale, 0, crisp)) continue;
        pen += static_cast<double>(f->glyph->advance.x) / 64.0 + tracking;
    }
    // Tracking counts only between letters, so the amount added after the last one is taken back.
    return pen - (text.empty() ? 0 : tracking);
}

Mask makeMask(int width, int height)
{
    Mask m;
    m.width = width;
    m.height = height;
    m.cover.assign(static_cast<std::size_t>(width * height), 0.0);
    return m;
}

InkBounds inkBounds(const Mask& mask)
{
    // Starts inverted, so a mask without ink stays empty().
    InkBounds b{mask.width, -1};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) > 0.25) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
            }
    return b;
}

Mask dilated(const Mask& mask, int radius)
{
    Mask out = makeMask(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            double v = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) v = std::max(v, mask.at(x + dx, y + dy));
            out.at(x, y) = v;
        }
    return out;
}

Mask shifted(const Mask& mask, int dx, int dy)
{
    Mask out = makeMask(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) out.at(x, y) = mask.at(x - dx, y - dy);
    return out;
}

} // namespace zx::gfxgen
