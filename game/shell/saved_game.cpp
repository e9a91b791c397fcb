/*
 * Converts game state to and from the saved-game bytes. The file holds a six-byte tag choosing
 * kind F or S, the names, the level size, both cell layers, the level settings, the robot table,
 * the player block, the counter arrays, the tail block and a closing tag. Kind S adds a marker
 * between sections. encodeSavedGame and parseSavedGame walk the same order through shared tables
 * of field pointers. The parser then checks every index-like value before returning anything, and
 * the file-level functions wrap both with the game's messages.
 */
#include "game/shell/saved_game.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/level/item_ranges.h"
#include "common/level/level_checks.h"
#include "common/text/utf8.h"
#include "game/sim/level_start.h"
#include "game/sim/missions.h"

namespace zx {

namespace {

constexpr std::array<std::uint8_t, 4> Marker{0xA9, 0xB7, 0xC5, 0xD3};
// Everything but the layers and the robot table, for kind F; kind S adds five markers.
constexpr std::uint64_t FixedSizeF = 1586;
constexpr std::uint64_t RobotBytes = 48;

constexpr const char* GameCaption = "Zarnix";

void putI32(Bytes& out, std::int32_t v) { putU32(out, static_cast<std::uint32_t>(v)); }

// Writes a fixed-size field: the kept bytes are followed by zeros up to the field size. With the
// cut at field - 1 bytes, at least one zero follows the name, which readName requires.
void putName(Bytes& out, const std::string& name, std::size_t field)
{
    const std::string_view kept = cutUtf8(name, field - 1);
    out.insert(out.end(), kept.begin(), kept.end());
    out.insert(out.end(), field - kept.size(), 0);
}

// Pointers to the player block's fields, in file order.
std::array<std::int32_t*, 15> playerBlock(GameState& g)
{
    // Encoder and parser both iterate these pointers, so their order is the file's order;
    // reordering them changes the format.
    return {&g.playerX,         &g.playerY,         &g.playerStep,     &g.playerHeading, &g.playerTargetHeading,
            &g.playerStepDelta, &g.playerTurnDelta, &g.playerSequence, &g.playerPixelX,  &g.playerPixelY,
            &g.targetX,         &g.targetY,         &g.teleportArmed,  &g.tickCount,     &g.elapsedMs};
}
std::array<std::int32_t*, 8> tailBlock(GameState& g)
{
    return {&g.vanishCount, &g.restartX, &g.restartY, &g.score, &g.energy, &g.lives, &g.missionDone, &g.exitCounter};
}
// These twelve four-byte fields make up the 48 RobotBytes per robot that the parser checks against
// the bytes left.
std::array<std::int32_t*, 12> robotFields(Robot& r)
{
    return {&r.kind,          &r.x,         &r.y,         &r.targetX, &r.targetY, &r.step, &r.heading,
            &r.targetHeading, &r.stepDelta, &r.turnDelta, &r.wait,    &r.detour};
}

// The whole fixed field is consumed even for a short name, so the reader stays aligned; bytes
// after the first zero are ignored.
bool readName(ByteReader& in, std::size_t field, std::string& out)
{
    std::span<const std::uint8_t> raw;
    if (!in.take(field, raw)) return false;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(raw.data(), 0, raw.size()));
    if (!end) return false; // the name must end within its field
    out.assign(reinterpret_cast<const char*>(raw.data()), static_cast<std::size_t>(end - raw.data()));
    return true;
}

bool readLayer(ByteReader& in, std::vector<Cell>& layer, std::size_t cells)
{
    // The caller has already checked that enough bytes remain for this many cells before the layer
    // is sized.
    layer.resize(cells);
    for (Cell& c : layer)
        if (!in.u32(c)) return false;
    return true;
}

bool inRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }
bool isTurnDelta(std::int32_t d) { return d == 0 || d == 1 || d == -1 || d == 15; }

