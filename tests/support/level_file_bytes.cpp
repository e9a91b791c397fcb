/*
 * Builds a sample level and writes level files by hand, field by field, for the reader tests.
 * fileOfKind lays out the magic for the kind, then width and height, "DATA", the field cells, the
 * actor cells, the two designs, the time limit, the mission and "XEND", putting the kind's markers
 * in between when asked. writeBytes stores the result so the readers can load it from disk.
 */
#include "tests/support/level_file_bytes.h"

#include <fstream>
#include <iterator>

#include "tests/support/level_builder.h"

namespace zx::test {

Level sampleLevel()
{
    Level level = levelFromRows({"####", "#..#", "#..#"});
    putPlayerStart(level, 1, 1, DirRight);
    // The teleport gets attribute 2 and phase 5, and its actor cell links it to (1, 2).
    putItem(level, 2, 2, ItemTeleport, 2, 5);
    setTeleportDestX(actorAt(level, 2, 2), 1);
    setTeleportDestY(actorAt(level, 2, 2), 2);
    level.wallDesign = 288;
    level.floorDesign = 352;
    level.timeLimitMs = 90000;
    level.mission = makeMission(MissionCollectDiamonds, 3, 4);
    return level;
}

Bytes fileOfKind(LevelFileKind kind, const Level& level, bool sMarkers, bool uMarker)
{
    Bytes out;
    // Any kind other than S or U is written with the F magic.
    const char* magic = kind == LevelFileKind::S ? "ZXL10S" : kind == LevelFileKind::U ? "ZXL10U" : "ZXL10F";
    putTag(out, magic, 6);
    putU32(out, static_cast<std::uint32_t>(level.width));
    putU32(out, static_cast<std::uint32_t>(level.height));
    putTag(out, "DATA", 4);
    // Kind S puts MarkerS before the fields, after the fields and after the actors; kind U puts
    // MarkerU once before the designs; kind F gets no markers.
    auto markerS = [&] {
        if (kind == LevelFileKind::S && sMarkers) out.insert(out.end(), std::begin(MarkerS), std::end(MarkerS));
    };
    markerS();
    for (Cell c : level.fields) putU32(out, c);
    markerS();
    for (Cell c : level.actors) putU32(out, c);
    markerS();
    if (kind == LevelFileKind::U && uMarker) out.insert(out.end(), std::begin(MarkerU), std::end(MarkerU));
    putU32(out, static_cast<std::uint32_t>(level.wallDesign));
    putU32(out, static_cast<std::uint32_t>(level.floorDesign));
    putU32(out, static_cast<std::uint32_t>(level.timeLimitMs));
    putU32(out, level.mission);
    putTag(out, "XEND", 4);
    return out;
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    // Nothing is checked, so a file that cannot be opened simply stays unwritten.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace zx::test
