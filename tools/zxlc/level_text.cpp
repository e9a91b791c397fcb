/*
 * Reads and writes the level text format. parseLevelText splits the source into lines and a Parser
 * walks them. Each non-blank line is cut into words up to a ';' comment and dispatched on its
 * first word, and grid keywords take the rows below them up to a blank line. Problems are
 * collected as errors with line and column rather than stopping the parse. Single-use keywords
 * remember where they first appeared. formatLevelText writes the header lines, the grids, then the
 * element lines, using a readable form where one fits and hex or raw numbers otherwise.
 */
#include "tools/zxlc/level_text.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "editor/element_selection.h"

namespace zx {

namespace {

// Index 0 is empty so that an index equals the mission type; parsing searches from index 1 and
// adds 1 back.
constexpr std::array<std::string_view, 4> MissionVerbs{"", "destroy", "collect", "open"};
constexpr std::array<std::string_view, 4> MissionNouns{"", "robots", "diamonds", "padlocks"};
constexpr std::uint32_t MaxMissionCount = 999;

// column counts from 1, the first character of the line.
struct Token {
    std::string_view text;
    int column = 0;
};

// '\r' counts as blank, so a stray carriage return never ends up inside a word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool isBlankLine(std::string_view line)
{
    for (char c : line)
        if (!isBlank(c)) return false;
    return true;
}

// Whitespace-separated words up to a ';' that starts a comment.
std::vector<Token> tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // A ';' ends the line even in the middle of it.
        if (line[i] == ';') break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]) && line[i] != ';') ++i;
        // A ';' right after a word also ends that word, so seed 5;x gives the tokens seed and 5.
        tokens.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
    }
    return tokens;
}

std::vector<std::string_view> splitLines(std::string_view source)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The <= lets an empty source yield one empty line, which the final pop removes again.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == source.size()) break;
        start = end + 1;
    }
    // Only one empty line is dropped, the one left after a final newline: a\nb\n gives two lines,
    // not three.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::optional<std::size_t> indexIn(std::span<const std::string_view> words, std::string_view word)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return i;
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view source) : lines_(splitLines(source)) {}

    LevelTextParse run()
    {
        for (line_ = 0; line_ < lines_.size(); ++line_) {
            const std::vector<Token> tokens = tokenize(lines_[line_]);
            if (!tokens.empty()) keywordLine(tokens);
        }
        return std::move(out_);
    }

