/*
 * Searches for a winning solution by best-first search over copies of KeyboardPlayer: each node is
 * a game after a move, ranked by ticks played plus greed times an estimate of the ticks left.
 * Three Search objects with different greed and place caps take turns in solveLevel, 64 expansions
 * each, until one wins, all are exhausted, time runs out or cancel is set. A found path is written
 * as solution text and replayed from the start by checkedWin before it counts. solveSeeds runs
 * solveLevel for many seeds on a pool of threads.
 */
#include "game/solve/solver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>

#include "common/level/direction.h"
#include "game/sim/demo_input.h"
#include "game/sim/heading_step.h"
#include "game/solution/solution_player.h"
#include "game/solve/state_hash.h"
#include "game/solve/state_table.h"

namespace zx {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A demonstration holds this many ticks; a longer win could not be recorded.
inline constexpr std::int32_t MaxTicks = DemoInputSize;
// Waits the search tries where robots move: long enough to let a robot pass a corridor.
inline constexpr std::array<std::int32_t, 3> WaitLengths{8, 32, 128};
// The estimate of what is left, in ticks: a field walked, an item still lying about, a
// mission count still missing.
inline constexpr std::int32_t TicksPerField = 8;
inline constexpr std::int32_t ItemTicks = 160;
inline constexpr std::int32_t MissionTicks = 320;
// One way to search: how much more the estimate counts than the ticks already played (a greedy
// search finds a win far sooner, at the price of a longer one), and how often one place (the
// player's field with the same items) is expanded before its other games wait for the rest of
// the level to be tried (raised when nothing else is left).
struct SearchStyle {
    double greed;
    std::int32_t placeCap;
};
// Levels differ in which style wins soonest (mines and robots want more greed, long tours
// less), so the searches of all three take turns and the first win counts.
inline constexpr std::array<SearchStyle, 3> Styles{{{4.0, 4}, {1.0, 4}, {2.0, 2}}};
// Each time only deferred games are left, the place cap is multiplied by this: for the first style
// 4, then 16, then 64.
inline constexpr std::int32_t PlaceCapGrowth = 4;
// Expansions per search per turn between checks of the clock and the cancel flag.
inline constexpr std::int32_t ClockCheckEvery = 64;
inline constexpr double ProgressEverySeconds = 0.25;

// Letters by direction code; stepWord masks the code to 0..3 before indexing.
constexpr char DirectionLetter[] = {'D', 'L', 'U', 'R'};

// One move of the search: one step of a solution, or two where a step must come with another.
struct Move {
    SolutionAction action = SolutionAction::Wait;
    std::int32_t direction = 0;
    std::int32_t count = 1;
    bool faceFirst = false;  // "face D" before a drop
    bool standAfter = false; // "stand" after a walk that ends on an arrow or a teleport
};

// Nodes form a tree by parent index; node 0 is the root, whose move pathTo never takes.
struct Node {
    std::int32_t parent = -1;
    Move move;
};

struct OpenEntry {
    double f = 0;
    std::int64_t order = 0;
    std::int32_t node = 0;
    std::uint64_t place = 0; // placeHash of the game

