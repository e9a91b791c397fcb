/*
 * Composes the play field into the back buffer and then shows it. For each axis, it finds the
 * first field, the last field and the pixel scroll of a view centred on Pelko and clamped to the
 * level. It then draws, in this order: the void texture and ground, the items, the robots behind
 * Pelko, Pelko, the robots in front, and the demo sign, performance meter and pause notice
 * overlays. RenderPlayField copies the buffer, offset by the scroll, into the client surface.
 * Positions are computed in 64 bits and narrowed only through coord.
 */
#include "game/view/play_field.h"

#include <algorithm>
#include <string>

#include "common/gfx/box.h"
#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"

namespace zx {

namespace {

using namespace play_field;

// Field and figure positions are worked out in 64 bits, so that no value a saved game can hold
// overflows; a position that far out is off the buffer whichever way it is clamped.
constexpr std::int64_t CoordLimit = std::int64_t{1} << 24;
// Clamps to ±2^24 so that narrowing to 32 bits can never overflow.
constexpr std::int32_t coord(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, -CoordLimit, CoordLimit));
}

constexpr std::int32_t NoPicture = -1;

// A checked table lookup: NoPicture for an index outside the table.
template <std::size_t N>
constexpr std::int32_t entry(const std::array<std::int32_t, N>& table, std::int64_t index)
{
    // An index equal to N or above, or a negative one, gives NoPicture rather than reading past
    // the table.
    return index >= 0 && index < static_cast<std::int64_t>(N) ? table[static_cast<std::size_t>(index)] : NoPicture;
}

// Remainder with the sign of the dividend, of a value the game keeps in 32 bits.
constexpr std::int32_t mod(std::int64_t a, std::int32_t n) { return static_cast<std::int32_t>(a % n); }

// Headings divisible by 4 are walking directions and use walk frames; the others use turning
// pictures.
constexpr bool isHeading(std::int32_t h) { return h >= 0 && h < 16; }

struct Painter {
    const BlitParams& params;

    void opaque(SheetRect r, std::int64_t x, std::int64_t y) const
    {
        BlitOpaque(params, r.x, r.y, r.w, r.h, coord(x), coord(y));
    }
    void transparent(SheetRect r, std::int64_t x, std::int64_t y) const
    {
        BlitTransparent(params, r.x, r.y, r.w, r.h, coord(x), coord(y));
    }
};

// Where the view's fields lie and what they hold.
struct FieldGrid {
    const GameState& g;
    const PlayFieldView& view;

    // The buffer's pixel x of a field's left edge, with the view's first column at 0; for example,
    // first 5 and column 7 give 64.
    std::int64_t fieldX(std::int64_t column) const { return 32 * (column - view.x.first); }
    std::int64_t fieldY(std::int64_t row) const { return 32 * (row - view.y.first); }

    // The field layer's cell; 0 (an Empty field) outside the level.
    Cell field(std::int64_t column, std::int64_t row) const
    {
        const Cell* c = fieldCellIfHeld(g.level, column, row);
        return c ? *c : Cell{0};
    }
    bool inside(std::int64_t column, std::int64_t row) const { return holdsCell(g.level, column, row); }
};

// ---- Ground and items ----------------------------------------------------------------------------

void drawEdgeMarks(const Painter& paint, Cell c, std::int64_t bx, std::int64_t by)
{
    // Sides are indexed 0..3 as EdgeSide; a mark m uses row m-1 of the picture table.
    for (unsigned side = 0; side < 4; ++side) {
        const std::uint32_t mark = edgeMark(c, static_cast<EdgeSide>(side));
        if (mark == EdgeMarkNone || mark > sheet::EdgeMarks.size()) continue; // 3 has no picture
        const sheet::EdgeMarkPicture& m = sheet::EdgeMarks[mark - 1][side];
        paint.transparent(m.picture, bx + m.dx, by + m.dy);
    }
}