private:
    // Lines count from 1.
    TextPos at(const Token& t) const { return {static_cast<int>(line_) + 1, t.column}; }

    void error(TextPos pos, std::string message) { out_.errors.push_back({pos, std::move(message)}); }

    // The arguments must number one of the counts given; otherwise say how the line reads.
    bool argumentsFit(const std::vector<Token>& t, std::initializer_list<std::size_t> counts, std::string_view usage)
    {
        // counts exclude the keyword, so {1, 2} accepts lines of 2 or 3 tokens.
        for (std::size_t n : counts)
            if (t.size() == n + 1) return true;
        error(at(t[0]), "expected: " + std::string(usage));
        return false;
    }

    // A line of 0 means the keyword has not been seen, because real lines count from 1. The first
    // place is kept so the error for a repeat can name it.
    bool once(TextPos& seen, const Token& keyword)
    {
        if (seen.line != 0) {
            error(at(keyword), "a second '" + std::string(keyword.text) + "' line (the first is line " +
                                   std::to_string(seen.line) + ")");
            return false;
        }
        seen = at(keyword);
        return true;
    }

    // Accepts 0x or 0X hex without a sign, or decimal with an optional leading '-'. The range is
    // checked after parsing. For example -5 becomes 5 and then -5; -0x10, +5 and an empty part
    // fail because from_chars does not consume the whole text.
    std::optional<std::int64_t> number(const Token& t, std::int64_t min, std::int64_t max)
    {
        std::string_view s = t.text;
        int base = 10;
        if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
            s.remove_prefix(2);
            base = 16;
        }
        bool negative = false;
        if (base == 10 && !s.empty() && s[0] == '-') {
            negative = true;
            s.remove_prefix(1);
        }
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
        const bool whole = ec == std::errc{} && end == s.data() + s.size() && !s.empty();
        if (whole && value <= static_cast<std::uint64_t>(INT64_MAX)) {
            const auto v = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
            if (v >= min && v <= max) return v;
        }
        error(at(t), "expected a number from " + std::to_string(min) + " to " + std::to_string(max) + ", not '" +
                         std::string(t.text) + "'");
        return std::nullopt;
    }

    // Coordinates are never negative.
    std::optional<std::int32_t> coordinate(const Token& t)
    {
        const auto v = number(t, 0, INT32_MAX);
        return v ? std::optional<std::int32_t>(static_cast<std::int32_t>(*v)) : std::nullopt;
    }

    // A word's index in the list is its value, and the error lists every allowed word.
    std::optional<std::uint32_t> word(const Token& t, std::span<const std::string_view> words, std::string_view what)
    {
        if (const auto i = indexIn(words, t.text)) return static_cast<std::uint32_t>(*i);
        std::string list;
        for (std::string_view w : words) list += (list.empty() ? "" : ", ") + std::string(w);
        error(at(t), "expected " + std::string(what) + " (" + list + "), not '" + std::string(t.text) + "'");
        return std::nullopt;
    }

    void keywordLine(const std::vector<Token>& t)
    {
        const std::string_view kw = t[0].text;
        if (kw == "map") return grid(t, out_.text.map);
        if (kw == "patterns") return grid(t, out_.text.patterns);
        if (kw == "phases") return grid(t, out_.text.phases);
        if (kw == "walls") return design(t, out_.text.wallsAt, out_.text.wallDesign);
        if (kw == "floors") return design(t, out_.text.floorsAt, out_.text.floorDesign);
        if (kw == "time") return time(t);
        if (kw == "mission") return mission(t);
        if (kw == "seed") return seed(t);
        if (kw == "start") return start(t);
        if (kw == "robot") return robot(t);
        if (kw == "link") return link(t);
        if (kw == "cell") return cell(t);
        error(at(t[0]), "unknown line '" + std::string(kw) +
                            "' (expected walls, floors, time, mission, seed, map, patterns, phases, "
                            "start, robot, link or cell)");
    }

    // The rows follow the keyword line up to the first blank line.
    void grid(const std::vector<Token>& t, TextGrid& g)
    {
        // Both checks run before the rows are read, so both errors can be reported. The rows are
        // always consumed so they are not read as keyword lines, but they are kept only for a
        // well-formed first grid.
        const bool fits = argumentsFit(t, {0}, std::string(t[0].text) + ", then its rows");
        const bool first = once(g.at, t[0]);
        std::vector<std::string> rows;
        while (line_ + 1 < lines_.size() && !isBlankLine(lines_[line_ + 1])) rows.emplace_back(lines_[++line_]);
        if (fits && first) g.rows = std::move(rows);
    }

    void design(const std::vector<Token>& t, TextPos& seen, std::int32_t& value)
    {
        if (!argumentsFit(t, {1, 2},
                          std::string(t[0].text) + " DESIGN (1 to 5), or " + std::string(t[0].text) +
                              " row PIXELROW") ||
            !once(seen, t[0]))
            return;
        // walls row N stores any int32 pixel row as it is; walls N stores designRow(N).
        if (t.size() == 3) {
            if (t[1].text != "row") return error(at(t[1]), "expected 'row' or a design from 1 to 5");
            if (const auto row = number(t[2], INT32_MIN, INT32_MAX)) value = static_cast<std::int32_t>(*row);
            return;
        }
        if (const auto n = number(t[1], 1, DesignCount)) value = designRow(static_cast<std::int32_t>(*n));
    }

    void time(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {1, 2}, "time none, time MINUTES:SECONDS, or time MILLISECONDS ms") ||
            !once(out_.text.timeAt, t[0]))
            return;
        if (t.size() == 3) {
            if (t[2].text != "ms") return error(at(t[2]), "expected 'ms'");
            if (const auto ms = number(t[1], INT32_MIN, INT32_MAX))
                out_.text.timeLimitMs = static_cast<std::int32_t>(*ms);
            return;
        }
        if (t[1].text == "none") {
            out_.text.timeLimitMs = NoTimeLimit;
            return;
        }
        const std::size_t colon = t[1].text.find(':');
        // Exactly two digits must follow the colon: 2:05 is accepted, while 2:5 and 2:005 are
        // rejected.
        if (colon == std::string_view::npos || t[1].text.size() - colon != 3)
            return error(at(t[1]), "expected none, MINUTES:SECONDS (as 2:05) or MILLISECONDS ms");
        const Token minutes{t[1].text.substr(0, colon), t[1].column};
        // The column points at the seconds inside the token, so the error lands on them.
        const Token seconds{t[1].text.substr(colon + 1), t[1].column + static_cast<int>(colon) + 1};
        // The -1 keeps the sum within int32: 35790 minutes and 59 seconds is 2147459000 ms, while
        // 35791 minutes alone would already give 2147460000 and overflow with 59 more seconds.
        const auto m = number(minutes, 0, INT32_MAX / 60000 - 1);
        const auto s = number(seconds, 0, 59);
        if (m && s) out_.text.timeLimitMs = static_cast<std::int32_t>(*m * 60000 + *s * 1000);
    }

    void mission(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {1, 4},
                          "mission none, mission destroy|collect|open COUNT COLOUR "
                          "robots|diamonds|padlocks, or mission VALUE") ||
            !once(out_.text.missionAt, t[0]))
            return;
        if (t.size() == 2) {
            if (t[1].text == "none") {
                out_.text.mission = 0;
                return;
            }
            if (const auto v = number(t[1], 0, UINT32_MAX)) out_.text.mission = static_cast<std::uint32_t>(*v);
            return;
        }
        // The empty verb at index 0 is skipped, so the found index is one less than the type.
        const auto type = word(t[1], std::span(MissionVerbs).subspan(1), "destroy, collect or open");
        if (!type) return;
        const std::uint32_t kind = *type + 1;
        const auto count = number(t[2], 1, MaxMissionCount);
        const bool robots = kind == MissionDestroyRobots;
        // Robot missions store the colour one higher than its index in RobotColourEntries;
        // missionText subtracts it again.
        const auto colour =
            robots ? word(t[3], RobotColourEntries, "a robot colour") : word(t[3], ColourEntries, "a colour");
        // The noun must match the verb (destroy takes robots). It is checked even when count or
        // colour failed, so all errors of the line are reported.
        if (t[4].text != MissionNouns[kind]) error(at(t[4]), "expected '" + std::string(MissionNouns[kind]) + "'");
        else if (count && colour)
            out_.text.mission = makeMission(kind, robots ? *colour + 1 : *colour, static_cast<std::uint32_t>(*count));
    }

    void seed(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {1}, "seed NUMBER") || !once(out_.text.seedAt, t[0])) return;
        if (const auto v = number(t[1], 0, UINT32_MAX)) out_.text.seed = static_cast<std::uint32_t>(*v);
    }

    void start(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {1, 3}, "start DIRECTION, or start X Y DIRECTION")) return;
        StartLine s;
        s.at = at(t[0]);
        // With only a direction, x and y stay unset and the line is written back without them.
        if (t.size() == 4) {
            s.x = coordinate(t[1]);
            s.y = coordinate(t[2]);
            // A bad coordinate stops the line before its direction is checked.
            if (!s.x || !s.y) return;
        }
        const auto dir = word(t.back(), DirectionEntries, "a direction");
        if (!dir) return;
        s.direction = *dir;
        out_.text.starts.push_back(s);
    }

    void robot(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {3, 4}, "robot X Y DIRECTION, or robot X Y COLOUR DIRECTION")) return;
        RobotLine r;
        r.at = at(t[0]);
        const auto x = coordinate(t[1]);
        const auto y = coordinate(t[2]);
        // Unlike start, a bad coordinate does not stop the colour and direction checks, so their
        // errors are reported too.
        if (t.size() == 5) {
            r.colour = word(t[3], RobotColourEntries, "a robot colour");
            if (!r.colour) return;
        }
        const auto dir = word(t.back(), DirectionEntries, "a direction");
        if (!x || !y || !dir) return;
        r.x = *x;
        r.y = *y;
        r.direction = *dir;
        out_.text.robots.push_back(r);
    }

    void link(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {4}, "link STARTX STARTY DESTX DESTY")) return;
        const auto sx = coordinate(t[1]);
        const auto sy = coordinate(t[2]);
        const auto dx = coordinate(t[3]);
        const auto dy = coordinate(t[4]);
        // All four coordinates are parsed first, so every bad one is reported.
        if (sx && sy && dx && dy) out_.text.links.push_back({*sx, *sy, *dx, *dy, at(t[0])});
    }

    void cell(const std::vector<Token>& t)
    {
        if (!argumentsFit(t, {4}, "cell X Y FIELDVALUE ACTORVALUE")) return;
        const auto x = coordinate(t[1]);
        const auto y = coordinate(t[2]);
        const auto f = number(t[3], 0, UINT32_MAX);
        const auto a = number(t[4], 0, UINT32_MAX);
        if (x && y && f && a)
            out_.text.cells.push_back({*x, *y, static_cast<Cell>(*f), static_cast<Cell>(*a), at(t[0])});
    }

    // line_ is the cursor shared with grid, which moves it past the rows it consumes.
    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    LevelTextParse out_;
};

