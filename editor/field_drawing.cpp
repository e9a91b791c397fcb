#include "editor/field_drawing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "common/gfx/blit.h"
#include "common/gfx/sheet_map.h"
#include "common/level/cell.h"

namespace zx {

namespace {

// Ping-pong frame orders: forward, then back without repeating the ends.
constexpr std::array<std::int32_t, 18> PingPong10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array<std::int32_t, 10> PingPong6{0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
constexpr std::array<std::int32_t, 16> PingPong9{0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};

bool insideSheet(const Sheet& sheetImage, const SheetRect& r)
{
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && std::int64_t{r.x} + r.w <= sheetImage.width() &&
           std::int64_t{r.y} + r.h <= sheetImage.height();
}

// One drawing step of a field: a fill with the neutral colour, or a picture of the sheet drawn
// opaque or transparent at (dx, dy) in the field.
struct FieldStep {
    enum class Kind : std::uint8_t { Fill, Opaque, Transparent };
    Kind kind = Kind::Fill;
    SheetRect picture;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};

// Everything a field shows, bottom first: ground, up to four edge marks, item, figure, figure below.
struct FieldSteps {
    std::array<FieldStep, 8> steps{};
    std::size_t count = 0;

    void fill() { steps[count++] = FieldStep{}; }
    void opaque(const SheetRect& r, std::int32_t dx = 0, std::int32_t dy = 0)
    {
        steps[count++] = FieldStep{FieldStep::Kind::Opaque, r, dx, dy};
    }
    void transparent(const SheetRect& r, std::int32_t dx, std::int32_t dy)
    {
        steps[count++] = FieldStep{FieldStep::Kind::Transparent, r, dx, dy};
    }
    // The ground covers the whole field; where its picture lies outside the sheet (a pattern or
    // design no level should hold) the field is neutral, never what the buffer held before.
    void ground(const Sheet& sheetImage, const SheetRect& r)
    {
        if (insideSheet(sheetImage, r)) opaque(r);
        else fill();
    }
};

void addItem(FieldSteps& f, Cell c)
{
    const auto t = static_cast<std::int32_t>(itemPhase(c) & 31u);
    const auto a = static_cast<std::int32_t>(itemAttr(c));
    switch (itemKind(c)) {
    case ItemPadlock: f.transparent(sheet::padlock(PingPong10[static_cast<std::size_t>(t % 18)], a), 2, 2); break;
    case ItemKey: f.transparent(sheet::key(t % 10, a), 4, 4); break;
    case ItemDiamond: f.transparent(sheet::diamond(t % 6, a), 4, 4); break;
    case ItemHeart: f.transparent(sheet::heart(PingPong6[static_cast<std::size_t>(t % 10)], a), 4, 4); break;
    case ItemStart: f.opaque(sheet::startField(0)); break;
    case ItemExit: f.opaque(sheet::exitField(0)); break;
    case ItemArrow: f.transparent(sheet::arrow(a), 4, 4); break;
    case ItemBomb: f.transparent(a == 0 ? sheet::bomb(t % 24) : sheet::explosiveBomb(t % 12), 4, 4); break;
    case ItemTeleport:
        if ((a & 3) == 0) f.opaque(sheet::TeleportPlain);
        else f.opaque(sheet::teleport(PingPong9[static_cast<std::size_t>(t % 16)], a & 3));
        break;
    case ItemNumber: f.transparent(sheet::number(t % 24, a), 6, 6); break;
    case ItemRepairSet: f.transparent(sheet::repairSet(PingPong10[static_cast<std::size_t>(t % 18)]), 4, 4); break;
    default: break; // kinds 12..15 show nothing
    }
}

FieldSteps composeField(const Level& level, const Sheet& sheetImage, std::int32_t x, std::int32_t y)
{
    FieldSteps f;
    if (!holdsCell(level, x, y) || sheetImage.empty()) {
        f.fill();
        return f;
    }
    const Cell c = fieldCell(level, x, y);
    const Cell a = actorCell(level, x, y);

    switch (groundType(c)) {
    case GroundEmpty: f.ground(sheetImage, SheetRect{sheet::VoidTexture.x, sheet::VoidTexture.y, 32, 32}); break;
    case GroundFloor: {
        f.ground(sheetImage, sheet::floorTile(static_cast<std::int32_t>(variant(c)), level.floorDesign));
        for (EdgeSide side : {EdgeUp, EdgeRight, EdgeDown, EdgeLeft}) {
            const std::uint32_t mark = edgeMark(c, side);
            if (mark == 0) continue;
            // A mark value no level should hold (3) has no picture.
            if (mark > sheet::EdgeMarks.size()) continue;
            const sheet::EdgeMarkPicture& m = sheet::EdgeMarks[mark - 1][side];
            f.transparent(m.picture, m.dx, m.dy);
        }
        break;
    }
    case GroundWall:
        f.ground(sheetImage, sheet::wallTile(static_cast<std::int32_t>(variant(c)), level.wallDesign));
        break;
    default:
        // A ground type no level should hold: neutral, so nothing of the field drawn before shows.
        f.fill();
        break;
    }
    if (itemKind(c) != ItemNone) addItem(f, c);

    // A figure's picture is two fields high: the lower half stands on its field, the upper half
    // reaches into the field above. Kinds beyond the three robots have no picture of their own.
    const auto k = static_cast<std::int32_t>(actorKind(a));
    if (k >= 1 && k <= 4) {
        const auto d = static_cast<std::int32_t>(actorDir(a));
        f.transparent(SheetRect{64 + 160 * d, 64 * k - 32, 32, 32}, 0, 0);
    }
    if (holdsCell(level, x, y + 1)) {
        const Cell below = actorCell(level, x, y + 1);
        const auto kb = static_cast<std::int32_t>(actorKind(below));
        if (kb >= 1 && kb <= 4) {
            const auto d = static_cast<std::int32_t>(actorDir(below));
            f.transparent(SheetRect{64 + 160 * d, 64 * (kb - 1), 32, 32}, 0, 0);
        }
    }
    return f;
}

// The field shrunk to n × n pixels (n < 32) as stretching the whole field would show it: pixel
// (i, j) is field pixel (i × 32 / n, j × 32 / n). Only those pixels are composed, each by the same
// steps and rules as the blits (a picture not wholly in the sheet draws nothing; the field clips).
void drawFieldSampled(const FieldSteps& f, const Sheet& sheetImage, std::span<const std::int32_t> at, std::uint8_t* out)
{
    const auto n = at.size();
    for (std::size_t s = 0; s < f.count; ++s) {
        const FieldStep& step = f.steps[s];
        if (step.kind == FieldStep::Kind::Fill) {
            std::fill(out, out + n * n, NeutralFieldColour);
            continue;
        }
        const SheetRect& r = step.picture;
        if (!insideSheet(sheetImage, r)) continue;
        const std::int64_t x0 = std::max<std::int64_t>(step.dx, 0);
        const std::int64_t y0 = std::max<std::int64_t>(step.dy, 0);
        const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{step.dx} + r.w, FieldPixels);
        const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{step.dy} + r.h, FieldPixels);
        const bool opaque = step.kind == FieldStep::Kind::Opaque;
        for (std::size_t j = 0; j < n; ++j) {
            if (at[j] < y0 || at[j] >= y1) continue;
            const std::uint8_t* from = sheetImage.row(r.y + at[j] - step.dy);
            std::uint8_t* to = out + j * n;
            for (std::size_t i = 0; i < n; ++i) {
                if (at[i] < x0 || at[i] >= x1) continue;
                const std::uint8_t v = from[r.x + at[i] - step.dx];
                if (opaque || v != 0) to[i] = v;
            }
        }
    }
}

} // namespace