bool robotIsSane(const Level& level, const Robot& r)
{
    // Kind 0 is an empty slot and needs no other check.
    if (r.kind == 0) return true;
    // The low 16 bits give the type. An alive robot has type 1..3 and zero upper bits; a destroyed
    // one has type 1..3 plus RobotDestroyedFlag and upper bits in 0..8.
    const std::int32_t kind = r.kind & 0xFFFF;
    const bool alive = inRange(kind, 1, 3) && (r.kind >> 16) == 0;
    const bool destroyed = inRange(kind, 1 + RobotDestroyedFlag, 3 + RobotDestroyedFlag) && inRange(r.kind >> 16, 0, 8);
    return (alive || destroyed) && inBounds(level, r.x, r.y) && inBounds(level, r.targetX, r.targetY) &&
           inRange(r.step, 0, 8) && inRange(r.heading, 0, 15) && inRange(r.targetHeading, 0, 15) &&
           inRange(r.stepDelta, -1, 1) && isTurnDelta(r.turnDelta) && inRange(r.detour, 0, 1);
}

// The counters as the rules leave them: every item counted was picked from a field of this level
// (so no counter exceeds the fields), every destroyed robot is one of the level's, a life is won
// for each 10000 points, and the exit is reported for a limited number of ticks. So no counter
// can run past its 32-bit range while the game goes on.
bool countersAreSane(const GameState& g)
{
    const std::int32_t cells = g.level.width * g.level.height;
    const auto perField = [cells](std::int32_t v) { return inRange(v, 0, cells); };
    const auto allPerField = [&](const auto& counts) { return std::all_of(counts.begin(), counts.end(), perField); };
    const auto perRobot = [&](std::int32_t v) { return inRange(v, 0, g.robotCount); };
    return g.score >= 0 && inRange(g.lives, 1, StartLives + g.score / ExtraLifePoints) &&
           inRange(g.energy, 0, FullEnergy) && perField(g.bombs) && perField(g.repairSets) && allPerField(g.keys) &&
           allPerField(g.padlocksOpened) && allPerField(g.diamondsCollected) &&
           std::all_of(g.robotsDestroyed.begin(), g.robotsDestroyed.end(), perRobot) &&
           (g.level.timeLimitMs >= 0 || g.level.timeLimitMs == NoTimeLimit) && g.tickCount >= 0 && g.elapsedMs >= 0 &&
           inRange(g.exitCounter, 0, ExitReports);
}

bool stateIsSane(const GameState& g)
{
    const Level& level = g.level;
    // A nonzero result from checkLevelFields rejects the level, and with it the whole state.
    if (checkLevelFields(level)) return false;
    if (!inRange(g.robotCount, 0, MaxRobots)) return false;
    for (std::int32_t i = 0; i < g.robotCount; ++i)
        if (!robotIsSane(level, g.robots[static_cast<std::size_t>(i)])) return false;
    // Every robot reference in the actor layer must point into the used part of the robot table.
    for (const Cell a : level.actors)
        if (robotHere(a) && static_cast<std::int32_t>(robotIndex(a)) >= g.robotCount) return false;

    const std::int32_t sequenceKind = sequenceType(g.playerSequence);
    // Pixel coordinates allow 32 per field: on a level 10 fields wide, playerPixelX may be 0..320.
    if (!inBounds(level, g.playerX, g.playerY) || !inBounds(level, g.targetX, g.targetY) ||
        !inBounds(level, g.restartX, g.restartY) || !inRange(g.playerStep, 0, 8) || !inRange(g.playerHeading, 0, 15) ||
        !inRange(g.playerTargetHeading, 0, 15) || !inRange(g.playerStepDelta, -1, 1) ||
        !isTurnDelta(g.playerTurnDelta) ||
        !(g.playerSequence == 0 || inRange(sequenceKind, SequenceTeleport, SequenceFall)) || g.playerSequence < 0 ||
        !inRange(g.teleportArmed, 0, 1) || !inRange(g.missionDone, 0, 1) ||
        !inRange(g.playerPixelX, 0, level.width * 32) || !inRange(g.playerPixelY, 0, level.height * 32))
        return false;

    if (!countersAreSane(g)) return false;

    const std::int32_t cells = level.width * level.height;
    std::int32_t used = 0;
    // Unused vanish slots hold -1 and every other slot must be a field index. vanishCount must
    // equal the used slots: {5, -1, 12} needs vanishCount 2.
    for (const std::int32_t slot : g.vanishList) {
        if (slot == -1) continue;
        if (!inRange(slot, 0, cells - 1)) return false;
        ++used;
    }
    return inRange(g.vanishCount, 0, VanishSlots) && g.vanishCount == used;
}

} // namespace