    // The heap's top is the lowest f; among equals the newest, so a search goes deep first.
    bool operator<(const OpenEntry& o) const { return f != o.f ? f > o.f : order < o.order; }
};

bool standsOn(const GameState& g, std::uint32_t kind)
{
    const Cell* field = fieldCellIfHeld(g.level, g.playerX, g.playerY);
    return field != nullptr && itemKind(*field) == kind;
}

// With MissionenEinAus at 0 the exit counts as open whatever the mission.
bool exitOpen(const GameState& g, const SimSettings& settings)
{
    return g.missionDone == 1 || settings.MissionenEinAus == 0;
}

// Arrows and teleports move him on after he arrived: the next move starts once he stands still.
bool carriedOn(const GameState& g)
{
    const Cell* field = fieldCellIfHeld(g.level, g.playerX, g.playerY);
    if (field == nullptr) return false;
    return itemKind(*field) == ItemArrow || (isStartTeleport(*field) && g.teleportArmed == 1);
}

bool anyRobotLeft(const GameState& g)
{
    return std::any_of(g.robots.begin(), g.robots.end(), [](const Robot& r) { return r.kind != 0; });
}

// Grabs are listed only where they can gain something: a padlock with a key of its colour, a
// pickup bomb, or a key, diamond, heart or repair set.
bool worthGrabbing(const GameState& g, Cell field)
{
    switch (itemKind(field)) {
    case ItemPadlock: {
        const std::uint32_t colour = itemAttr(field);
        return colour < 6 && g.keys[colour] > 0;
    }
    case ItemKey:
    case ItemDiamond:
    case ItemHeart:
    case ItemRepairSet: return true;
    case ItemBomb: return isPickupBomb(field);
    default: return false;
    }
}

// At least 1 while a mission is unfinished, even if the counter already reaches its count; e.g. a
// count of 5 with 3 done gives 2. A colour outside the counter arrays counts as none done.
std::int32_t missionLeft(const GameState& g)
{
    const std::uint32_t mission = g.level.mission;
    if (g.missionDone == 1 || mission == 0) return 0;
    const auto colour = static_cast<std::size_t>(missionColour(mission));
    std::int32_t counter = 0;
    switch (missionType(mission)) {
    case MissionDestroyRobots: counter = colour >= 1 && colour <= 3 ? g.robotsDestroyed[colour - 1] : 0; break;
    case MissionCollectDiamonds: counter = colour < 6 ? g.diamondsCollected[colour] : 0; break;
    case MissionOpenPadlocks: counter = colour < 6 ? g.padlocksOpened[colour] : 0; break;
    default: break;
    }
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(missionCount(mission)) - counter);
}

std::string stepWord(const Move& m)
{
    const char d = DirectionLetter[m.direction & 3];
    switch (m.action) {
    case SolutionAction::Walk: return m.count == 1 ? std::string(1, d) : d + std::to_string(m.count);
    case SolutionAction::Face: return std::string("face ") + d;
    case SolutionAction::Grab: return std::string("grab ") + d;
    case SolutionAction::Drop: return "drop";
    case SolutionAction::Wait: return "wait " + std::to_string(m.count);
    case SolutionAction::Stand: return "stand";
    }
    return {};
}

// The moves as solution text; consecutive walks the same way become one ("R R R" is "R3").
std::string movesText(std::uint32_t seed, const std::vector<Move>& moves, bool joinWalks)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Move m = moves[i];
        if (m.faceFirst) words.push_back(stepWord(Move{SolutionAction::Face, m.direction}));
        if (joinWalks && m.action == SolutionAction::Walk)
            while (!m.standAfter && i + 1 < moves.size() && moves[i + 1].action == SolutionAction::Walk &&
                   moves[i + 1].direction == m.direction && m.count + moves[i + 1].count <= 255) {
                m.count += moves[i + 1].count;
                m.standAfter = moves[i + 1].standAfter;
                ++i;
            }
        words.push_back(stepWord(m));
        if (m.standAfter) words.push_back("stand");
    }
    std::string text = "seed " + std::to_string(seed) + "\n";
    std::size_t column = 0;
    for (const std::string& w : words) {
        if (column > 0 && column + 1 + w.size() > 80) {
            text += '\n';
            column = 0;
        }
        if (column > 0) {
            text += ' ';
            ++column;
        }
        text += w;
        column += w.size();
    }
    if (column > 0) text += '\n';
    return text;
}

