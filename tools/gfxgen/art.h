#pragma once
// The families of pictures of the graphics sheet, each drawn into its sheet rectangles.

#include <filesystem>

#include "tools/gfxgen/sheet_art.h"
#include "tools/gfxgen/text.h"

namespace zx::gfxgen {

void drawWalls(SheetArt& art);      // five designs × sixteen connection patterns
void drawFloors(SheetArt& art);     // five designs × ten patterns
void drawFieldMarks(SheetArt& art); // edge marks, the void texture
// Padlocks, keys, diamonds, hearts, arrows, bombs, numbers (their digits in the font), repair sets.
void drawItems(SheetArt& art, const FontFace& font);
void drawGates(SheetArt& art);                          // start field, exit, the plain and the animated teleports
void drawPanel(SheetArt& art, const FontFace& font);    // panel parts, labels, boxes, meter, signs
void drawFont(SheetArt& art, const FontFace& font);     // the bitmap font's glyphs
void drawTitleArt(SheetArt& art, const FontFace& font); // logo, start picture, backdrop strip

// The installer's background tile ("Setup.gfx").
SheetArt drawSetupPicture(const FontFace& font);

// The programs' icons, as PNG files with transparent corners in the directory, and the game's
// also as zarnix.svg.
bool writeIcons(const std::filesystem::path& directory);

} // namespace zx::gfxgen
