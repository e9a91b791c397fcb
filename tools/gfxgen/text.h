#pragma once
// Lettering from an outline font through FreeType: the bitmap font's glyphs, the panel's small
// labels and the big titles. Everything comes back as a coverage mask that the art colours in.

#include <filesystem>
#include <string>
#include <vector>

namespace zx::gfxgen {

// How much of each pixel the letters cover (0..1), with the pen's start and baseline inside it.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<double> cover;

    double at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0 : cover[static_cast<std::size_t>(y * width + x)];
    }
    double& at(int x, int y) { return cover[static_cast<std::size_t>(y * width + x)]; }
};

struct InkBounds {
    int left = 0;   // first column with ink
    int right = -1; // last column with ink
    bool empty() const { return right < left; }
};

class FontFace {
public:
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Draws the text (Latin-1 bytes) into a mask of the given size with the pen starting at
    // (penX, baseline). `size` is the pixel size of the em, `xScale` narrows or widens the
    // letters, `tracking` adds pixels between letters. `crisp` renders without grey levels
    // (for tiny lettering that must stay sharp).
    void drawText(Mask& mask, const std::string& text, double size, double penX, double baseline, double xScale = 1.0,
                  double tracking = 0.0, bool crisp = false) const;

    // The advance of the text in pixels, as drawText would move the pen.
    double textWidth(const std::string& text, double size, double xScale = 1.0, double tracking = 0.0,
                     bool crisp = false) const;

private:
    void* library_ = nullptr;
    void* face_ = nullptr;
};

Mask makeMask(int width, int height);
InkBounds inkBounds(const Mask& mask);

// A mask grown by one pixel in every direction (for outlines), or shifted.
Mask dilated(const Mask& mask, int radius);
Mask shifted(const Mask& mask, int dx, int dy);

} // namespace zx::gfxgen
