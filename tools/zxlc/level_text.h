#pragma once
// A level as readable text: a header, a character map, optional pattern and phase grids, and
// lines for directions, teleport links and exact cell values. content/levels/README.md describes
// the format. This is the text as written, before any field is placed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/level/cell.h"
#include "common/level/level.h"

namespace zx {

// A place in the text: 1-based line and column; line 0 for "nowhere in particular".
struct TextPos {
    int line = 0;
    int column = 0;
    bool operator==(const TextPos&) const = default;
};

struct TextError {
    TextPos at;
    std::string message;
};

// "FILE:LINE:COLUMN: message", or "FILE: message" without a place.
std::string formatTextError(std::string_view file, const TextError& error);

struct TextGrid {
    std::vector<std::string> rows;
    TextPos at; // the keyword line that opens the block
    bool present() const { return at.line != 0; }
};

struct RobotLine {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::optional<std::uint32_t> colour; // 0 pink, 1 yellow, 2 green
    std::uint32_t direction = 0;
    TextPos at;
};

struct StartLine {
    std::optional<std::int32_t> x; // both or neither: without them, the field with Pelko
    std::optional<std::int32_t> y;
    std::uint32_t direction = 0;
    TextPos at;
};

struct LinkLine {
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t destX = 0;
    std::int32_t destY = 0;
    TextPos at;
};

struct CellLine {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Cell field = 0;
    Cell actor = 0;
    TextPos at;
};

struct LevelText {
    std::int32_t wallDesign = FirstDesignRow;
    std::int32_t floorDesign = FirstDesignRow;
    std::int32_t timeLimitMs = NoTimeLimit;
    std::uint32_t mission = 0;
    std::uint32_t seed = 1;
    TextPos wallsAt, floorsAt, timeAt, missionAt, seedAt;

    TextGrid map;
    TextGrid patterns;
    TextGrid phases;

    std::vector<StartLine> starts;
    std::vector<RobotLine> robots;
    std::vector<LinkLine> links;
    std::vector<CellLine> cells;
};

struct LevelTextParse {
    LevelText text;
    std::vector<TextError> errors; // empty when the text reads well
};

LevelTextParse parseLevelText(std::string_view source);

// Writes the text so that parseLevelText reads the same values back.
std::string formatLevelText(const LevelText& text);

// ---- Pieces shared with the builder and the writer ---------------------------------------------

// Pattern grid: '-' leaves the pattern to the editor (random floor, joined wall).
inline constexpr char AutomaticMark = '-';
// Digits 0-9 then a-z: patterns 0..15 and phases 0..35.
std::optional<std::uint32_t> gridDigit(char c);
char gridDigitChar(std::uint32_t value);

} // namespace zx