// Distances over the fields he can walk, to the nearest field worth going to.
class Estimate {
public:
    // Ticks still needed: 160 for each key, repair set, padlock and pickup bomb still lying about,
    // 320 for each missing mission count, and 8 per field to the nearest target. E.g. two keys,
    // one diamond missing and a target 5 fields off give 320 + 320 + 40 = 680. With targets but
    // none reachable the distance counts as width plus height.
    std::int32_t operator()(const GameState& g, const SimSettings& settings)
    {
        const Level& level = g.level;
        const std::size_t n = level.fields.size();
        // The buffers are kept between calls; only a change of level size reallocates them.
        if (distance_.size() != n) distance_.assign(n, -1);
        std::fill(distance_.begin(), distance_.end(), -1);
        queue_.clear();

        // Once the exit is open the mission no longer picks targets, so diamonds and robots stop
        // being goals.
        const std::uint32_t mission = exitOpen(g, settings) ? 0u : level.mission;
        std::int32_t items = 0;
        target_.assign(n, 0);
        bool anyTarget = false;
        for (std::size_t i = 0; i < n; ++i) {
            const Cell f = level.fields[i];
            const std::uint32_t kind = itemKind(f);
            bool target = false;
            switch (kind) {
            case ItemKey:
            case ItemRepairSet:
                ++items;
                target = true;
                break;
            case ItemPadlock:
                ++items;
                target = itemAttr(f) < 6 && g.keys[itemAttr(f)] > 0;
                break;
            case ItemBomb:
                if (isPickupBomb(f)) {
                    ++items;
                    target = true;
                }
                break;
            case ItemDiamond:
                target = missionType(mission) == MissionCollectDiamonds && itemAttr(f) == missionColour(mission);
                break;
            case ItemExit: target = exitOpen(g, settings); break;
            default: break;
            }
            target_[i] = target ? 1 : 0;
            anyTarget = anyTarget || target;
        }
        // Robots of the mission's colour become targets on the fields where they stand.
        if (missionType(mission) == MissionDestroyRobots)
            for (const Robot& r : g.robots)
                if (r.kind == static_cast<std::int32_t>(missionColour(mission)) && holdsCell(level, r.x, r.y)) {
                    target_[static_cast<std::size_t>(cellIndex(level, r.x, r.y))] = 1;
                    anyTarget = true;
                }

        const std::int32_t far = level.width + level.height;
        // No target at all gives distance 0.
        std::int32_t dist = anyTarget ? nearest(g) : 0;
        if (dist < 0) dist = far;
        return ItemTicks * items + MissionTicks * missionLeft(g) + TicksPerField * dist;
    }

private:
    // A hole is passable only while he carries repair sets; otherwise only floor that is neither a
    // padlock without its key nor an explosive bomb.
    bool passable(const GameState& g, Cell f) const
    {
        if (groundType(f) == GroundEmpty) return g.repairSets > 0;
        if (groundType(f) != GroundFloor) return false;
        if (itemKind(f) == ItemPadlock) return itemAttr(f) < 6 && g.keys[itemAttr(f)] > 0;
        return !isExplosiveBomb(f);
    }

    // Breadth-first from the player's field: a walk costs 1 per field and a start teleport leads
    // to its destination for 3, and the first target taken from the queue gives the distance.
    // Impassable fields are still reached and can be targets, but the search does not go on from
    // them; the start field is exempt.
    std::int32_t nearest(const GameState& g)
    {
        const Level& level = g.level;
        if (!holdsCell(level, g.playerX, g.playerY)) return -1;
        const auto start = static_cast<std::size_t>(cellIndex(level, g.playerX, g.playerY));
        distance_[start] = 0;
        queue_.push_back(static_cast<std::int32_t>(start));
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const auto i = static_cast<std::size_t>(queue_[head]);
            if (target_[i]) return distance_[i];
            const Cell f = level.fields[i];
            if (i != start && !passable(g, f)) continue;
            const std::int32_t x = static_cast<std::int32_t>(i) % level.width;
            const std::int32_t y = static_cast<std::int32_t>(i) / level.width;
            auto visit = [&](std::int32_t nx, std::int32_t ny, std::int32_t cost) {
                if (!holdsCell(level, nx, ny)) return;
                const auto j = static_cast<std::size_t>(cellIndex(level, nx, ny));
                if (distance_[j] >= 0) return;
                distance_[j] = distance_[i] + cost;
                queue_.push_back(static_cast<std::int32_t>(j));
            };
            if (isStartTeleport(f)) {
                const Cell actor = level.actors[i];
                visit(static_cast<std::int32_t>(teleportDestX(actor)), static_cast<std::int32_t>(teleportDestY(actor)),
                      3);
            }
            for (const Step s : DirectionStep) visit(x + s.dx, y + s.dy, 1);
        }
        return -1;
    }

    std::vector<std::int32_t> distance_;
    std::vector<std::int32_t> queue_;
    std::vector<std::uint8_t> target_;
};

// Plays the text from the start as the solution player does; only a text that wins counts.
SolveResult checkedWin(const Level& level, std::uint32_t seed, const SimSettings& settings,
                       const std::vector<Move>& moves, SolveResult result);

// One best-first search in one style. nodes_ keeps the tree for rebuilding paths, waiting_ each
// node's game until it is expanded or dropped, open_ the ranked frontier and deferred_ the entries
// held back by the place cap. seen_ keeps the fewest ticks for each rule state, so a state reached
// again no sooner is pruned; places_ counts expansions and caches estimates per place.
class Search {
public:
    enum class Turn { Going, Won, Exhausted };

    Search(const Level& level, std::uint32_t seed, const SolveOptions& options, SearchStyle style,
           std::size_t memoryBytes);

