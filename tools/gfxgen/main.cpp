// zx_gfxgen: draws the game's graphics file "Zarnix.gfx", the installer's background
// "Setup.gfx" and the programs' icons, all from code, the same bytes on every run.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/gfx/graphics_file.h"
#include "common/gfx/png_writer.h"
#include "common/gfx/sheet_map.h"
#include "common/io/file_io.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/figures.h"
#include "tools/gfxgen/preview.h"
#include "tools/gfxgen/style.h"

namespace {

// Printed on stdout for --help. It goes to stderr for an unknown flag, a flag without its value, a
// malformed zoom spec or a missing --font or --out.
constexpr const char* Usage =
    "Usage: zx_gfxgen --font FONT.ttf --out DIR [--sheet-png FILE] [--preview-png FILE] [--setup-png FILE]\n"
    "                 [--zoom-png FILE X,Y,W,H,SCALE]...\n"
    "\n"
    "Writes DIR/Zarnix.gfx (the game's graphics sheet), DIR/Setup.gfx (the installer's\n"
    "background) and the icons of the game, the level editor and the installer into DIR/icons.\n"
    "FONT is the bold sans face the bitmap font and the lettering are rendered from.\n"
    "  --sheet-png FILE    also writes the whole sheet as a PNG picture to look at\n"
    "  --preview-png FILE  also writes a scene composed from the sheet\n"
    "  --setup-png FILE    also writes the installer's background as a PNG picture\n"
    "  --zoom-png FILE X,Y,W,H,SCALE\n"
    "                      also writes that part of the sheet, each pixel SCALE times enlarged\n";

// One --zoom-png request: the picture to write, the region of the sheet and the enlargement. A
// successful parse sets all five numbers.
struct Zoom {
    std::filesystem::path file;
    int x = 0, y = 0, w = 0, h = 0, scale = 1;
};

// Encodes the indexed picture with its palette and replaces any file at the path. On failure it
// reports and returns false, so main can still try the other outputs.
bool writeGraphics(const std::filesystem::path& path, const zx::gfxgen::IndexedArt& art)
{
    const zx::Bytes bytes = zx::encodeGraphicsFile(art.picture, art.colours);
    if (zx::writeFileReplacing(path, bytes)) return true;
    std::fprintf(stderr, "zx_gfxgen: cannot write %s\n", path.string().c_str());
    return false;
}

// Reports a failed PNG write on stderr and returns false, like writeGraphics, so one failed
// picture does not stop the others.
bool writePicture(const std::filesystem::path& path, const zx::RgbImage& image)
{
    if (zx::writePng(path, image)) return true;
    std::fprintf(stderr, "zx_gfxgen: cannot write %s\n", path.string().c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path font, out, sheetPng, previewPng, setupPng;
    std::vector<Zoom> zooms;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // hasValue guards the argv[++i] reads. A value flag given last falls through to the usage
        // branch.
        const bool hasValue = i + 1 < argc;
        if (arg == "--font" && hasValue) font = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--sheet-png" && hasValue) sheetPng = argv[++i];
        else if (arg == "--preview-png" && hasValue) previewPng = argv[++i];
        else if (arg == "--setup-png" && hasValue) setupPng = argv[++i];
        else if (arg == "--zoom-png" && i + 2 < argc) {
            // --zoom-png needs two more arguments: the file and the region.
            Zoom z;
            z.file = argv[++i];
            // All five integers must be read, e.g. "0,0,64,32,4" is a 64 × 32 area at the origin
            // enlarged four times; fewer stop with usage.
            if (std::sscanf(argv[++i], "%d,%d,%d,%d,%d", &z.x, &z.y, &z.w, &z.h, &z.scale) != 5) {
                std::fputs(Usage, stderr);
                return 1;
            }
            zooms.push_back(z);
        } else {
            // Ends the run at once: --help exits with 0, any other unrecognised argument with 1.
            std::fputs(Usage, arg == "--help" ? stdout : stderr);
            return arg == "--help" ? 0 : 1;
        }
    }
    // Only the font and the output directory are required; every PNG is optional.
    if (font.empty() || out.empty()) {
        std::fputs(Usage, stderr);
        return 1;
    }

    using namespace zx::gfxgen;
    const FontFace face(font);
    SheetArt art(zx::sheet::MinWidth, zx::sheet::MinHeight);
    art.keepColours(meaningfulColours());
    drawFigures(art);
    drawWalls(art);
    drawFloors(art);
    drawFieldMarks(art);
    drawItems(art, face);
    drawGates(art);
    drawPanel(art, face);
    drawFont(art, face);
    drawTitleArt(art, face);
    // reduce turns the drawn sheet into the indexed picture and palette that writeGraphics
    // encodes.
    const IndexedArt sheet = art.reduce();
    const IndexedArt setup = drawSetupPicture(face).reduce();

    std::error_code ec;
    // The error is kept in ec rather than thrown; if the directory cannot be made, the writes
    // below fail and report it.
    std::filesystem::create_directories(out / "icons", ec);
    // Each write comes before `&& ok`, so every output is attempted even after a failure, and the
    // exit code is 1 if any failed.
    bool ok = writeGraphics(out / zx::GraphicsFileName, sheet);
    ok = writeGraphics(out / zx::SetupPictureFileName, setup) && ok;
    ok = writeIcons(out / "icons") && ok;
    if (!sheetPng.empty()) ok = writePicture(sheetPng, contactSheet(sheet)) && ok;
    if (!previewPng.empty()) ok = writePicture(previewPng, previewScene(sheet, 1)) && ok;
    if (!setupPng.empty()) ok = writePicture(setupPng, contactSheet(setup)) && ok;
    if (!zooms.empty()) {
        // The sheet's picture is built once and shared by every zoom.
        const zx::RgbImage whole = contactSheet(sheet);
        for (const Zoom& z : zooms) ok = writePicture(z.file, enlargedPart(whole, z.x, z.y, z.w, z.h, z.scale)) && ok;
    }
    return ok ? 0 : 1;
}