Bytes encodeSavedGame(const SavedGameNames& names, const GameState& state)
{
    GameState g = state; // the field accessors take non-const pointers
    const bool kindS = g.levelKind == static_cast<std::int32_t>(LevelFileKind::S);
    // In kind F the lambda writes nothing, so both kinds share one sequence of writes.
    auto marker = [&](Bytes& out) {
        if (kindS) out.insert(out.end(), Marker.begin(), Marker.end());
    };
    Bytes out;
    putTag(out, kindS ? "ZXS10S" : "ZXS10F", 6);
    putI32(out, names.FirstLevelNumber);
    putName(out, names.LevelPath, SavedLevelPathField);
    putName(out, names.LevelFileName, SavedLevelFileNameField);
    putI32(out, g.level.width);
    putI32(out, g.level.height);
    marker(out);
    for (Cell c : g.level.fields) putU32(out, c);
    marker(out);
    for (Cell c : g.level.actors) putU32(out, c);
    marker(out);
    putI32(out, g.level.wallDesign);
    putI32(out, g.level.floorDesign);
    putI32(out, g.level.timeLimitMs);
    putU32(out, g.level.mission);
    marker(out);
    putI32(out, g.robotCount);
    for (std::int32_t i = 0; i < g.robotCount && i < static_cast<std::int32_t>(g.robots.size()); ++i)
        for (std::int32_t* f : robotFields(g.robots[static_cast<std::size_t>(i)])) putI32(out, *f);
    for (std::int32_t* f : playerBlock(g)) putI32(out, *f);
    for (std::int32_t v : g.keys) putI32(out, v);
    putI32(out, g.bombs);
    putI32(out, g.repairSets);
    for (std::int32_t v : g.padlocksOpened) putI32(out, v);
    for (std::int32_t v : g.diamondsCollected) putI32(out, v);
    for (std::int32_t v : g.robotsDestroyed) putI32(out, v);
    for (std::int32_t v : g.vanishList) putI32(out, v);
    for (std::int32_t* f : tailBlock(g)) putI32(out, *f);
    marker(out);
    putTag(out, "YEND", 4);
    return out;
}