void drawField(const Level& level, const Sheet& sheetImage, IndexedImage& fieldBuffer, std::int32_t x, std::int32_t y)
{
    const FieldSteps f = composeField(level, sheetImage, x, y);
    const BlitParams p = blitParams(sheetImage, fieldBuffer, ClipRect{0, 0, FieldPixels, FieldPixels});
    for (std::size_t s = 0; s < f.count; ++s) {
        const FieldStep& step = f.steps[s];
        const SheetRect& r = step.picture;
        switch (step.kind) {
        case FieldStep::Kind::Fill:
            std::fill(fieldBuffer.pixels().begin(), fieldBuffer.pixels().end(), NeutralFieldColour);
            break;
        case FieldStep::Kind::Opaque: BlitOpaque(p, r.x, r.y, r.w, r.h, step.dx, step.dy); break;
        case FieldStep::Kind::Transparent: BlitTransparent(p, r.x, r.y, r.w, r.h, step.dx, step.dy); break;
        }
    }
}

void redrawFieldsStretched(ClientSurface& surface, const Level& level, const Sheet& sheetImage,
                           IndexedImage& fieldBuffer, const ViewPosition& view, std::int32_t x0, std::int32_t y0,
                           std::int32_t x1, std::int32_t y1)
{
    for (std::int32_t y = y0; y <= y1; ++y) {
        for (std::int32_t x = x0; x <= x1; ++x) {
            drawField(level, sheetImage, fieldBuffer, x, y);
            StretchBlt(surface, (x - view.scrollX) * view.zoom, (y - view.scrollY) * view.zoom, view.zoom, view.zoom,
                       fieldBuffer, 0, 0, FieldPixels, FieldPixels);
        }
    }
}

