#pragma once
// Where every picture lies in the graphics sheet. Drawing code addresses pictures only by these
// fixed coordinates; a graphics file made for the game must put each picture exactly here.
// Colours of padlocks, keys and diamonds are 0..5 (green, yellow, orange, red, pink, blue); robot
// kinds 1..3 (pink, yellow, green). The functions do no range checks: a value from a level or a
// saved game may give a rectangle outside the sheet, and the blits skip such rectangles.

#include <array>
#include <cstdint>

namespace zx {

struct SheetRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    friend constexpr bool operator==(const SheetRect&, const SheetRect&) = default;
};

namespace sheet {

// The smallest sheet that holds the whole map; smaller sheets are refused by the game and editor.
inline constexpr std::int32_t MinWidth = 1024;
inline constexpr std::int32_t MinHeight = 896;

inline constexpr std::int32_t ColourCount = 6;

// ---- Characters (rows 0 to 255) -----------------------------------------------------------------
// One 64-pixel row per figure: Pelko in row 0, robot kind k in row 64k. Within a row, facing d
// (0 down, 1 left, 2 up, 3 right) has five walk frames at x = 160d + 32f, the standing one being
// f = 2; twelve turning frames follow from x = 640, three between each pair of neighbouring facings.

inline constexpr std::int32_t FigureWidth = 32;
inline constexpr std::int32_t FigureHeight = 64;
inline constexpr std::int32_t WalkFrames = 5;
inline constexpr std::int32_t StandingFrame = 2;
inline constexpr std::int32_t TurnFrames = 12;

constexpr std::int32_t figureRowY(std::int32_t figure) { return 64 * figure; } // 0 Pelko, 1..3 robots
constexpr std::int32_t walkFrameX(std::int32_t facing, std::int32_t frame) { return 160 * facing + 32 * frame; }
constexpr std::int32_t standingFrameX(std::int32_t facing) { return walkFrameX(facing, StandingFrame); }
constexpr std::int32_t turnFrameX(std::int32_t k) { return 640 + 32 * k; }

constexpr SheetRect figureWalk(std::int32_t figure, std::int32_t facing, std::int32_t frame)
{
    return {walkFrameX(facing, frame), figureRowY(figure), FigureWidth, FigureHeight};
}
constexpr SheetRect figureTurn(std::int32_t figure, std::int32_t k)
{
    return {turnFrameX(k), figureRowY(figure), FigureWidth, FigureHeight};
}

// ---- Tiles, marks and small parts (rows 256 to 415) ---------------------------------------------

constexpr SheetRect keySlotBackground(std::int32_t colour) { return {0, 256 + 24 * colour, 32, 24}; }
inline constexpr SheetRect DimmingPattern{0, 400, 32, 16};

// The level's wallDesign and floorDesign are the sheet rows themselves.
inline constexpr std::array<std::int32_t, 5> DesignRows{256, 288, 320, 352, 384};
inline constexpr std::int32_t WallPatterns = 16;
inline constexpr std::int32_t FloorPatterns = 10;
constexpr SheetRect wallTile(std::int32_t variant, std::int32_t wallDesign)
{
    return {32 + 32 * variant, wallDesign, 32, 32};
}
constexpr SheetRect floorTile(std::int32_t variant, std::int32_t floorDesign)
{
    return {544 + 32 * variant, floorDesign, 32, 32};
}

// Edge marks by mark value (1: Start field or Exit beside, 2: Teleport beside) and side, in the
// order of the edgeMarks bits: up, right, down, left. `dx`, `dy` place the mark within its field.
struct EdgeMarkPicture {
    SheetRect picture;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};
inline constexpr std::array<std::array<EdgeMarkPicture, 4>, 2> EdgeMarks{{
    {{{{896, 256, 32, 8}, 0, 0}, {{864, 264, 8, 32}, 24, 0}, {{864, 256, 32, 8}, 0, 24}, {{872, 264, 8, 32}, 0, 0}}},
    {{{{896, 312, 32, 16}, 0, 0},
      {{880, 280, 16, 32}, 16, 0},
      {{896, 264, 32, 16}, 0, 16},
      {{928, 280, 16, 32}, 0, 0}}},
}};

inline constexpr SheetRect TeleportPlain{896, 280, 32, 32}; // neither start nor destination
// A pattern repeating every 32 pixels; a 32 × 32 window of it is drawn.
inline constexpr SheetRect VoidTexture{864, 352, 64, 64};

constexpr SheetRect keySlotIcon(std::int32_t colour) { return {928 + 16 * colour, 256, 16, 16}; }
inline constexpr SheetRect BombsLabel{944, 281, 45, 9};
inline constexpr SheetRect RepairSetsLabel{944, 290, 45, 9};

inline constexpr std::int32_t LatenessValues = 19; // 0..18
constexpr SheetRect performanceBarCell(std::int32_t lateness) { return {944 + lateness, 299, 6, 6}; }
inline constexpr SheetRect PerformanceMarker{980, 299, 8, 8};
inline constexpr SheetRect PerformanceMeter{960, 307, 64, 29};

// Box border pieces, 16 × 16, in style 0 or 1.
inline constexpr std::int32_t BoxPieceSize = 16;
constexpr std::int32_t boxPieceX(std::int32_t style) { return 928 + 16 * style; }
inline constexpr std::int32_t BoxTopBottomEdgeY = 320;
inline constexpr std::int32_t BoxLeftRightEdgeY = 336;
inline constexpr std::int32_t BoxTopLeftCornerY = 352;
inline constexpr std::int32_t BoxBottomLeftCornerY = 368;
inline constexpr std::int32_t BoxTopRightCornerY = 384;
inline constexpr std::int32_t BoxBottomRightCornerY = 400;

inline constexpr SheetRect MissionLabelDiamonds{960, 376, 64, 10}; // mission kind 2
inline constexpr SheetRect MissionLabelPadlocks{960, 386, 64, 10}; // mission kind 3
inline constexpr SheetRect MissionLabelRobots{960, 396, 64, 10};   // mission kind 1
inline constexpr SheetRect MissionLabelRemaining{960, 406, 64, 10};

// ---- Items and effects (rows 416 to 727) --------------------------------------------------------

inline constexpr std::int32_t PadlockFrames = 10;
inline constexpr std::int32_t KeyFrames = 10;
inline constexpr std::int32_t DiamondFrames = 6;
inline constexpr std::int32_t GateFrames = 9; // start field, exit, active teleports
inline constexpr std::int32_t HeartFrames = 6;
inline constexpr std::int32_t BombFrames = 24;
inline constexpr std::int32_t ExplosiveBombFrames = 12;
inline constexpr std::int32_t NumberFrames = 24;
inline constexpr std::int32_t DemoSignFrames = 6;
inline constexpr std::int32_t RepairSetFrames = 10;

constexpr SheetRect padlock(std::int32_t frame, std::int32_t colour)
{
    return {384 + 28 * frame, 416 + 28 * colour, 28, 28};
}
constexpr SheetRect key(std::int32_t frame, std::int32_t colour)
{
    return {144 + 24 * frame, 416 + 24 * colour, 24, 24};
}
constexpr SheetRect diamond(std::int32_t frame, std::int32_t colour) { return {24 * frame, 416 + 24 * colour, 24, 24}; }
constexpr SheetRect startField(std::int32_t frame) { return {664 + 32 * frame, 416, 32, 32}; } // frame 0 still
constexpr SheetRect exitField(std::int32_t frame) { return {664 + 32 * frame, 448, 32, 32}; }  // frame 0 still
// kind = itemAttr AND 3, 1..3 (destination flag, start-teleport flag).
constexpr SheetRect teleport(std::int32_t frame, std::int32_t kind)
{
    return {664 + 32 * frame, 448 + 32 * kind, 32, 32};
}
constexpr SheetRect missionIconRobots(std::int32_t robotKind) { return {928 + 24 * robotKind, 416, 24, 56}; }
inline constexpr SheetRect LogoLeft{952, 472, 72, 64};
inline constexpr SheetRect LogoRight{624, 584, 48, 64};
// value = itemAttr: 0 silver, 1 gold.
constexpr SheetRect heart(std::int32_t frame, std::int32_t value) { return {144 * value + 24 * frame, 560, 24, 24}; }
constexpr SheetRect arrow(std::int32_t direction) { return {288 + 24 * direction, 560, 24, 24}; }
constexpr SheetRect bomb(std::int32_t frame) { return {24 * frame, 584, 24, 24}; }
constexpr SheetRect explosiveBomb(std::int32_t frame) { return {24 * frame, 608, 24, 24}; }
inline constexpr SheetRect PanelBackground{288, 608, 32, 24};
inline constexpr SheetRect MissionBoxTitle{320, 608, 120, 13};
inline constexpr SheetRect StartBackdropStrip{440, 608, 112, 16};
// value = itemAttr 0..2, shown as 1..3.
constexpr SheetRect number(std::int32_t frame, std::int32_t value)
{
    return {120 + 20 * frame, 632 + 20 * value, 20, 20};
}
constexpr SheetRect keySlotDigit(std::int32_t digit, std::int32_t colour)
{
    return {12 * digit, 632 + 16 * colour, 12, 16};
}
constexpr SheetRect demoSign(std::int32_t frame) { return {605, 648 + 19 * frame, 67, 19}; }
constexpr SheetRect repairSet(std::int32_t frame) { return {120 + 24 * frame, 692, 24, 24}; }
inline constexpr SheetRect StartPicture{672, 576, 352, 320};
// The middle 288 rows, for a window 10 fields high.
inline constexpr SheetRect StartPictureShort{672, 592, 352, 288};

// ---- Font, panel labels and buttons (rows 728 to 895) -------------------------------------------
// The font's glyphs are in font.h.

inline constexpr SheetRect EnergyBar{327, 729, 75, 22}; // the leftmost 5 × energy columns are shown
inline constexpr SheetRect LivesLabel{334, 785, 36, 9};
inline constexpr SheetRect EnergyLabel{371, 785, 47, 9};
inline constexpr SheetRect ScoreLabel{350, 808, 43, 9};
inline constexpr SheetRect TimeLabel{394, 808, 25, 9};
inline constexpr SheetRect TimeLimitLabel{358, 844, 25, 9};
inline constexpr SheetRect BoxFillPattern{428, 728, 160, 96};
constexpr SheetRect missionIconPadlock(std::int32_t colour) { return {428 + 24 * colour, 824, 24, 28}; }
constexpr SheetRect missionIconDiamond(std::int32_t colour) { return {428 + 17 * colour, 852, 17, 13}; }

// Start-screen button highlight: 110 wide, a 4-row top edge, a 10-row middle strip that is
// repeated, and a 4-row bottom edge; the pressed look lies 110 pixels to the right.
inline constexpr std::int32_t ButtonHighlightWidth = 110;
inline constexpr std::int32_t ButtonHighlightNormalX = 0;
inline constexpr std::int32_t ButtonHighlightPressedX = 110;
inline constexpr std::int32_t ButtonTopEdgeY = 867;
inline constexpr std::int32_t ButtonTopEdgeHeight = 4;
inline constexpr std::int32_t ButtonMiddleY = 871;
inline constexpr std::int32_t ButtonMiddleHeight = 10;
inline constexpr std::int32_t ButtonBottomEdgeY = 881;
inline constexpr std::int32_t ButtonBottomEdgeHeight = 4;

} // namespace sheet
} // namespace zx