void drawItem(const Painter& paint, const GameState& g, const PlayFieldInputs& in, Cell c, std::int64_t column,
              std::int64_t row, std::int64_t bx, std::int64_t by)
{
    const auto a = static_cast<std::int32_t>(itemAttr(c));
    // The item's own phase shifts its animation against the others'.
    const std::uint32_t t = (itemPhase(c) & 31u) + static_cast<std::uint32_t>(g.tickCount);
    const auto step = [t](std::int32_t n) { return static_cast<std::int32_t>(t % static_cast<std::uint32_t>(n)); };
    // Negative when tickCount is negative, because mod keeps the dividend's sign; the animated
    // cases below skip drawing then.
    const std::int32_t tickFrame = mod(g.tickCount, sheet::GateFrames);

    switch (itemKind(c)) {
    case ItemPadlock:
        if (const std::int32_t f = entry(PP10, step(18)); f != NoPicture)
            paint.transparent(sheet::padlock(f, a), bx + 2, by + 2);
        break;
    case ItemKey: paint.transparent(sheet::key(step(10), a), bx + 4, by + 4); break;
    case ItemDiamond: paint.transparent(sheet::diamond(step(6), a), bx + 4, by + 4); break;
    case ItemHeart:
        if (const std::int32_t f = entry(PP6, step(10)); f != NoPicture)
            paint.transparent(sheet::heart(f, a), bx + 4, by + 4);
        break;
    case ItemStart: {
        // Only the current restart point is animated.
        const bool restartPoint = column == g.restartX && row == g.restartY;
        // A start field that is not the restart point always shows frame 0, so only the animated
        // one can be skipped.
        if (restartPoint && tickFrame < 0) break;
        paint.opaque(sheet::startField(restartPoint ? tickFrame : 0), bx, by);
        break;
    }
    case ItemExit: {
        // The exit opens, and animates, once the mission is done or when missions are switched
        // off.
        const bool open = g.missionDone == 1 || in.MissionenEinAus == 0;
        if (open && tickFrame < 0) break;
        paint.opaque(sheet::exitField(open ? tickFrame : 0), bx, by);
        break;
    }
    case ItemArrow: paint.transparent(sheet::arrow(a), bx + 4, by + 4); break;
    case ItemBomb:
        // Attribute 0 cycles 24 bomb frames; any other attribute cycles 12 explosive-bomb frames.
        if (a == 0) paint.transparent(sheet::bomb(step(24)), bx + 4, by + 4);
        else paint.transparent(sheet::explosiveBomb(step(12)), bx + 4, by + 4);
        break;
    case ItemTeleport:
        // Only the attribute's low two bits choose the teleport picture; 0 means the still tile.
        if ((a & 3) == 0) paint.opaque(sheet::TeleportPlain, bx, by);
        else if (const std::int32_t f = entry(PP9, step(16)); f != NoPicture)
            paint.opaque(sheet::teleport(f, a & 3), bx, by);
        break;
    case ItemNumber: paint.transparent(sheet::number(step(24), a), bx + 6, by + 6); break;
    case ItemRepairSet:
        if (const std::int32_t f = entry(PP10, step(18)); f != NoPicture)
            paint.transparent(sheet::repairSet(f), bx + 4, by + 4);
        break;
    default: break; // kinds 12..15 have no picture
    }
}

void drawVoidAndGround(const Painter& paint, const FieldGrid& grid, const GameState& g, const PlayFieldInputs& in)
{
    const PlayFieldView& v = grid.view;
    const BlitParams& p = paint.params;

    // One window of the void texture in the top-left field, copied to every other void field.
    paint.opaque({sheet::VoidTexture.x + v.tx, sheet::VoidTexture.y + v.ty, 32, 32}, 0, 0);
    // Void fields are those outside the level or with Empty ground. Each gets a copy of buffer
    // field (0,0). The first column starts one row down because that field is the source.
    for (std::int64_t column = v.x.first; column <= v.x.last; ++column) {
        for (std::int64_t row = column == v.x.first ? v.y.first + 1 : v.y.first; row <= v.y.last; ++row) {
            if (!grid.inside(column, row) || groundType(grid.field(column, row)) == GroundEmpty)
                CopyWithinBuffer(p, 0, 0, 32, 32, coord(grid.fieldX(column)), coord(grid.fieldY(row)));
        }
    }

    // This pass must follow the void copies: it may overwrite field (0,0), which the copies read
    // from.
    for (std::int64_t column = v.x.first; column <= v.x.last; ++column) {
        for (std::int64_t row = v.y.first; row <= v.y.last; ++row) {
            const Cell c = grid.field(column, row);
            const std::int64_t bx = grid.fieldX(column);
            const std::int64_t by = grid.fieldY(row);
            const auto var = static_cast<std::int32_t>(variant(c));
            // Edge marks go over floor only. Empty ground keeps its void, and items go on top of
            // any ground.
            if (groundType(c) == GroundFloor) {
                paint.opaque(sheet::floorTile(var, g.level.floorDesign), bx, by);
                drawEdgeMarks(paint, c, bx, by);
            } else if (groundType(c) == GroundWall) {
                paint.opaque(sheet::wallTile(var, g.level.wallDesign), bx, by);
            }
            if (itemKind(c) != ItemNone) drawItem(paint, g, in, c, column, row, bx, by);
        }
    }
}

