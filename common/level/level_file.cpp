/*
 * Reads and writes level files in three kinds, told apart by a six-byte magic. All three share one
 * layout: width, height, "DATA", two layers of 32-bit cells, four design and mission values and
 * "XEND". Some kinds add four-byte markers at set places. levelFileSize gives each kind's exact
 * length. parseLevel uses it to refuse a size the bytes cannot hold before allocating, and
 * readLevelFile uses it to cap how much it reads. encodeLevel writes only kind U.
 */
#include "common/level/level_file.h"

#include <array>
#include <cstring>

namespace zx {

namespace {

constexpr std::size_t MagicLength = 6;
constexpr std::array<const char*, 3> Magics{"ZXL10S", "ZXL10U", "ZXL10F"};
constexpr std::array<std::uint8_t, 4> MarkerS{0xA9, 0xB7, 0xC5, 0xD3};
constexpr std::array<std::uint8_t, 4> MarkerU{0xB8, 0xC6, 0xD4, 0xE2};
constexpr std::size_t HeaderLength = MagicLength + 4 + 4 + 4; // magic, W, H, "DATA"

bool readLayer(ByteReader& in, std::uint64_t cells, std::vector<Cell>& layer)
{
    std::span<const std::uint8_t> raw;
    // Fails without touching layer when fewer than cells × 4 bytes remain.
    if (!in.take(static_cast<std::size_t>(cells * 4), raw)) return false;
    layer.resize(static_cast<std::size_t>(cells));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const auto* b = raw.data() + 4 * i;
        // Each cell is four bytes, lowest first: bytes 01 02 00 00 give 0x201.
        layer[i] = Cell{b[0]} | (Cell{b[1]} << 8) | (Cell{b[2]} << 16) | (Cell{b[3]} << 24);
    }
    return true;
}

void putLayer(Bytes& out, const std::vector<Cell>& layer)
{
    for (const Cell c : layer) putU32(out, c);
}

} // namespace

std::uint64_t levelFileSize(LevelFileKind kind, std::int32_t width, std::int32_t height)
{
    // n is one layer's bytes. The constants are the fixed parts: 18 header bytes, 16 for the four
    // values and 4 for "XEND", plus three markers for S (50), one for U (42) or none for F (38).
    // Example: a U level of 2 × 3 is 42 + 2 × 24 = 90 bytes.
    const std::uint64_t n = 4ull * static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height);
    switch (kind) {
    case LevelFileKind::S: return 50 + 2 * n;
    case LevelFileKind::U: return 42 + 2 * n;
    case LevelFileKind::F: return 38 + 2 * n;
    }
    return 0;
}

