/*
 * Writes a level as one JSON object on a single line: the file kind as an integer, the size and
 * properties, then the fields and actors layers as arrays of cell values.
 */
#include "tools/zxlc/level_json.h"

namespace zx {

namespace {

void writeLayer(std::ostream& out, const std::vector<Cell>& layer)
{
    out << '[';
    // Cells are plain numbers separated by commas; an empty layer gives [].
    for (std::size_t i = 0; i < layer.size(); ++i) out << (i ? "," : "") << layer[i];
    out << ']';
}

} // namespace

void writeLevelJson(std::ostream& out, const Level& level, LevelFileKind kind)
{
    out << "{\"kind\":" << static_cast<int>(kind) << ",\"width\":" << level.width << ",\"height\":" << level.height
        << ",\"wallDesign\":" << level.wallDesign << ",\"floorDesign\":" << level.floorDesign
        << ",\"timeLimitMs\":" << level.timeLimitMs << ",\"mission\":" << level.mission << ",\"fields\":";
    writeLayer(out, level.fields);
    out << ",\"actors\":";
    writeLayer(out, level.actors);
    out << "}\n";
}

} // namespace zx