    // Expands up to `count` games; `states` counts the games made.
    Turn expand(std::int64_t count, std::int64_t& states);
    const std::vector<Move>& win() const { return win_; }
    // After Exhausted: whether every state was tried, so that no win exists.
    bool complete() const { return !incomplete_ && !robotsAtStart_; }

private:
    void listMoves(const KeyboardPlayer& p, std::vector<Move>& moves) const;
    bool apply(KeyboardPlayer& p, Move& m) const;
    bool won(const KeyboardPlayer& p) const;
    void push(std::int32_t parent, const Move& m, std::unique_ptr<KeyboardPlayer> p, std::uint64_t place);
    void keepWithinMemory();
    std::vector<Move> pathTo(std::int32_t node, const Move& last) const;

    const Level& level_;
    const SolveOptions& options_;
    SearchStyle style_;
    // Starts at the style's cap and grows by PlaceCapGrowth each time open_ runs dry.
    std::int32_t placeCap_;
    // Set when the first game has robots: waits are only tried at 8, 32 and 128 ticks, so
    // exhausting such a search proves no unsolvability.
    bool robotsAtStart_ = false;
    std::vector<Move> moves_;
    // The game a move is tried on; when the move gives a new state it is handed to a new node and
    // made afresh next time.
    std::unique_ptr<KeyboardPlayer> scratch_;
    std::vector<Move> win_;

    Estimate estimate_;
    std::vector<Node> nodes_;
    std::vector<std::unique_ptr<KeyboardPlayer>> waiting_; // by node, until it is expanded
    std::priority_queue<OpenEntry> open_;
    std::vector<OpenEntry> deferred_;
    // What the search knows of a place: how often it was expanded, and its estimate, which
    // depends on the place alone unless robots are to be destroyed (-1: not known).
    struct PlaceInfo {
        std::int32_t visits = 0;
        std::int32_t estimate = -1;
    };
    StateTable<std::int32_t> seen_; // rule state -> fewest ticks
    StateTable<PlaceInfo> places_;
    // True for missions to destroy robots, whose estimate moves with the robots, so push
    // recomputes it for every game instead of using the cached one.
    bool estimateFollowsRobots_ = false;
    std::int64_t order_ = 0;
    std::size_t waitingCount_ = 0;
    // Set from the memory budget; once more games wait, keepWithinMemory halves them.
    std::size_t maxWaiting_ = 0;
    bool incomplete_ = false; // something was left untried: no claim that no win exists
};

// For each direction whose next field exists and is not a wall: a one-field walk, a walk along a
// run of plain empty floor when it is 2 or more fields long, a grab if worthGrabbing, and a drop
// on empty floor while bombs are carried, turning first if he faces elsewhere. Waits are added
// only while a robot is left.
void Search::listMoves(const KeyboardPlayer& p, std::vector<Move>& moves) const
{
    moves.clear();
    const GameState& g = p.state();
    for (std::int32_t d = 0; d < DirectionCount; ++d) {
        const Step s = DirectionStep[static_cast<std::size_t>(d)];
        const Cell* next = fieldCellIfHeld(g.level, g.playerX + s.dx, g.playerY + s.dy);
        if (next == nullptr || groundType(*next) == GroundWall) continue;
        moves.push_back(Move{SolutionAction::Walk, d, 1});
        // And on to the last plain floor ahead: open floors and long corridors take one move.
        std::int32_t run = 0;
        // run counts plain floor fields from the next one on; e.g. three empty floors and then a
        // wall give run 3 and a walk of 3.
        for (const Cell* f = next; f != nullptr && run < 255; ++run) {
            if (groundType(*f) != GroundFloor || itemKind(*f) != ItemNone) break;
            f = fieldCellIfHeld(g.level, g.playerX + s.dx * (run + 2), g.playerY + s.dy * (run + 2));
        }
        if (run >= 2) moves.push_back(Move{SolutionAction::Walk, d, run});
        if (worthGrabbing(g, *next)) moves.push_back(Move{SolutionAction::Grab, d, 1});
        if (g.bombs > 0 && groundType(*next) == GroundFloor && itemKind(*next) == ItemNone)
            moves.push_back(Move{SolutionAction::Drop, d, 1, g.playerHeading != headingOf(d)});
    }
    if (anyRobotLeft(g))
        for (const std::int32_t ticks : WaitLengths) moves.push_back(Move{SolutionAction::Wait, 0, ticks});
}

