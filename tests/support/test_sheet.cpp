/*
 * Builds a sheet whose every pixel is a function of its position, a palette and graphics file
 * around it, a named list of every sheet map rectangle, and searches that find which sheet window
 * an image shows at a place and name it. testSheetPixel is the single source of values:
 * showsSheetWindow and findSheetWindow compare against it directly, so they work for any
 * coordinates. describeSheetWindow and picturesAt look rectangles up in the list that
 * sheetMapPictures builds once, in the order buildPictures adds them.
 */
#include "tests/support/test_sheet.h"

#include <fstream>

#include "common/gfx/font.h"
#include "common/gfx/graphics_file.h"

namespace zx::test {

std::uint8_t testSheetPixel(std::int32_t x, std::int32_t y)
{
    // The zeros follow (x + 3y) % 8 == 0: on row 0 at x 0, 8, 16, on row 1 at x 5, 13, so one
    // pixel in eight along every row.
    if ((x + 3 * y) % 8 == 0) return 0;
    // A 32-bit mixing function of the position (MurmurHash3's finaliser).
    std::uint32_t h = static_cast<std::uint32_t>(y) * 4096u + static_cast<std::uint32_t>(x) + 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // 1 + h % 255 lies in 1..255, so only the diagonal pattern above ever yields 0.
    return static_cast<std::uint8_t>(1 + h % 255);
}

const Sheet& testSheet()
{
    // A static local initialised by a lambda: filled once on first call and shared after.
    static const Sheet sheet = [] {
        // The sheet has the smallest size the sheet map allows.
        Sheet s(sheet::MinWidth, sheet::MinHeight);
        for (std::int32_t y = 0; y < s.height(); ++y)
            for (std::int32_t x = 0; x < s.width(); ++x) s.at(x, y) = testSheetPixel(x, y);
        return s;
    }();
    return sheet;
}

Palette testSheetColours()
{
    // Index 0 stays zero-initialised, black.
    Palette colours{};
    // Blue is the index itself, so every index from 1 to 255 gets a colour unlike every other and
    // unlike black.
    for (std::size_t i = 1; i < 256; ++i) {
        // Spread the indices over the colour cube, every one different.
        colours[i] = {static_cast<std::uint8_t>((i * 97) & 0xFF), static_cast<std::uint8_t>((i * 59 + 64) & 0xFF),
                      static_cast<std::uint8_t>(i), PC_NOCOLLAPSE};
    }
    return colours;
}

Bytes testGraphicsFile() { return encodeGraphicsFile(testSheet(), testSheetColours()); }

void writeTestGraphicsFile(const std::filesystem::path& file)
{
    const Bytes bytes = testGraphicsFile();
    // The temporary stream is closed, and its bytes flushed, at the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Example: "key" with frame 1 and colour 2 gives "key(frame 1, colour 2)"; an empty list gives
// "key()".
std::string withArgs(const char* name, std::initializer_list<std::pair<const char*, std::int32_t>> args)
{
    std::string s = name;
    s += '(';
    bool first = true;
    for (const auto& [label, value] : args) {
        if (!first) s += ", ";
        first = false;
        s += label;
        s += ' ';
        s += std::to_string(value);
    }
    s += ')';
    return s;
}

// The list's order matters: describeSheetWindow names a part after the first picture in this order
// that holds it.
std::vector<SheetPicture> buildPictures()
{
    using namespace sheet;
    std::vector<SheetPicture> p;
    const auto add = [&](std::string name, SheetRect r) { p.push_back({std::move(name), r}); };

    // Four figures, each with every walk frame in four facings, then every turn frame.
    for (std::int32_t figure = 0; figure < 4; ++figure) {
        for (std::int32_t facing = 0; facing < 4; ++facing)
            for (std::int32_t f = 0; f < WalkFrames; ++f)
                add(withArgs("walk", {{"figure", figure}, {"facing", facing}, {"frame", f}}),
                    figureWalk(figure, facing, f));
        for (std::int32_t k = 0; k < TurnFrames; ++k)
            add(withArgs("turn", {{"figure", figure}, {"k", k}}), figureTurn(figure, k));
    }
    for (std::int32_t c = 0; c < ColourCount; ++c)
        add(withArgs("keySlotBackground", {{"colour", c}}), keySlotBackground(c));
    add("DimmingPattern", DimmingPattern);
    for (std::int32_t row : DesignRows) {
        for (std::int32_t v = 0; v < WallPatterns; ++v)
            add(withArgs("wallTile", {{"variant", v}, {"design", row}}), wallTile(v, row));
        for (std::int32_t v = 0; v < FloorPatterns; ++v)
            add(withArgs("floorTile", {{"variant", v}, {"design", row}}), floorTile(v, row));
    }
    // EdgeMarks is indexed by value - 1, so values 1 and 2 use rows 0 and 1.
    for (std::int32_t value = 1; value <= 2; ++value)
        for (std::int32_t side = 0; side < 4; ++side)
            add(withArgs("edgeMark", {{"value", value}, {"side", side}}),
                EdgeMarks[static_cast<std::size_t>(value - 1)][static_cast<std::size_t>(side)].picture);
    add("TeleportPlain", TeleportPlain);
    add("VoidTexture", VoidTexture);
    for (std::int32_t c = 0; c < ColourCount; ++c) add(withArgs("keySlotIcon", {{"colour", c}}), keySlotIcon(c));
    add("BombsLabel", BombsLabel);
    add("RepairSetsLabel", RepairSetsLabel);
    for (std::int32_t s = 0; s < LatenessValues; ++s)
        add(withArgs("performanceBarCell", {{"lateness", s}}), performanceBarCell(s));
    add("PerformanceMarker", PerformanceMarker);
    add("PerformanceMeter", PerformanceMeter);
    for (std::int32_t t = 0; t < 2; ++t) {
        // Both styles lay their square pieces at the same y per piece kind; only x depends on the
        // style.
        const std::int32_t x = boxPieceX(t);
        add(withArgs("boxTopBottomEdge", {{"style", t}}), {x, BoxTopBottomEdgeY, BoxPieceSize, BoxPieceSize});
        add(withArgs("boxLeftRightEdge", {{"style", t}}), {x, BoxLeftRightEdgeY, BoxPieceSize, BoxPieceSize});
        add(withArgs("boxTopLeftCorner", {{"style", t}}), {x, BoxTopLeftCornerY, BoxPieceSize, BoxPieceSize});
        add(withArgs("boxBottomLeftCorner", {{"style", t}}), {x, BoxBottomLeftCornerY, BoxPieceSize, BoxPieceSize});
        add(withArgs("boxTopRightCorner", {{"style", t}}), {x, BoxTopRightCornerY, BoxPieceSize, BoxPieceSize});
        add(withArgs("boxBottomRightCorner", {{"style", t}}), {x, BoxBottomRightCornerY, BoxPieceSize, BoxPieceSize});
    }
    add("MissionLabelDiamonds", MissionLabelDiamonds);
    add("MissionLabelPadlocks", MissionLabelPadlocks);
    add("MissionLabelRobots", MissionLabelRobots);
    add("MissionLabelRemaining", MissionLabelRemaining);

    for (std::int32_t c = 0; c < ColourCount; ++c) {
        for (std::int32_t i = 0; i < PadlockFrames; ++i)
            add(withArgs("padlock", {{"frame", i}, {"colour", c}}), padlock(i, c));
        for (std::int32_t i = 0; i < KeyFrames; ++i) add(withArgs("key", {{"frame", i}, {"colour", c}}), key(i, c));
        for (std::int32_t i = 0; i < DiamondFrames; ++i)
            add(withArgs("diamond", {{"frame", i}, {"colour", c}}), diamond(i, c));
    }
    for (std::int32_t i = 0; i < GateFrames; ++i) {
        add(withArgs("startField", {{"frame", i}}), startField(i));
        add(withArgs("exitField", {{"frame", i}}), exitField(i));
        for (std::int32_t t = 1; t <= 3; ++t) add(withArgs("teleport", {{"frame", i}, {"kind", t}}), teleport(i, t));
    }
    for (std::int32_t k = 1; k <= 3; ++k) add(withArgs("missionIconRobots", {{"kind", k}}), missionIconRobots(k));
    add("LogoLeft", LogoLeft);
    add("LogoRight", LogoRight);
    for (std::int32_t v = 0; v < 2; ++v)
        for (std::int32_t i = 0; i < HeartFrames; ++i)
            add(withArgs("heart", {{"frame", i}, {"value", v}}), heart(i, v));
    for (std::int32_t d = 0; d < 4; ++d) add(withArgs("arrow", {{"direction", d}}), arrow(d));
    for (std::int32_t i = 0; i < BombFrames; ++i) add(withArgs("bomb", {{"frame", i}}), bomb(i));
    for (std::int32_t i = 0; i < ExplosiveBombFrames; ++i)
        add(withArgs("explosiveBomb", {{"frame", i}}), explosiveBomb(i));
    add("PanelBackground", PanelBackground);
    add("MissionBoxTitle", MissionBoxTitle);
    add("StartBackdropStrip", StartBackdropStrip);
    for (std::int32_t v = 0; v < 3; ++v)
        for (std::int32_t i = 0; i < NumberFrames; ++i)
            add(withArgs("number", {{"frame", i}, {"value", v}}), number(i, v));
    for (std::int32_t c = 0; c < ColourCount; ++c)
        for (std::int32_t d = 0; d < 10; ++d)
            add(withArgs("keySlotDigit", {{"digit", d}, {"colour", c}}), keySlotDigit(d, c));
    for (std::int32_t j = 0; j < DemoSignFrames; ++j) add(withArgs("demoSign", {{"frame", j}}), demoSign(j));
    for (std::int32_t i = 0; i < RepairSetFrames; ++i) add(withArgs("repairSet", {{"frame", i}}), repairSet(i));
    add("StartPicture", StartPicture);
    add("StartPictureShort", StartPictureShort);

    // Codes 32..255 less the 32 codes from 128 to 159, 192 glyphs, each as wide as the glyph table
    // says and GlyphHeight tall.
    for (std::size_t code = 32; code < 256; ++code) {
        if (code >= 128 && code < 160) continue;
        const Glyph& g = GlyphTable[code];
        add(withArgs("glyph", {{"code", static_cast<std::int32_t>(code)}}), {g.x, g.y, g.width, GlyphHeight});
    }
    add("EnergyBar", EnergyBar);
    add("LivesLabel", LivesLabel);
    add("EnergyLabel", EnergyLabel);
    add("ScoreLabel", ScoreLabel);
    add("TimeLabel", TimeLabel);
    add("TimeLimitLabel", TimeLimitLabel);
    add("BoxFillPattern", BoxFillPattern);
    for (std::int32_t c = 0; c < ColourCount; ++c) {
        add(withArgs("missionIconPadlock", {{"colour", c}}), missionIconPadlock(c));
        add(withArgs("missionIconDiamond", {{"colour", c}}), missionIconDiamond(c));
    }
    // The look is appended to the name without parentheses, as in "buttonMiddlePressed".
    const std::pair<const char*, std::int32_t> looks[] = {{"Normal", ButtonHighlightNormalX},
                                                          {"Pressed", ButtonHighlightPressedX}};
    for (const auto& [look, x] : looks) {
        add(std::string("buttonTopEdge") + look, {x, ButtonTopEdgeY, ButtonHighlightWidth, ButtonTopEdgeHeight});
        add(std::string("buttonMiddle") + look, {x, ButtonMiddleY, ButtonHighlightWidth, ButtonMiddleHeight});
        add(std::string("buttonBottomEdge") + look,
            {x, ButtonBottomEdgeY, ButtonHighlightWidth, ButtonBottomEdgeHeight});
    }
    return p;
}

bool holds(SheetRect outer, SheetRect inner)
{
    // Edges may touch: a rectangle holds itself, and {0,0,10,10} holds {9,9,1,1} but not
    // {10,0,1,1}, since 10 + 1 > 10.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

const std::vector<SheetPicture>& sheetMapPictures()
{
    // Built on first call and kept; the pointers picturesAt returns stay valid for that reason.
    static const std::vector<SheetPicture> pictures = buildPictures();
    return pictures;
}

std::vector<const SheetPicture*> picturesAt(std::int32_t x, std::int32_t y)
{
    std::vector<const SheetPicture*> found;
    for (const SheetPicture& p : sheetMapPictures())
        if (holds(p.rect, {x, y, 1, 1})) found.push_back(&p);
    return found;
}

bool showsSheetWindow(const IndexedImage& image, std::int32_t dx, std::int32_t dy, SheetRect from, bool transparent)
{
    // A window that does not lie wholly inside the image is a mismatch; no partial compare is
    // made.
    if (dx < 0 || dy < 0 || dx + from.w > image.width() || dy + from.h > image.height()) return false;
    for (std::int32_t v = 0; v < from.h; ++v) {
        for (std::int32_t u = 0; u < from.w; ++u) {
            const std::uint8_t expected = testSheetPixel(from.x + u, from.y + v);
            // With transparent blits, sheet zeros may show anything underneath and are skipped.
            if (transparent && expected == 0) continue;
            // The first differing pixel ends the compare.
            if (image.at(dx + u, dy + v) != expected) return false;
        }
    }
    return true;
}

std::vector<SheetRect> findSheetWindow(const IndexedImage& image, std::int32_t dx, std::int32_t dy, std::int32_t w,
                                       std::int32_t h, bool transparent)
{
    std::vector<SheetRect> found;
    const Sheet& s = testSheet();
    // Tries every position at which a w × h window fits in the sheet. A 1 × 1 window holds one of
    // only 255 values and matches many places; larger windows narrow the matches down.
    for (std::int32_t sy = 0; sy + h <= s.height(); ++sy)
        for (std::int32_t sx = 0; sx + w <= s.width(); ++sx)
            if (showsSheetWindow(image, dx, dy, {sx, sy, w, h}, transparent)) found.push_back({sx, sy, w, h});
    return found;
}

std::string describeSheetWindow(SheetRect window)
{
    const auto size = std::to_string(window.w) + "x" + std::to_string(window.h);
    const SheetPicture* container = nullptr;
    for (const SheetPicture& p : sheetMapPictures()) {
        // An exact rectangle wins even when an earlier picture already holds the window.
        if (p.rect == window) return p.name;
        // Only the first holder in list order is kept.
        if (container == nullptr && holds(p.rect, window)) container = &p;
    }
    if (container != nullptr)
        return container->name + " part +" + std::to_string(window.x - container->rect.x) + ",+" +
               std::to_string(window.y - container->rect.y) + " " + size;
    // No picture holds the window, so it is named by its sheet position.
    return "sheet " + std::to_string(window.x) + "," + std::to_string(window.y) + " " + size;
}

} // namespace zx::test