void redrawFields(ClientSurface& surface, const Level& level, const Sheet& sheetImage, IndexedImage& fieldBuffer,
                  const ViewPosition& view, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const std::int32_t n = view.zoom;
    if (n >= FieldPixels || n <= 0) {
        redrawFieldsStretched(surface, level, sheetImage, fieldBuffer, view, x0, y0, x1, y1);
        return;
    }
    // Shrinking drops rows and columns: compose only the pixels that stay.
    std::array<std::int32_t, FieldPixels> at{};
    for (std::int32_t i = 0; i < n; ++i) at[static_cast<std::size_t>(i)] = i * FieldPixels / n;
    const std::span<const std::int32_t> samples(at.data(), static_cast<std::size_t>(n));
    std::array<std::uint8_t, FieldPixels * FieldPixels> shrunk{};
    const std::int64_t width = surface.width();
    const std::int64_t height = surface.height();
    for (std::int32_t y = y0; y <= y1; ++y) {
        const std::int64_t top = (std::int64_t{y} - view.scrollY) * n;
        if (top + n <= 0 || top >= height) continue;
        for (std::int32_t x = x0; x <= x1; ++x) {
            const std::int64_t left = (std::int64_t{x} - view.scrollX) * n;
            if (left + n <= 0 || left >= width) continue;
            drawFieldSampled(composeField(level, sheetImage, x, y), sheetImage, samples, shrunk.data());
            const std::int64_t i0 = std::max<std::int64_t>(0, -left);
            const std::int64_t i1 = std::min<std::int64_t>(n, width - left);
            for (std::int64_t j = std::max<std::int64_t>(0, -top); j < n && top + j < height; ++j) {
                std::memcpy(surface.pixels.row(static_cast<std::int32_t>(top + j)) + left + i0,
                            shrunk.data() + j * n + i0, static_cast<std::size_t>(i1 - i0));
            }
        }
    }
}

FieldRange visibleFields(const Level& level, const ViewPosition& view, std::int32_t clientWidth,
                         std::int32_t clientHeight)
{
    return FieldRange{view.scrollX, view.scrollY, std::min(level.width - 1, view.scrollX + clientWidth / view.zoom),
                      std::min(level.height - 1, view.scrollY + clientHeight / view.zoom)};
}

} // namespace zx