// Takes the move by reference so a walk that ends on an arrow or an armed teleport is marked
// standAfter, and the stand it plays is written into the solution.
bool Search::apply(KeyboardPlayer& p, Move& m) const
{
    switch (m.action) {
    case SolutionAction::Walk:
        if (!p.walk(m.direction, m.count)) return false;
        if (p.end() == TickEnd::None && carriedOn(p.state())) {
            m.standAfter = true;
            return p.stand();
        }
        return true;
    case SolutionAction::Grab: return p.grab(m.direction);
    case SolutionAction::Drop: return (!m.faceFirst || p.face(m.direction)) && p.drop();
    case SolutionAction::Wait: return p.wait(m.count);
    case SolutionAction::Face: return p.face(m.direction);
    case SolutionAction::Stand: return p.stand();
    }
    return false;
}

// A game standing on an open exit counts as won only if a copy played on with finish leaves by the
// exit; the game itself is left unchanged.
bool Search::won(const KeyboardPlayer& p) const
{
    if (p.end() == TickEnd::Exit) return true;
    if (p.end() != TickEnd::None) return false;
    if (!standsOn(p.state(), ItemExit) || !exitOpen(p.state(), options_.settings)) return false;
    KeyboardPlayer leaving = p;
    return leaving.finish() && leaving.end() == TickEnd::Exit;
}

// Ranks the game by f = ticks played + greed times estimate; e.g. 40 ticks with an estimate of 200
// under greed 2.0 give 440.
void Search::push(std::int32_t parent, const Move& m, std::unique_ptr<KeyboardPlayer> p, std::uint64_t place)
{
    bool inserted = false;
    std::int32_t estimate = places_.at(place, PlaceInfo{}, inserted).estimate;
    if (estimate < 0 || estimateFollowsRobots_) {
        estimate = estimate_(p->state(), options_.settings);
        places_.at(place, PlaceInfo{}, inserted).estimate = estimate;
    }
    const auto index = static_cast<std::int32_t>(nodes_.size());
    const double f = p->reports() + style_.greed * estimate;
    nodes_.push_back(Node{parent, m});
    waiting_.push_back(std::move(p));
    ++waitingCount_;
    open_.push(OpenEntry{f, order_++, index, place});
    if (waitingCount_ > maxWaiting_) keepWithinMemory();
}

// Keeps the more promising half of the games waiting to be tried.
void Search::keepWithinMemory()
{
    std::vector<OpenEntry> all = std::move(deferred_);
    deferred_.clear();
    while (!open_.empty()) {
        all.push_back(open_.top());
        open_.pop();
    }
    // b < a puts the lowest f first, and among equal f the newest.
    std::sort(all.begin(), all.end(), [](const OpenEntry& a, const OpenEntry& b) { return b < a; });
    const std::size_t keep = maxWaiting_ / 2;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i < keep) {
            open_.push(all[i]);
        } else {
            waiting_[static_cast<std::size_t>(all[i].node)].reset();
            --waitingCount_;
        }
    }
    incomplete_ = true;
}