// ---- Figures ---------------------------------------------------------------------------------------

// The four quarters of a standing picture flying apart, e ticks after the blow.
void drawQuarters(const Painter& paint, std::int32_t sx, std::int32_t y0, std::int64_t x, std::int64_t top,
                  std::int64_t e)
{
    // Each quarter is 16×32. The top quarters move 10 px sideways and 15 up per tick, the bottom
    // ones 15 sideways and 10 up. For example, e = 2 puts the top-left quarter at (x-20, top-30).
    paint.transparent({sx, y0, 16, 32}, x - 10 * e, top - 15 * e);
    paint.transparent({sx + 16, y0, 16, 32}, x + 16 + 10 * e, top - 15 * e);
    paint.transparent({sx, y0 + 32, 16, 32}, x - 15 * e, top + 32 - 10 * e);
    paint.transparent({sx + 16, y0 + 32, 16, 32}, x + 16 + 15 * e, top + 32 - 10 * e);
}

// A robot as it stands in the field whose picture position is (bx, by).
struct RobotPicture {
    enum class Kind { None, Destroyed, Walking, Turning } kind = Kind::None;
    std::int64_t x = 0;
    std::int64_t top = 0; // the top the passes compare with Pelko's
    std::int32_t sx = 0;
    std::int32_t y0 = 0;
    std::int64_t e = 0;
};

RobotPicture robotPicture(const Robot& r, std::int64_t bx, std::int64_t by)
{
    RobotPicture pic;
    // A kind above 15 marks a destroyed robot whose bits from 16 up count the ticks since the
    // blow; the low four bits still give its kind.
    const std::int32_t k = r.kind & 15;
    const std::int32_t h = r.heading;
    const std::int32_t p = r.step;
    // Robots have pictures for kinds 1..3 only.
    if (k < RobotPink || k > RobotGreen || !isHeading(h)) return pic;
    pic.y0 = sheet::figureRowY(k);
    pic.x = bx;
    // Pictures are 64 high, so starting 32 above the field puts their bottom at the field's
    // bottom.
    pic.top = by - 32;
    if (r.kind > 15) {
        pic.kind = RobotPicture::Kind::Destroyed;
        pic.sx = 40 * h + 64;
        pic.e = r.kind >> 16;
    } else if (h % 4 == 0) {
        // Walking shifts the picture 4 px per step against its heading. For example, heading 0 at
        // step 3 puts the top 12 px lower.
        const std::int32_t offset = entry(WalkFrameOffset, p);
        if (offset == NoPicture) return pic;
        pic.kind = RobotPicture::Kind::Walking;
        pic.sx = offset + 40 * h;
        if (h == 0) pic.top += 4 * p;
        if (h == 8) pic.top -= 4 * p;
        if (h == 4) pic.x -= 4 * p;
        if (h == 12) pic.x += 4 * p;
    } else {
        pic.kind = RobotPicture::Kind::Turning;
        // isHeading above keeps h within 0..15 for the table lookup.
        pic.sx = TurningX[static_cast<std::size_t>(h)];
    }
    return pic;
}

void drawRobot(const Painter& paint, const RobotPicture& pic)
{
    switch (pic.kind) {
    case RobotPicture::Kind::None: break;
    case RobotPicture::Kind::Destroyed: drawQuarters(paint, pic.sx, pic.y0, pic.x, pic.top, pic.e); break;
    case RobotPicture::Kind::Walking:
    case RobotPicture::Kind::Turning: paint.transparent({pic.sx, pic.y0, 32, 64}, pic.x, pic.top); break;
    }
}