SavedGameRead parseSavedGame(std::span<const std::uint8_t> bytes)
{
    SavedGameRead result;
    ByteReader in(bytes);
    std::span<const std::uint8_t> magic;
    // Fewer than six bytes, or an unknown tag, means the file is not a saved game at all.
    if (!in.take(6, magic)) {
        result.status = SavedGameStatus::NotASavedGame;
        return result;
    }
    const bool kindS = std::memcmp(magic.data(), "ZXS10S", 6) == 0;
    if (!kindS && std::memcmp(magic.data(), "ZXS10F", 6) != 0) {
        result.status = SavedGameStatus::NotASavedGame;
        return result;
    }
    // From here on, every failure is reported as wrong data.
    result.status = SavedGameStatus::WrongData;

    SavedGame saved;
    GameState& g = saved.state;
    g.levelKind = static_cast<std::int32_t>(kindS ? LevelFileKind::S : LevelFileKind::F);
    // For kind F every marker check passes without reading.
    auto marker = [&] { return !kindS || in.expect(Marker.data(), Marker.size()); };

    if (!in.i32(saved.names.FirstLevelNumber) || !readName(in, SavedLevelPathField, saved.names.LevelPath) ||
        !readName(in, SavedLevelFileNameField, saved.names.LevelFileName) || !in.i32(g.level.width) ||
        !in.i32(g.level.height) || !marker())
        return result;

    // Allocate only what the bytes that are left can hold.
    if (g.level.width < 1 || g.level.height < 1) return result;
    const std::uint64_t cells = static_cast<std::uint64_t>(g.level.width) * static_cast<std::uint64_t>(g.level.height);
    // Both layers need 4 bytes per cell. A 100 × 50 level needs 40000 bytes left before either
    // vector is sized, so a large stated size cannot force a large allocation.
    if (in.remaining() < 2 * cells * 4) return result;
    if (!readLayer(in, g.level.fields, static_cast<std::size_t>(cells)) || !marker() ||
        !readLayer(in, g.level.actors, static_cast<std::size_t>(cells)) || !marker())
        return result;
    if (!in.i32(g.level.wallDesign) || !in.i32(g.level.floorDesign) || !in.i32(g.level.timeLimitMs) ||
        !in.u32(g.level.mission) || !marker() || !in.i32(g.robotCount))
        return result;
    // The same guard holds for robots: 10 robots need 480 bytes left.
    if (!inRange(g.robotCount, 0, MaxRobots) || in.remaining() < static_cast<std::uint64_t>(g.robotCount) * RobotBytes)
        return result;
    // The table gets at least one entry even for zero robots; only the first robotCount entries
    // are read.
    g.robots.assign(static_cast<std::size_t>(std::max(g.robotCount, 1)), Robot{});
    for (std::int32_t i = 0; i < g.robotCount; ++i)
        for (std::int32_t* f : robotFields(g.robots[static_cast<std::size_t>(i)]))
            if (!in.i32(*f)) return result;
    for (std::int32_t* f : playerBlock(g))
        if (!in.i32(*f)) return result;
    // Reads every element of a fixed-size array in place, so GameState's array sizes fix how many
    // values each section has.
    auto readArray = [&](auto& array) {
        for (auto& v : array)
            if (!in.i32(v)) return false;
        return true;
    };
    if (!readArray(g.keys) || !in.i32(g.bombs) || !in.i32(g.repairSets) || !readArray(g.padlocksOpened) ||
        !readArray(g.diamondsCollected) || !readArray(g.robotsDestroyed) || !readArray(g.vanishList))
        return result;
    for (std::int32_t* f : tailBlock(g))
        if (!in.i32(*f)) return result;
    // The end mark ends the file: anything after it was not written by the game.
    if (!marker() || !in.expect("YEND", 4) || in.remaining() != 0) return result;
    // Only a state that passes every range check is handed back; until then result keeps the
    // default game and WrongData.
    if (!stateIsSane(g)) return result;

    // Fields not stored in the file are reset: walkBlocked, the sound and the panel flag are
    // cleared, and scoreAtTickStart is set to the loaded score.
    g.walkBlocked = 0;
    g.soundToPlay = NoSound;
    g.scoreAtTickStart = g.score;
    g.panelChanged = 0;
    result.game = std::move(saved);
    result.status = SavedGameStatus::Ok;
    return result;
}

bool WriteSavedGame(const std::filesystem::path& path, const SavedGameNames& names, const GameState& g,
                    MessageBoxPort& messages)
{
    // The whole file is encoded in memory before writeFileReplacing is called.
    if (writeFileReplacing(path, encodeSavedGame(names, g))) return true;
    messages.notify("Cannot create file!", "Error", MessageIcon::Warning);
    return false;
}

bool ReadSavedGame(const std::filesystem::path& path, MessageBoxPort& messages, SavedGame& game)
{
    const auto size = fileSize(path);
    // The largest saved game: 256 × 256 fields would be far below this; a larger file is wrong.
    constexpr std::uint64_t MaxBytes = FixedSizeF + 20 + 2ull * 4096 * 4096 * 4 + RobotBytes * MaxRobots;
    // A missing size or a failed read gives the opening error. A larger file is read only up to
    // MaxBytes, so at most that much is held in memory.
    const auto bytes = size ? readFileBytes(path, std::min<std::uint64_t>(*size, MaxBytes)) : std::nullopt;
    if (!bytes) {
        messages.notify("Error on opening a file!", "Error", MessageIcon::Warning);
        return false;
    }
    SavedGameRead read = parseSavedGame(*bytes);
    // The tag test decides between the two messages: a wrong tag gives the not-a-saved-game text,
    // and any later failure gives the incorrect-data text.
    switch (read.status) {
    case SavedGameStatus::Ok: game = std::move(read.game); return true;
    case SavedGameStatus::NotASavedGame:
        messages.notify("This is no saved game for Zarnix!", GameCaption, MessageIcon::Warning);
        return false;
    case SavedGameStatus::WrongData:
    case SavedGameStatus::CannotOpen:
        messages.notify("This file contains incorrect data!", GameCaption, MessageIcon::Warning);
        return false;
    }
    return false;
}

} // namespace zx