std::string hex(std::uint32_t v)
{
    char buffer[16];
    // Ten characters and a NUL fit the buffer; 255 gives 0x000000FF, which number reads back as
    // hex.
    std::snprintf(buffer, sizeof buffer, "0x%08X", v);
    return buffer;
}

void appendGrid(std::string& out, std::string_view keyword, const TextGrid& g)
{
    // The blank line before each grid ends the previous grid's rows, as the parser needs.
    out += '\n';
    out += keyword;
    out += '\n';
    for (const std::string& row : g.rows) out += row + '\n';
}

std::string missionText(std::uint32_t mission)
{
    if (mission == 0) return "none";
    const std::uint32_t type = missionType(mission);
    const std::uint32_t colour = missionColour(mission);
    const std::uint32_t count = missionCount(mission);
    // Only a known mission with the bits 0xFF00 clear and a count the parser accepts is written in
    // words; anything else is written as hex, which mission VALUE reads back.
    const bool readable = isKnownMission(mission) && (mission & 0xFF00u) == 0 && count >= 1 && count <= MaxMissionCount;
    if (!readable) return hex(mission);
    const std::string_view colourWord =
        type == MissionDestroyRobots ? RobotColourEntries[colour - 1] : ColourEntries[colour];
    return std::string(MissionVerbs[type]) + " " + std::to_string(count) + " " + std::string(colourWord) + " " +
           std::string(MissionNouns[type]);
}