// One pass over the rows firstRow..lastRow of the band around the view: robots in front of Pelko
// (`inFront`, their top below his) or behind him.
void robotPass(const Painter& paint, const FieldGrid& grid, std::int64_t firstRow, std::int64_t lastRow, bool inFront)
{
    const GameState& g = grid.g;
    const PlayFieldView& v = grid.view;
    // Robot indices are checked against both the table's size and robotCount, which is treated as
    // 0 if negative.
    const std::size_t tableSize = std::min(g.robots.size(), static_cast<std::size_t>(std::max(g.robotCount, 0)));
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        // Columns and rows beyond the view are visited because a picture reaches 32 px above its
        // field and walking shifts it further, so a neighbour can show inside the view.
        for (std::int64_t column = std::int64_t{v.x.first} - 1; column <= std::int64_t{v.x.last} + 1; ++column) {
            const Cell* actor = actorCellIfHeld(g.level, column, row);
            if (actor == nullptr || (*actor & RobotHere) == 0) continue;
            const std::size_t index = robotIndex(*actor);
            if (index >= tableSize) continue;
            const RobotPicture pic = robotPicture(g.robots[index], grid.fieldX(column), grid.fieldY(row));
            if (pic.kind == RobotPicture::Kind::None) continue;
            // A robot whose top equals Pelko's line counts as behind him. Each robot passes the
            // test in only one pass, even in rows both passes visit.
            if ((pic.top > v.figureLine) == inFront) drawRobot(paint, pic);
        }
    }
}

void drawPelko(const Painter& paint, const FieldGrid& grid, RandomState& random)
{
    const GameState& g = grid.g;
    const PlayFieldView& v = grid.view;
    // Pelko's buffer x. His top is the shared figure line, so robots are compared against the same
    // value.
    const std::int64_t x = std::int64_t{g.playerPixelX} - 32 * std::int64_t{v.x.first};
    const std::int64_t top = v.figureLine;
    const std::int32_t h = g.playerHeading;
    if (!isHeading(h)) return;
    // A turning heading shows its turning picture whatever sequence is running.
    if (h % 4 != 0) {
        paint.transparent({TurningX[static_cast<std::size_t>(h)], 0, 32, 64}, x, top);
        return;
    }
    // The standing picture for his heading, which the death and fall sequences cut up.
    const std::int32_t sx = 40 * h + 64;
    const std::int32_t walkOffset = entry(WalkFrameOffset, g.playerStep);
    const SheetRect walk{walkOffset + 40 * h, 0, 32, 64};
    const std::int32_t type = sequenceType(g.playerSequence);
    const std::int32_t t = sequenceTicks(g.playerSequence);

    // Sequence 0 is plain standing or walking by the step's frame.
    if (g.playerSequence == 0) {
        if (walkOffset != NoPicture) paint.transparent(walk, x, top);
    } else if (type == SequenceTeleport) {
        // Dissolves until t reaches 12, then forms again at the destination.
        if (walkOffset == NoPicture) return;
        // f falls from 11 at t 0 to 0 at t 11, then rises from 0 at t 12, and is passed to
        // BlitDissolve.
        const std::int32_t f = t < 12 ? 11 - t : t - 12;
        BlitDissolve(paint.params, walk.x, walk.y, walk.w, walk.h, coord(x), coord(top), f, random);
    } else if (type == SequenceDeath) {
        // With e = t - 2, the quarters stay together at t 2 and fly apart afterwards.
        drawQuarters(paint, sx, 0, x, top, t - 2);
    } else if (type == SequenceFall) {
        // Sinks 8 pixels a tick, cut into three bands that show only in front of the hole below.
        const std::int32_t e = t - 2;
        // Tracing e = 5: q 1, r 1, r1 = playerY. The top band (24 high) shows at top+40 because e
        // < 8. The middle band (source y 24) shows at top+64 only over a hole at playerY+1. The
        // bottom band (8 high) shows at top+96 only over a hole at playerY+2. The bands join
        // without gaps.
        const std::int32_t q = e / 4;
        const std::int32_t r = e % 4;
        const std::int64_t r1 = std::int64_t{g.playerY} + q - 1;
        const auto holeAt = [&](std::int64_t row) {
            return grid.inside(g.playerX, row) && groundType(grid.field(g.playerX, row)) == GroundEmpty;
        };
        if (e < 8 || holeAt(r1)) paint.transparent({sx, 0, 32, 32 - 8 * r}, x, top + 8 * e);
        if (e < 4 || holeAt(r1 + 1)) paint.transparent({sx, 32 - 8 * r, 32, 32}, x, top + 32 * q + 32);
        if (holeAt(r1 + 2)) paint.transparent({sx, 64 - 8 * r, 32, 8 * r}, x, top + 32 * q + 64);
    }
    // Any other sequence value has no picture.
}

