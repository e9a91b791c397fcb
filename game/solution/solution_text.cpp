/*
 * Reads solution text. splitWords cuts it into words with their 1-based line and column, dropping
 * ';' comments; parseSolution walks the words, taking the word after seed, face, grab and wait as
 * its argument. Each good step is appended with the place and text it came from, and each bad word
 * adds an error while parsing goes on, so one pass reports every mistake. formatSolutionError
 * turns an error into a compiler-style message.
 */
#include "game/solution/solution_text.h"

#include <charconv>
#include <optional>

#include "common/level/direction.h"

namespace zx {

namespace {

inline constexpr std::int32_t MaxWalkFields = 255;
inline constexpr std::int32_t MaxWaitTicks = 20000; // the most input a demonstration holds

struct Word {
    std::string_view text;
    SolutionPos at;
};

// The words of the text with their places; comments (from ';' to the end of the line) dropped.
std::vector<Word> splitWords(std::string_view text)
{
    std::vector<Word> words;
    int line = 1;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = ++i;
        } else if (c == ';') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n' &&
                   text[i] != ';')
                ++i;
            words.push_back({text.substr(start, i - start), {line, static_cast<int>(start - lineStart) + 1}});
        }
    }
    return words;
}

std::optional<std::int32_t> directionLetter(char c)
{
    switch (c) {
    case 'D': return DirDown;
    case 'L': return DirLeft;
    case 'U': return DirUp;
    case 'R': return DirRight;
    default: return std::nullopt;
    }
}

// Accepts only text that is wholly the number: "12x", the empty text or a value out of T's range
// fail, as from_chars reports out of range as an error.
template <typename T>
bool parseWhole(std::string_view text, T& out)
{
    if (text.empty()) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

} // namespace

SolutionParse parseSolution(std::string_view text)
{
    SolutionParse out;
    const std::vector<Word> words = splitWords(text);
    bool seedSeen = false;

    auto fail = [&](SolutionPos at, std::string message) { out.errors.push_back({at, std::move(message)}); };
    // The word after a keyword, or nothing at the end of the text.
    auto argument = [&](std::size_t& i) -> const Word* { return i + 1 < words.size() ? &words[++i] : nullptr; };

    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        SolutionStep step;
        step.at = w.at;
        step.text = std::string(w.text);

        if (w.text == "seed") {
            const Word* value = argument(i);
            std::uint32_t seed = 0;
            if (!value || !parseWhole(value->text, seed)) {
                // A bad value is reported at the value and skipped with it; a missing one is
                // reported at the keyword.
                fail(value ? value->at : w.at, "seed needs a number from 0 to 4294967295");
                continue;
            }
            // A second seed is reported but still taken, so the last one given is the one kept.
            if (seedSeen) fail(w.at, "the seed is given twice");
            seedSeen = true;
            out.solution.seed = seed;
            continue;
        }
        if (w.text == "face" || w.text == "grab") {
            const Word* value = argument(i);
            const auto direction = value && value->text.size() == 1 ? directionLetter(value->text[0]) : std::nullopt;
            if (!direction) {
                fail(value ? value->at : w.at, std::string(w.text) + " needs a direction: R, L, U or D");
                continue;
            }
            step.action = w.text == "face" ? SolutionAction::Face : SolutionAction::Grab;
            step.direction = *direction;
            // The step text keeps its argument, so messages show "face L" rather than just "face".
            step.text += " " + std::string(value->text);
            out.solution.steps.push_back(step);
            continue;
        }
        if (w.text == "wait") {
            const Word* value = argument(i);
            std::int32_t ticks = 0;
            if (!value || !parseWhole(value->text, ticks) || ticks < 1 || ticks > MaxWaitTicks) {
                fail(value ? value->at : w.at, "wait needs a number of ticks from 1 to 20000");
                continue;
            }
            step.action = SolutionAction::Wait;
            step.count = ticks;
            step.text += " " + std::string(value->text);
            out.solution.steps.push_back(step);
            continue;
        }
        if (w.text == "drop" || w.text == "stand") {
            step.action = w.text == "drop" ? SolutionAction::Drop : SolutionAction::Stand;
            out.solution.steps.push_back(step);
            continue;
        }
        // Any word starting with R, L, U or D is a walk: "R3" walks 3 fields, "R" 1, and "Rx" or
        // "R0" is an error. Words are never empty, so the first letter exists.
        if (const auto direction = directionLetter(w.text[0])) {
            std::int32_t fields = 1;
            if (w.text.size() > 1 && (!parseWhole(w.text.substr(1), fields) || fields < 1 || fields > MaxWalkFields)) {
                fail(w.at, "a walk is a direction R, L, U or D with a number of fields from 1 to 255");
                continue;
            }
            step.action = SolutionAction::Walk;
            step.direction = *direction;
            step.count = fields;
            out.solution.steps.push_back(step);
            continue;
        }
        fail(w.at, "unknown word " + std::string(w.text));
    }
    return out;
}

std::string formatSolutionError(std::string_view file, const SolutionError& error)
{
    if (error.at.line == 0) return std::string(file) + ": " + error.message;
    return std::string(file) + ":" + std::to_string(error.at.line) + ":" + std::to_string(error.at.column) + ": " +
           error.message;
}

} // namespace zx