std::string timeText(std::int32_t ms)
{
    if (ms == NoTimeLimit) return "none";
    // Negative times other than NoTimeLimit, and times that are not whole seconds, stay in ms:
    // 1500 gives 1500 ms, while 125000 gives 2:05.
    if (ms < 0 || ms % 1000 != 0) return std::to_string(ms) + " ms";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", ms / 60000, ms / 1000 % 60);
    return buffer;
}

std::string designText(std::int32_t row)
{
    // A design row becomes its design number from 1; any other row is written as row N.
    if (isDesignRow(row)) return std::to_string((row - FirstDesignRow) / DesignRowStep + 1);
    return "row " + std::to_string(row);
}

} // namespace

std::string formatTextError(std::string_view file, const TextError& error)
{
    std::string out(file);
    // A line of 0 means the error has no position, so only the file is named.
    if (error.at.line > 0) out += ":" + std::to_string(error.at.line) + ":" + std::to_string(error.at.column);
    return out + ": " + error.message;
}

LevelTextParse parseLevelText(std::string_view source) { return Parser(source).run(); }

// 0 to 9 give 0 to 9, and a to z give 10 to 35, so 'c' is 12; uppercase letters are not digits.
std::optional<std::uint32_t> gridDigit(char c)
{
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a' + 10);
    return std::nullopt;
}

// The inverse of gridDigit for values 0 to 35.
char gridDigitChar(std::uint32_t value)
{
    return value < 10 ? static_cast<char>('0' + value) : static_cast<char>('a' + (value - 10));
}

std::string formatLevelText(const LevelText& text)
{
    std::string out = "; A Zarnix level. The format is described in content/levels/README.md.\n";
    out += "walls " + designText(text.wallDesign) + "\n";
    out += "floors " + designText(text.floorDesign) + "\n";
    out += "time " + timeText(text.timeLimitMs) + "\n";
    out += "mission " + missionText(text.mission) + "\n";
    // The seed line is left out when the seed is 1.
    if (text.seed != 1) out += "seed " + std::to_string(text.seed) + "\n";
    appendGrid(out, "map", text.map);
    if (text.patterns.present()) appendGrid(out, "patterns", text.patterns);
    if (text.phases.present()) appendGrid(out, "phases", text.phases);

    // One blank line separates the grids from the element lines, and only when there are any.
    const bool lines = !text.starts.empty() || !text.robots.empty() || !text.links.empty() || !text.cells.empty();
    if (lines) out += '\n';
    for (const StartLine& s : text.starts) {
        out += "start ";
        if (s.x && s.y) out += std::to_string(*s.x) + " " + std::to_string(*s.y) + " ";
        // The direction is taken modulo 4, and in robot lines the colour modulo 3, before indexing
        // the word lists.
        out += std::string(DirectionEntries[s.direction % 4]) + "\n";
    }
    for (const RobotLine& r : text.robots) {
        out += "robot " + std::to_string(r.x) + " " + std::to_string(r.y) + " ";
        if (r.colour) out += std::string(RobotColourEntries[*r.colour % 3]) + " ";
        out += std::string(DirectionEntries[r.direction % 4]) + "\n";
    }
    for (const LinkLine& l : text.links)
        out += "link " + std::to_string(l.startX) + " " + std::to_string(l.startY) + " " + std::to_string(l.destX) +
               " " + std::to_string(l.destY) + "\n";
    // Cell values are written in hex, which number accepts when the text is read again.
    for (const CellLine& c : text.cells)
        out +=
            "cell " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + hex(c.field) + " " + hex(c.actor) + "\n";
    return out;
}

} // namespace zx