// ---- Overlays --------------------------------------------------------------------------------------

void drawDemoSign(const Painter& paint, const PlayFieldView& v, std::int32_t tickCount, std::int32_t viewWidth,
                  std::int32_t viewHeight)
{
    // Skipped for a negative frame, which a negative tickCount gives. q picks the corner within
    // each 100-tick cycle.
    const std::int32_t frame = mod(tickCount / 25, sheet::DemoSignFrames);
    if (frame < 0) return;
    // Moves on clockwise every 25 ticks, starting at the top left.
    const std::int32_t q = mod(tickCount, 100);
    // Positions are offset by the scroll because the buffer is shown starting at (scroll.x,
    // scroll.y).
    const std::int64_t left = v.x.scroll + 12;
    const std::int64_t right = std::int64_t{32} * viewWidth + v.x.scroll - 79;
    const std::int64_t upper = v.y.scroll + 12;
    const std::int64_t lower = std::int64_t{32} * viewHeight + v.y.scroll - 31;
    const SheetRect sign = sheet::demoSign(frame);
    if (q < 25) paint.transparent(sign, left, upper);
    else if (q < 50) paint.transparent(sign, right, upper);
    else if (q < 75) paint.transparent(sign, right, lower);
    else paint.transparent(sign, left, lower);
}

void drawPerformanceMeter(const Painter& paint, const PlayFieldView& v, const LatenessRecord& lateness)
{
    const std::int32_t sx = v.x.scroll;
    const std::int32_t sy = v.y.scroll;
    paint.opaque(sheet::PerformanceMeter, sx + 10, sy + 10);
    // The percentage is 240 less the sum of the ring's values, scaled to 100 and clamped to
    // 0..100. For example, values summing to 60 give 75%. Values without a bar picture still
    // count.
    std::int64_t rest = 240;
    for (std::size_t i = 0; i < lateness.latenessRing.size(); ++i) {
        const std::int32_t value = lateness.latenessRing[i];
        if (value >= 0 && value < sheet::LatenessValues)
            paint.opaque(sheet::performanceBarCell(value), sx + 12 + 6 * static_cast<std::int64_t>(i), sy + 12);
        rest -= value;
    }
    // The marker sits over ring slot latenessPos, at 6 px per slot, one pixel up and left of the
    // bar cells.
    paint.transparent(sheet::PerformanceMarker, sx + 11 + 6 * std::int64_t{lateness.latenessPos}, sy + 11);
    const std::int64_t percent = std::clamp<std::int64_t>(rest * 100 / 240, 0, 100);
    const std::string text = std::to_string(percent) + "%";
    DrawFontTextCentred(paint.params, text, sy + 18, sx + 42);
}

void drawPauseNotice(const Painter& paint, const PlayFieldView& v, std::int32_t viewWidth, std::int32_t viewHeight)
{
    const BlitParams& p = paint.params;
    // Dims everything drawn so far, the other overlays included.
    const IndexedImage& buffer = *p.destination;
    // Dimming tiles of 32×16 cover the whole buffer, including the scroll margin that is not
    // shown.
    for (std::int32_t x = 0; x < buffer.width(); x += 32)
        for (std::int32_t y = 0; y < buffer.height(); y += 16) paint.transparent(sheet::DimmingPattern, x, y);

    // A 224×128 box, 7 by 4 fields, centred on the view. For example, with 12 fields across the
    // box starts 80 px in, and the text centre lies 193 px in.
    const std::int32_t boxY = v.y.scroll + 32 * (viewHeight - 4) / 2;
    DrawBox(p, v.x.scroll + 32 * (viewWidth - 7) / 2, boxY, 224, 128, 1, 0, true);
    const std::int32_t cx = v.x.scroll + 32 * viewWidth / 2 + 1;
    DrawFontTextCentred(p, "PAUSED", boxY + 38, cx);
    DrawFontTextCentred(p, "Continue with F3", boxY + 68, cx);
}

} // namespace

