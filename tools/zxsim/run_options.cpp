/*
 * Turns the arguments of zxsim run into RunOptions by matching each argument in turn; an option's
 * value comes after '=' or from the next argument, and numbers, sizes, hex input and --set
 * assignments are checked as they come. The first problem found ends parsing with its description.
 * Checks between options (a level given, --demo against --input or --seed, --png against
 * --no-draw) run only once every argument was read. Fields no argument names keep the values `out`
 * had.
 */
#include "tools/zxsim/run_options.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "game/sim/demo_input.h"

namespace zx {

namespace {

// Succeeds only when from_chars uses the whole text and the value fits T. "12" gives 12, while
// "12a", "+5", " 5", "-1" for an unsigned T and "9999999999" for int32 are all refused.
template <typename T>
bool parseNumber(std::string_view text, T& out)
{
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits per byte, high digit first: "0aFF" gives 0x0a then 0xff. Odd length is refused before
// any digit is read. `out` is cleared first, so a refused text can leave it partly filled.
std::optional<std::string> parseHexInput(std::string_view text, std::vector<std::uint8_t>& out)
{
    if (text.size() % 2 != 0) return "--input needs pairs of hexadecimal digits";
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return "--input needs pairs of hexadecimal digits";
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    // The size is checked only after the whole text was decoded.
    if (out.size() > static_cast<std::size_t>(DemoInputSize))
        return "--input holds more than 20000 bytes, more than a demonstration can play";
    return std::nullopt;
}

// Settings the rules read, by their key in the settings file.
struct RuleSetting {
    std::string_view key;
    // A pointer to member, so one table entry writes the field it names in out.settings.
    std::int32_t SimSettings::*field;
};
constexpr std::array<RuleSetting, 7> RuleSettings{{
    {"GameSpeed", &SimSettings::GameSpeed},
    {"GameSpeedUT", &SimSettings::GameSpeedUT},
    {"GameSpeedMS", &SimSettings::GameSpeedMS},
    {"DispFrames", &SimSettings::DispFrames},
    {"Joystick", &SimSettings::Joystick},
    {"MissionenEinAus", &SimSettings::MissionenEinAus},
    {"ZeitlimitEinAus", &SimSettings::ZeitlimitEinAus},
}};

// Settings of the window, sound and music: accepted, and without effect on a headless run.
constexpr std::array<std::string_view, 8> OtherIntegerSettings{
    "SizeMessage", "ColorMessage", "QuickHelp", "SoundEffects", "SoundEffWhen", "Music", "StartTrack", "EndTrack",
};

// Splits at the first '=', so the value may itself hold '='. Keys match exactly, case included.
// MidiFile takes any value, even an empty one. Rule keys store the number in out.settings and
// PerfDisplay stores it in `out` itself, while the other known keys only have their number
// checked. A key in none of these lists is refused.
std::optional<std::string> applySetting(std::string_view assignment, RunOptions& out)
{
    SimSettings& settings = out.settings;
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) return "--set needs KEY=VALUE";
    const std::string_view key = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    if (key == "MidiFile") return std::nullopt;
    std::int32_t number = 0;
    for (const RuleSetting& s : RuleSettings) {
        if (s.key != key) continue;
        if (!parseNumber(value, number)) return "--set " + std::string(key) + " needs a whole number";
        settings.*s.field = number;
        return std::nullopt;
    }
    if (key == "PerfDisplay") {
        if (!parseNumber(value, number)) return "--set PerfDisplay needs a whole number";
        out.PerfDisplay = number;
        return std::nullopt;
    }
    for (const std::string_view other : OtherIntegerSettings) {
        if (other != key) continue;
        if (!parseNumber(value, number)) return "--set " + std::string(key) + " needs a whole number";
        return std::nullopt;
    }
    return "unknown setting " + std::string(key);
}

} // namespace

// Splits at the first x or X: "40x30" gives 40 and 30. A second x lands in the height text and
// fails there. Both numbers must lie in 1..most, and width and height are written only on success.
bool parseSize(std::string_view text, std::int32_t most, std::int32_t& width, std::int32_t& height)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    std::int32_t w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > most || h > most) return false;
    width = w;
    height = h;
    return true;
}