// Collects moves from node up to, not including, the root, then reverses them; last is the winning
// move, which has no node.
std::vector<Move> Search::pathTo(std::int32_t node, const Move& last) const
{
    std::vector<Move> moves{last};
    for (std::int32_t i = node; i > 0; i = nodes_[static_cast<std::size_t>(i)].parent)
        moves.push_back(nodes_[static_cast<std::size_t>(i)].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// Tries the text with walks joined, then without; the first that parses and ends at the exit gives
// the result. slackMs is the time limit minus the time used, or -1 when ZeitlimitEinAus is 0 or
// the level has no limit.
SolveResult checkedWin(const Level& level, std::uint32_t seed, const SimSettings& settings,
                       const std::vector<Move>& moves, SolveResult result)
{
    for (const bool joinWalks : {true, false}) {
        const std::string text = movesText(seed, moves, joinWalks);
        const SolutionParse parse = parseSolution(text);
        if (!parse.errors.empty()) continue;
        KeyboardPlayer player(level, seed, settings, false);
        bool ok = true;
        std::int32_t waits = 0;
        for (const SolutionStep& step : parse.solution.steps) {
            if (!player.play(step)) {
                ok = false;
                break;
            }
            if (step.action == SolutionAction::Wait) waits += step.count;
        }
        if (!ok || !player.finish() || player.end() != TickEnd::Exit) continue;
        result.outcome = SolveOutcome::Found;
        result.solution = parse.solution;
        result.text = text;
        result.ticks = player.reports();
        result.moves = static_cast<std::int32_t>(parse.solution.steps.size());
        result.waitTicks = waits;
        const GameState& g = player.state();
        result.slackMs = settings.ZeitlimitEinAus != 0 && g.level.timeLimitMs != NoTimeLimit
                             ? g.level.timeLimitMs - g.elapsedMs
                             : -1;
        return result;
    }
    result.outcome = SolveOutcome::NotFound;
    result.note = "the moves found did not replay to the exit";
    return result;
}

// Sizes the memory cap from a rough size per game: the player, two cell arrays of the level, its
// robots and 128 bytes; at least 1000 games may wait at once. The root enters seen_ with 0 ticks
// and becomes node 0.
Search::Search(const Level& level, std::uint32_t seed, const SolveOptions& options, SearchStyle style,
               std::size_t memoryBytes)
    : level_(level), options_(options), style_(style), placeCap_(style.placeCap)
{
    auto root = std::make_unique<KeyboardPlayer>(level_, seed, options_.settings, false);
    robotsAtStart_ = anyRobotLeft(root->state());
    const std::size_t playerBytes = sizeof(KeyboardPlayer) + 2 * sizeof(Cell) * level_.fields.size() +
                                    sizeof(Robot) * root->state().robots.size() + 128;
    maxWaiting_ = std::max<std::size_t>(1000, memoryBytes / playerBytes);

    estimateFollowsRobots_ = missionType(level_.mission) == MissionDestroyRobots;
    bool inserted = false;
    seen_.at(ruleStateHash(*root), 0, inserted);
    const std::uint64_t rootPlace = placeHash(*root);
    push(-1, Move{}, std::move(root), rootPlace);
}

// Pops the best entry; one whose game was dropped for memory is skipped, and one whose place was
// expanded placeCap_ times is deferred, both counting toward count. Each move is played on a copy:
// a failure at the tick limit marks the search incomplete, a win returns at once, and a rule state
// reached again in no fewer ticks is dropped.
Search::Turn Search::expand(std::int64_t count, std::int64_t& states)
{
    bool inserted = false;
    for (std::int64_t expanded = 0; expanded < count; ++expanded) {
        if (open_.empty()) {
            if (deferred_.empty()) return Turn::Exhausted;
            for (const OpenEntry& e : deferred_) open_.push(e);
            deferred_.clear();
            placeCap_ *= PlaceCapGrowth;
        }
        const OpenEntry top = open_.top();
        open_.pop();
        std::unique_ptr<KeyboardPlayer>& slot = waiting_[static_cast<std::size_t>(top.node)];
        if (!slot) continue;
        std::int32_t& visits = places_.at(top.place, PlaceInfo{}, inserted).visits;
        if (visits >= placeCap_) {
            deferred_.push_back(top);
            continue;
        }
        ++visits;
        const std::unique_ptr<KeyboardPlayer> player = std::move(slot);
        --waitingCount_;

        listMoves(*player, moves_);
        for (Move& m : moves_) {
            // The copy goes into the storage of one that failed or repeated a state before.
            if (scratch_) *scratch_ = *player;
            else scratch_ = std::make_unique<KeyboardPlayer>(*player);
            std::unique_ptr<KeyboardPlayer>& next = scratch_;
            const bool ok = apply(*next, m);
            ++states;
            if (!ok) {
                if (next->reports() >= MaxTicks) incomplete_ = true;
                continue;
            }
            if (won(*next)) {
                win_ = pathTo(top.node, m);
                return Turn::Won;
            }
            // A new state records its ticks; a known one goes on only if this game got there in
            // fewer ticks, which then become its record.
            std::int32_t& fewest = seen_.at(ruleStateHash(*next), next->reports(), inserted);
            if (!inserted) {
                if (fewest <= next->reports()) continue;
                fewest = next->reports();
            }
            const std::uint64_t place = placeHash(*next);
            push(top.node, m, std::move(next), place);
        }
    }
    return Turn::Going;
}

} // namespace

// Splits the memory budget over the three styles and turns them round, ClockCheckEvery expansions
// each, checking cancel, time and progress between rounds. The first win is replayed by
// checkedWin; an exhausted search with nothing dropped and no robots proves no win exists, others
// are removed, and with none left the result is not found.
SolveResult solveLevel(const Level& level, std::uint32_t seed, const SolveOptions& options,
                       const std::atomic<bool>& cancel, const SolveProgressCallback& progress)
{
    const auto started = SteadyClock::now();
    auto seconds = [&] { return std::chrono::duration<double>(SteadyClock::now() - started).count(); };
    SolveResult result;
    result.seed = seed;

    std::vector<std::unique_ptr<Search>> searches;
    for (const SearchStyle style : Styles)
        searches.push_back(std::make_unique<Search>(level, seed, options, style, options.memoryBytes / Styles.size()));
    double lastProgress = 0;
    while (true) {
        const double now = seconds();
        if (cancel.load(std::memory_order_relaxed)) {
            result.outcome = SolveOutcome::Cancelled;
            break;
        }
        if (now >= options.seconds) {
            result.outcome = SolveOutcome::NotFound;
            result.note = "not found in " + std::to_string(static_cast<std::int64_t>(options.seconds)) + " s";
            break;
        }
        if (progress && now - lastProgress >= ProgressEverySeconds) {
            lastProgress = now;
            // Reported at most every 0.25 s, and only between rounds.
            progress(SolveProgress{seed, result.states, now});
        }
        if (searches.empty()) {
            result.outcome = SolveOutcome::NotFound;
            result.note = "every move tried, but waits are tried only in steps of 8, 32 and 128 ticks, or games "
                          "were dropped for memory";
            break;
        }
        for (std::size_t i = 0; i < searches.size(); ++i) {
            const Search::Turn turn = searches[i]->expand(ClockCheckEvery, result.states);
            if (turn == Search::Turn::Won) {
                result = checkedWin(level, seed, options.settings, searches[i]->win(), result);
                result.seconds = seconds();
                return result;
            }
            if (turn == Search::Turn::Exhausted) {
                // A complete search has tried every state, whatever its order: there is no win.
                if (searches[i]->complete()) {
                    result.outcome = SolveOutcome::Unsolvable;
                    result.seconds = seconds();
                    return result;
                }
                searches.erase(searches.begin() + static_cast<std::ptrdiff_t>(i));
                // Steps back so the search that moved into slot i is not skipped.
                --i;
            }
        }
    }
    result.seconds = seconds();
    return result;
}

// Each thread takes the next seed index from an atomic counter until none is left and writes only
// its own slot of results. The caller's thread works too and counts among workers, which is
// clamped to 1..64 and to the seed count.
std::vector<SolveResult> solveSeeds(const Level& level, const std::vector<std::uint32_t>& seeds,
                                    const SolveOptions& options, std::int32_t workers, const std::atomic<bool>& cancel,
                                    const SolveProgressCallback& progress)
{
    std::vector<SolveResult> results(seeds.size());
    std::atomic<std::size_t> nextSeed{0};
    std::atomic<std::int32_t> seedsDone{0};
    std::mutex progressLock;
    // Adds the seed counts and takes the lock, so the caller's callback never runs on two threads
    // at once.
    const SolveProgressCallback oneAtATime = [&](const SolveProgress& p) {
        SolveProgress all = p;
        all.seedsDone = seedsDone;
        all.seedCount = static_cast<std::int32_t>(seeds.size());
        const std::lock_guard<std::mutex> guard(progressLock);
        progress(all);
    };
    auto work = [&] {
        for (std::size_t i = nextSeed++; i < seeds.size(); i = nextSeed++) {
            results[i] = solveLevel(level, seeds[i], options, cancel, progress ? oneAtATime : SolveProgressCallback());
            ++seedsDone;
        }
    };
    const auto threads = static_cast<std::size_t>(std::clamp<std::int32_t>(workers, 1, 64));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < std::min(threads, seeds.size()); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return results;
}

// Writes a parsed solution back as text, one word per step, without joining walks.
std::string formatSolution(const Solution& solution)
{
    std::vector<Move> moves;
    for (const SolutionStep& s : solution.steps) moves.push_back(Move{s.action, s.direction, s.count});
    return movesText(solution.seed, moves, false);
}

const char* outcomeWord(SolveOutcome outcome)
{
    switch (outcome) {
    case SolveOutcome::Found: return "found";
    case SolveOutcome::NotFound: return "not found";
    case SolveOutcome::Unsolvable: return "unsolvable";
    case SolveOutcome::Cancelled: return "cancelled";
    }
    return "";
}

} // namespace zx