// Example: player pixel 320 with 12 fields gives left 144, so first 4 and scroll 16. With a level
// of 40 fields, last is 16, one extra field because of the scroll.
ViewAxis viewAxis(std::int32_t playerPixel, std::int32_t viewFields, std::int32_t levelFields)
{
    // Adding 100 fields keeps the operands positive, so the division floors for any left edge
    // above -3200.
    const std::int64_t left = std::int64_t{playerPixel} + 16 - 16 * std::int64_t{viewFields};
    std::int64_t first = (left + 3200) / 32 - 100;
    std::int64_t scroll = (left + 3200) % 32;
    if (first < 0) {
        first = 0;
        scroll = 0;
    }
    // Applied after the left clamp, so the right end wins. Reaching the level's end exactly, as
    // first 4 with 12 fields in a 16-field level, also zeroes the scroll.
    if (first + viewFields >= levelFields) {
        first = std::int64_t{levelFields} - viewFields;
        scroll = 0;
    }
    ViewAxis axis;
    axis.first = static_cast<std::int32_t>(first);
    axis.scroll = static_cast<std::int32_t>(scroll);
    // A nonzero scroll shows part of one more field, so last includes it.
    axis.last = static_cast<std::int32_t>(scroll == 0 ? first + viewFields - 1 : first + viewFields);
    return axis;
}

// p is the view's left pixel. The offset advances one step for every two pixels p moves, less the
// scroll the buffer is shifted by when shown. The final % 32 keeps it within 0..31. For example, p
// 144 gives 24.
std::int32_t voidTextureOffset(const ViewAxis& axis)
{
    const std::int64_t p = 32 * std::int64_t{axis.first} + axis.scroll;
    return static_cast<std::int32_t>((p / 2 + 32 - (p + 3200) % 32 + 3200) % 32);
}

PlayFieldView playFieldView(const GameState& g, std::int32_t viewWidth, std::int32_t viewHeight)
{
    PlayFieldView v;
    v.x = viewAxis(g.playerPixelX, viewWidth, g.level.width);
    v.y = viewAxis(g.playerPixelY, viewHeight, g.level.height);
    v.tx = voidTextureOffset(v.x);
    v.ty = voidTextureOffset(v.y);
    // Pelko's picture top in buffer coordinates: 32 above his pixel y relative to the first row,
    // just as robots sit 32 above their field.
    v.figureLine = coord(std::int64_t{g.playerPixelY} - 32 * std::int64_t{v.y.first} - 32);
    return v;
}

PlayFieldView ComposePlayField(const BlitParams& params, std::int32_t viewWidth, std::int32_t viewHeight,
                               const GameState& g, const PlayFieldInputs& in, RandomState& random)
{
    const PlayFieldView v = playFieldView(g, viewWidth, viewHeight);
    // Without a destination, only the geometry is returned and nothing is drawn.
    if (params.destination == nullptr) return v;
    const Painter paint{params};
    const FieldGrid grid{g, v};

    drawVoidAndGround(paint, grid, g, in);

    // Robots higher on the screen than Pelko stand behind him, lower ones in front; the two passes
    // overlap by a few rows, and the test against his line draws each robot once.
    const std::int64_t behindLast = std::min<std::int64_t>(std::int64_t{v.y.last} + 2, std::int64_t{g.playerY} + 1);
    const std::int64_t frontFirst = std::max<std::int64_t>(std::int64_t{v.y.first} - 1, std::int64_t{g.playerY} - 1);
    robotPass(paint, grid, std::int64_t{v.y.first} - 1, behindLast, false);
    drawPelko(paint, grid, random);
    robotPass(paint, grid, frontFirst, std::int64_t{v.y.last} + 2, true);

    if (in.DemoMode) drawDemoSign(paint, v, g.tickCount, viewWidth, viewHeight);
    if (in.PerfDisplay) drawPerformanceMeter(paint, v, in.lateness);
    // Drawn only for a pause the user asked for, and drawn last, so the dimming covers the other
    // overlays too.
    if (in.clockStopped == 1 && in.pausedByUser == 1) drawPauseNotice(paint, v, viewWidth, viewHeight);
    return v;
}

void RenderPlayField(const ViewSurfaces& v, const GameState& g, const PlayFieldInputs& in, RandomState& random)
{
    const std::int32_t viewWidth = v.layout.viewWidth;
    const std::int32_t viewHeight = v.layout.viewHeight;
    const PlayFieldView view = ComposePlayField(v.blitParams(), viewWidth, viewHeight, g, in, random);
    // The back buffer is drawn from field first at pixel 0. Starting the copy at the scroll offset
    // crops the partial field and puts the view at margin m on both axes.
    BitBlt(v.surface, v.layout.m, v.layout.m, 32 * viewWidth, 32 * viewHeight, v.backBuffer, view.x.scroll,
           view.y.scroll);
}

} // namespace zx