std::optional<std::string> parseRunOptions(const std::vector<std::string>& args, RunOptions& out)
{
    bool sized = false; // --view or --client seen
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split at '=', so a level path holding '=' stays
        // whole.
        if (arg.rfind("--", 0) == 0) {
            if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // The option's value: after '=' or as the next argument.
        auto value = [&](std::string& v) -> bool {
            if (inlineValue) {
                v = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        // A flag given an inline value, such as --trace=1, is refused.
        auto flag = [&](bool& f) -> std::optional<std::string> {
            if (inlineValue) return arg + " takes no value";
            f = true;
            return std::nullopt;
        };
        // `target` is set only when the value parses, so it stays empty on a problem.
        auto int32Option = [&](std::optional<std::int32_t>& target) -> std::optional<std::string> {
            std::string v;
            std::int32_t n = 0;
            if (!value(v) || !parseNumber(std::string_view(v), n)) return arg + " needs a whole number";
            target = n;
            return std::nullopt;
        };

        std::optional<std::string> problem;
        std::string v;
        if (arg == "--help" || arg == "-h") {
            problem = flag(out.help);
        } else if (arg == "--trace") {
            problem = flag(out.trace);
        } else if (arg == "--layers") {
            problem = flag(out.layers);
        } else if (arg == "--no-draw") {
            problem = flag(out.noDraw);
        } else if (arg == "--demo") {
            // --demo= yields an empty inline value, which is refused here.
            if (!value(v) || v.empty()) return "--demo needs a file";
            out.demoPath = v;
        } else if (arg == "--input") {
            if (!value(v)) return "--input needs hexadecimal bytes";
            std::vector<std::uint8_t> bytes;
            problem = parseHexInput(v, bytes);
            if (!problem) out.input = std::move(bytes);
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v) || !parseNumber(std::string_view(v), seed))
                return "--seed needs a number from 0 to 4294967295";
            out.seed = seed;
        } else if (arg == "--set") {
            if (!value(v)) return "--set needs KEY=VALUE";
            problem = applySetting(v, out);
        } else if (arg == "--gfx") {
            if (!value(v) || v.empty()) return "--gfx needs a file";
            out.gfxPath = v;
        } else if (arg == "--view" || arg == "--client") {
            // Both options fill the same two fields, so any second one is refused, even the same
            // option given twice.
            if (sized) return "--view and --client both give the window's size";
            sized = true;
            if (arg == "--client") {
                if (!value(v) || !parseSize(v, MaxClientPixels, out.clientWidth, out.clientHeight))
                    return "--client needs WxH, each from 1 to " + std::to_string(MaxClientPixels) + " pixels";
            } else {
                std::int32_t fieldsWide = 0, fieldsHigh = 0;
                if (!value(v) || !parseSize(v, MaxViewFields, fieldsWide, fieldsHigh))
                    return "--view needs WxH, each from 1 to " + std::to_string(MaxViewFields) + " fields";
                out.clientWidth = clientWidthForView(fieldsWide);
                out.clientHeight = clientHeightForView(fieldsHigh);
            }
        } else if (arg == "--png") {
            if (!value(v) || v.empty()) return "--png needs a directory";
            out.pngDir = v;
        } else if (arg == "--every") {
            std::optional<std::int32_t> every;
            problem = int32Option(every);
            // `every` is read only when int32Option returned no problem, since only then does it
            // hold a value.
            if (!problem && *every < 1) problem = "--every needs a number of 1 or more";
            if (!problem) out.pngEvery = *every;
        } else if (arg == "--lives") {
            problem = int32Option(out.lives);
        } else if (arg == "--energy") {
            problem = int32Option(out.energy);
        } else if (arg == "--score") {
            problem = int32Option(out.score);
        } else if (arg == "--ticks") {
            std::optional<std::int32_t> ticks;
            problem = int32Option(ticks);
            if (!problem && *ticks < 0) problem = "--ticks needs a number of 0 or more";
            if (!problem) out.ticks = *ticks;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            if (!out.levelPath.empty()) return "more than one level given";
            out.levelPath = arg;
        }
        if (problem) return problem;
    }
    // --help skips the remaining checks, so help works without a level.
    if (out.help) return std::nullopt;
    if (out.levelPath.empty()) return "no level given";
    if (out.demoPath && (out.input || out.seed)) return "--demo and --input/--seed exclude each other";
    if (out.pngDir && out.noDraw) return "--png needs the drawing that --no-draw leaves out";
    return std::nullopt;
}

} // namespace zx
