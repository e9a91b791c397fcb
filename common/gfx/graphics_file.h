#pragma once
// The graphics file: one 8-bit Windows bitmap (uncompressed, bottom-up, no row padding, pixels at
// byte 1078) whose picture becomes the sheet and whose colour table gives the file colours. The
// game and the editor read "Zarnix.gfx", the installer "Setup.gfx" in the same format.
//
// The header's sizes are never trusted: a file that claims more pixel bytes than it holds, whose
// picture needs more bytes than it claims, or whose picture is smaller than the sheet map needs is
// unusable. It is reported like a missing file and the program runs without a sheet (drawing from
// an empty sheet draws nothing), so no file can make a blit read outside the picture.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "common/gfx/sheet_map.h"
#include "common/io/file_io.h"

namespace zx {

inline constexpr const char* GraphicsFileName = "Zarnix.gfx";
inline constexpr const char* SetupPictureFileName = "Setup.gfx";

inline constexpr std::size_t BitmapFileHeaderSize = 14;
inline constexpr std::size_t BitmapInfoHeaderSize = 40;
inline constexpr std::size_t ColourTableSize = 1024;
inline constexpr std::size_t GraphicsPixelOffset =
    BitmapFileHeaderSize + BitmapInfoHeaderSize + ColourTableSize; // 1078

struct GraphicsFile {
    std::array<std::uint8_t, BitmapFileHeaderSize> fileHeader{}; // as read; the editor's export copies it
    std::array<std::uint8_t, BitmapInfoHeaderSize> infoHeader{}; // as read
    std::array<std::uint8_t, ColourTableSize> colourTable{};     // as read: blue, green, red, reserved
    Palette fileColours{}; // colour table entry i as red, green, blue with PC_NOCOLLAPSE
    Sheet sheet;           // top row first

    bool hasSheet() const { return !sheet.empty(); }
};

// The smallest picture a reader accepts: the game and the editor draw from the whole sheet map,
// the installer shows any picture.
struct PictureMinimum {
    std::int32_t width;
    std::int32_t height;
};
inline constexpr PictureMinimum WholeSheetMap{sheet::MinWidth, sheet::MinHeight};
inline constexpr PictureMinimum AnyPicture{1, 1};

enum class GraphicsReadStatus { Loaded, CannotOpen, Unusable };

struct GraphicsFileRead {
    GraphicsReadStatus status = GraphicsReadStatus::CannotOpen;
    GraphicsFile file; // all zero and without a sheet unless Loaded; never half-filled
};

// Parses a whole graphics file held in memory (Loaded or Unusable).
GraphicsFileRead parseGraphicsFile(std::span<const std::uint8_t> bytes, PictureMinimum minimum);

// Reads a graphics file from disk, never reading more bytes than the header's claim once that
// claim has been checked against the file's length. A file that cannot be opened or used gives a
// GraphicsFile without a sheet and with zero colours; each program says so in its own words.
GraphicsFileRead readGraphicsFile(const std::filesystem::path& path, PictureMinimum minimum);

// Writes a picture and its 256 colours in the graphics file format (flags are not stored). The
// sheet width should be a multiple of 4, as the format has no row padding.
Bytes encodeGraphicsFile(const Sheet& sheet, const Palette& colours);

} // namespace zx
