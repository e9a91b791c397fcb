/*
 * Parses the tune text described in notation.h into notes and chords. tokens splits the text into
 * words and bar lines. parseMelody reads each word as pitch:length through parsePitch and checks
 * each bar's length when the bar closes. parseChords reads each word as a root plus a quality
 * suffix through parseChord. The text-level parsers stop at the first bad token and write the
 * reason into the caller's error string.
 */
#include "tools/musicgen/notation.h"

#include <array>
#include <charconv>

namespace zx::musicgen {

namespace {

// Splits at spaces, keeping "|" as a token of its own.
std::vector<std::string_view> tokens(std::string_view text)
{
    // Only space, newline and tab separate words, and a '|' also ends a word, so "A4:4|C5:4" gives
    // three tokens.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
            ++i;
        } else if (text[i] == '|') {
            out.push_back(text.substr(i, 1));
            ++i;
        } else {
            const std::size_t end = text.find_first_of(" \n\t|", i);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            out.push_back(text.substr(i, stop - i));
            i = stop;
        }
    }
    return out;
}

// Consumes the letter and an optional # or b from the caller's view, leaving the octave or chord
// suffix behind. For example, "F#3" gives 5, the # makes it 6, and "3" is left; for "Cb" the -1
// wraps to 11.
std::optional<std::int32_t> pitchClass(std::string_view& text)
{
    constexpr std::array<std::int32_t, 7> fromA{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    std::int32_t pc = fromA[static_cast<std::size_t>(text[0] - 'A')];
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '#') {
        pc += 1;
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == 'b') {
        pc -= 1;
        text.remove_prefix(1);
    }
    return (pc + 12) % 12;
}

// The whole text must be a decimal int32, so an empty string, trailing characters or a value out
// of range give nothing.
std::optional<std::int32_t> number(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> parsePitch(std::string_view text)
{
    const std::string_view whole = text;
    // The accidental belongs to the pitch class; the octave is what is left.
    const auto pc = pitchClass(text);
    if (!pc) return std::nullopt;
    const auto octave = number(text);
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    // B#/Cb cross into the neighbouring octave: count from the letter, not the class.
    std::int32_t key = (*octave + 1) * 12 + *pc;
    if (whole.substr(0, 2) == "B#") key += 12;
    if (whole.substr(0, 2) == "Cb") key -= 12;
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

std::optional<Melody> parseMelody(std::string_view text, std::int32_t sixteenthsPerBar, std::string& error)
{
    Melody melody;
    std::int32_t at = 0;
    std::int32_t barStart = 0;
    auto closeBar = [&]() {
        // A bar must hold exactly sixteenthsPerBar, so two bar lines in a row, which make an empty
        // bar, fail as well.
        if (at - barStart != sixteenthsPerBar) {
            error = "bar " + std::to_string(melody.bars + 1) + " holds " + std::to_string(at - barStart) +
                    " sixteenths instead of " + std::to_string(sixteenthsPerBar);
            return false;
        }
        ++melody.bars;
        barStart = at;
        return true;
    };
    for (std::string_view token : tokens(text)) {
        if (token == "|") {
            if (!closeBar()) return std::nullopt;
            continue;
        }
        const std::size_t colon = token.find(':');
        const auto length = colon == std::string_view::npos ? std::nullopt : number(token.substr(colon + 1));
        // This rejects a token with no colon, a length that is not a number, and a length of zero
        // or less.
        if (!length || *length <= 0) {
            error = "bad note length in \"" + std::string(token) + "\"";
            return std::nullopt;
        }
        const std::string_view pitch = token.substr(0, colon);
        // A rest adds no note but still advances the position.
        if (pitch != "r") {
            const auto key = parsePitch(pitch);
            if (!key) {
                error = "bad pitch in \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            melody.notes.push_back({at, *length, *key});
        }
        at += *length;
    }
    // Closes a last bar that has no bar line after it; text that ends in "|" leaves at == barStart
    // and needs nothing more.
    if (at != barStart && !closeBar()) return std::nullopt;
    return melody;
}

std::optional<Chord> parseChord(std::string_view name)
{
    const auto root = pitchClass(name);
    if (!root) return std::nullopt;
    struct Quality {
        std::string_view suffix;
        std::vector<std::int32_t> tones;
    };
    const std::array<Quality, 8> qualities{{{"", {0, 4, 7}},
                                            {"m", {0, 3, 7}},
                                            {"7", {0, 4, 7, 10}},
                                            {"m7", {0, 3, 7, 10}},
                                            {"maj7", {0, 4, 7, 11}},
                                            {"m7b5", {0, 3, 6, 10}},
                                            {"sus4", {0, 5, 7}},
                                            {"dim", {0, 3, 6}}}};
    for (const Quality& q : qualities) {
        // The text after the root must equal a suffix exactly, so "Am7" is root 9 with quality
        // "m7" and "Amaj" is rejected. Because pitchClass takes a flat's b first, "Bbm" is root
        // 10, minor.
        if (name == q.suffix) return Chord{*root, q.tones};
    }
    return std::nullopt;
}

std::optional<std::vector<Chord>> parseChords(std::string_view text, std::string& error)
{
    std::vector<Chord> chords;
    for (std::string_view token : tokens(text)) {
        if (token == "|") continue;
        const auto chord = parseChord(token);
        if (!chord) {
            error = "unknown chord \"" + std::string(token) + "\"";
            return std::nullopt;
        }
        chords.push_back(*chord);
    }
    return chords;
}

} // namespace zx::musicgen
