/*
 * Writes one tick's game state, and the report's own fields, as a single JSON object followed by a
 * newline. `JsonObject` writes the opening brace when it is built and the closing brace when it is
 * destroyed, so the scope of each object decides where its text ends. `key` writes the separating
 * comma, and `number` and `list` build on it. Robots are nested objects written by hand into the
 * same stream after their key. The level's size, layers and properties are added only when the
 * report asks for them.
 */
#include "game/headless/state_json.h"

#include <string_view>
#include <vector>

namespace zx {

namespace {

const char* endName(TickEnd end)
{
    // Each result is already JSON text: a quoted string, or the bare literal null for no end.
    switch (end) {
    case TickEnd::None: return "null";
    case TickEnd::Lives: return "\"lives\"";
    case TickEnd::TimeLimit: return "\"timelimit\"";
    case TickEnd::Exit: return "\"exit\"";
    }
    // A value outside the named enumerators also gives null rather than no text.
    return "null";
}

// Writes `"name":value` pairs, with the commas between them.
class JsonObject {
public:
    explicit JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
    // The closing brace is written here, so a `JsonObject` must be destroyed before anything that
    // has to follow the object is written.
    ~JsonObject() { out_ << '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    std::ostream& key(std::string_view name)
    {
        // A comma goes before every key but the first. The name is written as given, with no
        // escaping, which holds for the plain identifiers used here.
        out_ << (first_ ? "" : ",") << '"' << name << "\":";
        first_ = false;
        return out_;
    }
    template <typename T>
    void number(std::string_view name, T value)
    {
        // The value goes through the stream's own `<<`, so its text follows the stream's
        // formatting.
        key(name) << value;
    }
    template <typename Range>
    void list(std::string_view name, const Range& values)
    {
        std::ostream& o = key(name);
        o << '[';
        bool firstValue = true;
        // Each element is written with `<<`, and an empty range gives `[]`.
        for (const auto v : values) {
            o << (firstValue ? "" : ",") << v;
            firstValue = false;
        }
        o << ']';
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

void writeRobot(std::ostream& out, const Robot& r)
{
    // The robot's closing brace is written when `o` goes out of scope at the end of this function.
    JsonObject o(out);
    o.number("kind", r.kind);
    o.number("x", r.x);
    o.number("y", r.y);
    o.number("targetX", r.targetX);
    o.number("targetY", r.targetY);
    o.number("step", r.step);
    o.number("heading", r.heading);
    o.number("targetHeading", r.targetHeading);
    o.number("stepDelta", r.stepDelta);
    o.number("turnDelta", r.turnDelta);
    o.number("wait", r.wait);
    o.number("detour", r.detour);
}

} // namespace

void writeStateJson(std::ostream& out, const GameState& g, const ReportInfo& report)
{
    {
        // The braces around this object make its destructor write the closing brace before the
        // newline below.
        JsonObject o(out);
        o.number("tick", report.tick);
        o.key("end") << endName(report.end);
        o.number("soundToPlay", g.soundToPlay);
        o.number("levelKind", g.levelKind);
        o.number("scoreAtTickStart", g.scoreAtTickStart);
        o.number("panelChanged", g.panelChanged);

        o.number("playerX", g.playerX);
        o.number("playerY", g.playerY);
        o.number("playerStep", g.playerStep);
        o.number("playerHeading", g.playerHeading);
        o.number("playerTargetHeading", g.playerTargetHeading);
        o.number("playerStepDelta", g.playerStepDelta);
        o.number("playerTurnDelta", g.playerTurnDelta);
        o.number("playerSequence", g.playerSequence);
        o.number("playerPixelX", g.playerPixelX);
        o.number("playerPixelY", g.playerPixelY);
        o.number("targetX", g.targetX);
        o.number("targetY", g.targetY);
        o.number("teleportArmed", g.teleportArmed);
        o.number("walkBlocked", g.walkBlocked);
        o.number("restartX", g.restartX);
        o.number("restartY", g.restartY);

        o.list("keys", g.keys);
        o.number("bombs", g.bombs);
        o.number("repairSets", g.repairSets);
        o.list("padlocksOpened", g.padlocksOpened);
        o.list("diamondsCollected", g.diamondsCollected);
        o.list("robotsDestroyed", g.robotsDestroyed);
        o.list("vanishList", g.vanishList);
        o.number("vanishCount", g.vanishCount);
        o.number("score", g.score);
        o.number("energy", g.energy);
        o.number("lives", g.lives);
        o.number("missionDone", g.missionDone);
        o.number("exitCounter", g.exitCounter);
        o.number("tickCount", g.tickCount);
        o.number("elapsedMs", g.elapsedMs);

        o.number("robotCount", g.robotCount);
        // `key` returns the stream positioned after the key, so each robot's own `JsonObject`
        // writes straight into the array.
        std::ostream& robots = o.key("robots");
        robots << '[';
        // A comma goes before every robot but the first. `robotCount` above is written on its own
        // and is not derived from this vector's size.
        for (std::size_t i = 0; i < g.robots.size(); ++i) {
            if (i) robots << ',';
            writeRobot(robots, g.robots[i]);
        }
        robots << ']';

        const DrawingInputs& d = report.drawing;
        o.list("latenessRing", d.lateness.latenessRing);
        o.number("latenessPos", d.lateness.latenessPos);
        o.number("clockStopped", d.clockStopped);
        o.number("pausedByUser", d.pausedByUser);
        o.number("DemoMode", d.DemoMode);
        o.number("MissionenEinAus", d.MissionenEinAus);
        o.number("ZeitlimitEinAus", d.ZeitlimitEinAus);
        o.number("PerfDisplay", d.PerfDisplay);
        o.number("DispFrames", d.DispFrames);
        o.number("randomState", d.randomState);

        // Without `layers` the line stays short and holds no level data at all.
        if (report.layers) {
            o.number("width", g.level.width);
            o.number("height", g.level.height);
            o.list("fields", g.level.fields);
            o.list("actors", g.level.actors);
            o.number("wallDesign", g.level.wallDesign);
            o.number("floorDesign", g.level.floorDesign);
            o.number("timeLimitMs", g.level.timeLimitMs);
            o.number("mission", g.level.mission);
        }
    }
    // The newline follows the closing brace, which was written when the block above ended.
    out << '\n';
}

} // namespace zx
