#include "editor/field_drawing.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/gfx/blit.h"
#include "common/gfx/sheet_map.h"
#include "common/level/cell.h"

namespace zx {

namespace {

// Ping-pong frame orders: forward, then back without repeating the ends.
constexpr std::array<std::int32_t, 18> PingPong10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array<std::int32_t, 10> PingPong6{0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
constexpr std::array<std::int32_t, 16> PingPong9{0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};

bool holdsCell(const Level& level, std::int32_t x, std::int32_t y)
{
    if (!inBounds(level, x, y)) return false;
    const auto i = static_cast<std::size_t>(cellIndex(level, x, y));
    return i < level.fields.size() && i < level.actors.size();
}

void transparent(const BlitParams& p, const SheetRect& r, std::int32_t dx, std::int32_t dy)
{
    BlitTransparent(p, r.x, r.y, r.w, r.h, dx, dy);
}

void opaque(const BlitParams& p, const SheetRect& r)
{
    BlitOpaque(p, r.x, r.y, r.w, r.h, 0, 0);
}

void drawItem(const BlitParams& p, Cell c)
{
    const auto t = static_cast<std::int32_t>(itemPhase(c) & 31u);
    const auto a = static_cast<std::int32_t>(itemAttr(c));
    switch (itemKind(c)) {
    case ItemPadlock: transparent(p, sheet::padlock(PingPong10[static_cast<std::size_t>(t % 18)], a), 2, 2); break;
    case ItemKey: transparent(p, sheet::key(t % 10, a), 4, 4); break;
    case ItemDiamond: transparent(p, sheet::diamond(t % 6, a), 4, 4); break;
    case ItemHeart: transparent(p, sheet::heart(PingPong6[static_cast<std::size_t>(t % 10)], a), 4, 4); break;
    case ItemStart: opaque(p, sheet::startField(0)); break;
    case ItemExit: opaque(p, sheet::exitField(0)); break;
    case ItemArrow: transparent(p, sheet::arrow(a), 4, 4); break;
    case ItemBomb: transparent(p, a == 0 ? sheet::bomb(t % 24) : sheet::explosiveBomb(t % 12), 4, 4); break;
    case ItemTeleport:
        if ((a & 3) == 0) opaque(p, sheet::TeleportPlain);
        else opaque(p, sheet::teleport(PingPong9[static_cast<std::size_t>(t % 16)], a & 3));
        break;
    case ItemNumber: transparent(p, sheet::number(t % 24, a), 6, 6); break;
    case ItemRepairSet: transparent(p, sheet::repairSet(PingPong10[static_cast<std::size_t>(t % 18)]), 4, 4); break;
    default: break; // kinds 12..15 show nothing
    }
}

} // namespace

void drawField(const Level& level, const Sheet& sheetImage, IndexedImage& fieldBuffer, std::int32_t x, std::int32_t y)
{
    if (!holdsCell(level, x, y) || sheetImage.empty()) {
        std::fill(fieldBuffer.pixels().begin(), fieldBuffer.pixels().end(), NeutralFieldColour);
        return;
    }
    const BlitParams p = blitParams(sheetImage, fieldBuffer, ClipRect{0, 0, FieldPixels, FieldPixels});
    const std::size_t i = static_cast<std::size_t>(cellIndex(level, x, y));
    const Cell c = level.fields[i];
    const Cell a = level.actors[i];

    switch (groundType(c)) {
    case GroundEmpty: BlitOpaque(p, sheet::VoidTexture.x, sheet::VoidTexture.y, 32, 32, 0, 0); break;
    case GroundFloor: {
        opaque(p, sheet::floorTile(static_cast<std::int32_t>(variant(c)), level.floorDesign));
        for (EdgeSide side : {EdgeUp, EdgeRight, EdgeDown, EdgeLeft}) {
            const std::uint32_t mark = edgeMark(c, side);
            if (mark == 0) continue;
            // A mark value no level should hold (3) has no picture.
            if (mark > sheet::EdgeMarks.size()) continue;
            const sheet::EdgeMarkPicture& m = sheet::EdgeMarks[mark - 1][side];
            transparent(p, m.picture, m.dx, m.dy);
        }
        break;
    }
    case GroundWall: opaque(p, sheet::wallTile(static_cast<std::int32_t>(variant(c)), level.wallDesign)); break;
    default:
        // A ground type no level should hold: neutral, so nothing of the field drawn before shows.
        std::fill(fieldBuffer.pixels().begin(), fieldBuffer.pixels().end(), NeutralFieldColour);
        break;
    }
    if (itemKind(c) != ItemNone) drawItem(p, c);

    // A figure's picture is two fields high: the lower half stands on its field, the upper half
    // reaches into the field above. Kinds beyond the three robots have no picture of their own.
    const auto k = static_cast<std::int32_t>(actorKind(a));
    if (k >= 1 && k <= 4) {
        const auto d = static_cast<std::int32_t>(actorDir(a));
        transparent(p, SheetRect{64 + 160 * d, 64 * k - 32, 32, 32}, 0, 0);
    }
    if (holdsCell(level, x, y + 1)) {
        const Cell below = level.actors[static_cast<std::size_t>(cellIndex(level, x, y + 1))];
        const auto kb = static_cast<std::int32_t>(actorKind(below));
        if (kb >= 1 && kb <= 4) {
            const auto d = static_cast<std::int32_t>(actorDir(below));
            transparent(p, SheetRect{64 + 160 * d, 64 * (kb - 1), 32, 32}, 0, 0);
        }
    }
}

void redrawFields(ClientSurface& surface, const Level& level, const Sheet& sheetImage, IndexedImage& fieldBuffer,
                  const ViewPosition& view, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    for (std::int32_t y = y0; y <= y1; ++y) {
        for (std::int32_t x = x0; x <= x1; ++x) {
            drawField(level, sheetImage, fieldBuffer, x, y);
            StretchBlt(surface, (x - view.scrollX) * view.zoom, (y - view.scrollY) * view.zoom, view.zoom, view.zoom,
                       fieldBuffer, 0, 0, FieldPixels, FieldPixels);
        }
    }
}

FieldRange visibleFields(const Level& level, const ViewPosition& view, std::int32_t clientWidth,
                         std::int32_t clientHeight)
{
    return FieldRange{view.scrollX, view.scrollY,
                      std::min(level.width - 1, view.scrollX + clientWidth / view.zoom),
                      std::min(level.height - 1, view.scrollY + clientHeight / view.zoom)};
}

} // namespace zx