LevelReadOutcome parseLevel(std::span<const std::uint8_t> bytes)
{
    LevelReadOutcome out;
    ByteReader in(bytes);

    std::span<const std::uint8_t> magic;
    int kindIndex = -1;
    if (in.take(MagicLength, magic)) {
        for (int i = 0; i < static_cast<int>(Magics.size()); ++i) {
            if (std::memcmp(magic.data(), Magics[static_cast<std::size_t>(i)], MagicLength) == 0) {
                kindIndex = i;
                break;
            }
        }
    }
    if (kindIndex < 0) {
        out.status = LevelReadStatus::NotALevel;
        return out;
    }
    out.kind = static_cast<LevelFileKind>(kindIndex);
    // From here every early return reports a recognised kind whose contents cannot be used.
    out.status = LevelReadStatus::WrongData;

    Level level;
    if (!in.i32(level.width) || !in.i32(level.height)) return out;
    if (!in.expect("DATA", 4)) return out;
    // Only S carries a marker straight after "DATA". The HeaderLength + 4 subtracted below counts
    // it.
    if (out.kind == LevelFileKind::S && !in.expect(MarkerS.data(), MarkerS.size())) return out;

    // Only allocate for sizes the bytes at hand can really hold.
    if (level.width < 1 || level.height < 1) return out;
    const std::uint64_t cells = static_cast<std::uint64_t>(level.width) * static_cast<std::uint64_t>(level.height);
    // The bytes still to come after what has been read. For the 2 × 3 U level that is 90 − 18 =
    // 72: two 24-byte layers, the marker, four values and "XEND". Width and height are at least 1
    // here, so the unsigned casts in levelFileSize keep their values.
    const std::uint64_t needed = levelFileSize(out.kind, level.width, level.height) -
                                 (out.kind == LevelFileKind::S ? HeaderLength + 4 : HeaderLength);
    if (in.remaining() < needed) return out;

    if (!readLayer(in, cells, level.fields)) return out;
    if (out.kind == LevelFileKind::S && !in.expect(MarkerS.data(), MarkerS.size())) return out;
    if (!readLayer(in, cells, level.actors)) return out;
    if (out.kind == LevelFileKind::S && !in.expect(MarkerS.data(), MarkerS.size())) return out;
    // S puts a marker after each layer, U puts one after the actors, and F has none.
    if (out.kind == LevelFileKind::U && !in.expect(MarkerU.data(), MarkerU.size())) return out;
    std::uint32_t mission = 0;
    if (!in.i32(level.wallDesign) || !in.i32(level.floorDesign) || !in.i32(level.timeLimitMs) || !in.u32(mission))
        return out;
    level.mission = mission;
    if (!in.expect("XEND", 4)) return out;

    // The level is moved in only on success, so a failed parse leaves out.level at its default.
    out.level = std::move(level);
    out.status = LevelReadStatus::Ok;
    return out;
}

LevelReadOutcome readLevelFile(const std::filesystem::path& path)
{
    auto header = readFileBytes(path, HeaderLength);
    // An empty outcome keeps the default status CannotOpen.
    if (!header) return {};
    // Read no further than the largest file the header's size could describe.
    std::uint64_t limit = HeaderLength;
    // For the same width and height, the S size is the largest of the three kinds, so it bounds
    // every kind. A short header or a non-positive size leaves the limit at the header, and
    // parseLevel reports the file.
    if (header->size() == HeaderLength) {
        ByteReader in(*header);
        std::span<const std::uint8_t> magic;
        std::int32_t w = 0;
        std::int32_t h = 0;
        // The magic is skipped unchecked here because parseLevel checks it.
        in.take(MagicLength, magic);
        if (in.i32(w) && in.i32(h) && w > 0 && h > 0) limit = levelFileSize(LevelFileKind::S, w, h);
    }
    auto bytes = readFileBytes(path, limit);
    if (!bytes) return {};
    return parseLevel(*bytes);
}

Bytes encodeLevel(const Level& level)
{
    Bytes out;
    out.reserve(static_cast<std::size_t>(levelFileSize(LevelFileKind::U, level.width, level.height)));
    putTag(out, Magics[1], MagicLength);
    putU32(out, static_cast<std::uint32_t>(level.width));
    putU32(out, static_cast<std::uint32_t>(level.height));
    putTag(out, "DATA", 4);
    putLayer(out, level.fields);
    putLayer(out, level.actors);
    out.insert(out.end(), MarkerU.begin(), MarkerU.end());
    putU32(out, static_cast<std::uint32_t>(level.wallDesign));
    putU32(out, static_cast<std::uint32_t>(level.floorDesign));
    putU32(out, static_cast<std::uint32_t>(level.timeLimitMs));
    putU32(out, level.mission);
    putTag(out, "XEND", 4);
    return out;
}

LevelLoadResult loadResultOf(LevelReadStatus status)
{
    switch (status) {
    case LevelReadStatus::Ok: return LevelLoadResult::Loaded;
    case LevelReadStatus::CannotOpen: return LevelLoadResult::CannotOpen;
    case LevelReadStatus::NotALevel:
    // The loader reports a file that is not a level as wrong data.
    case LevelReadStatus::WrongData: return LevelLoadResult::WrongData;
    }
    return LevelLoadResult::WrongData;
}

bool writeLevelFile(const std::filesystem::path& path, const Level& level)
{
    return writeFileReplacing(path, encodeLevel(level));
}

} // namespace zx
