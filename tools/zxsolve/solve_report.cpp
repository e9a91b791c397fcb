/*
 * Formats solver results three ways: one line per seed, a summary of wins with the median ticks,
 * and the whole report as indented JSON. Both the summary and the JSON count wins and take the
 * median through medianTicks, so their figures agree. Strings bound for JSON go through
 * jsonString, and decimal numbers through fixed.
 */
#include "tools/zxsolve/solve_report.h"

#include <algorithm>
#include <cstdio>

namespace zx {
namespace {

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                // This is reached only for c from 0 to 31, so the cast cannot sign-extend.
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
                out += esc;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string fixed(double v, int decimals)
{
    char buf[32];
    // The precision comes from `decimals`: fixed(1.23456, 3) gives "1.235".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The median of the winning seeds' ticks; the lower middle one for an even count.
std::int32_t medianTicks(const std::vector<SolveResult>& results, std::int32_t& won)
{
    std::vector<std::int32_t> ticks;
    for (const SolveResult& r : results)
        if (r.outcome == SolveOutcome::Found) ticks.push_back(r.ticks);
    won = static_cast<std::int32_t>(ticks.size());
    if (ticks.empty()) return 0;
    std::sort(ticks.begin(), ticks.end());
    // For ticks 10, 20, 30, 40, (4 - 1) / 2 = 1 picks 20. For three values index 1 is the middle
    // one. `won` was set before this, so it reads 0 when nothing was found.
    return ticks[(ticks.size() - 1) / 2];
}

} // namespace

std::string summaryLine(const std::vector<SolveResult>& results)
{
    std::int32_t won = 0;
    const std::int32_t median = medianTicks(results, won);
    std::string line = "won on " + std::to_string(won) + " of " + std::to_string(results.size()) + " seeds";
    if (won > 0) line += " (median " + std::to_string(median) + " ticks)";
    return line;
}

std::string seedLine(const SolveResult& r)
{
    std::string line = "seed " + std::to_string(r.seed) + ": " + outcomeWord(r.outcome);
    if (r.outcome == SolveOutcome::Found) {
        line += ", " + std::to_string(r.ticks) + " ticks, " + std::to_string(r.moves) + " moves, " +
                std::to_string(r.waitTicks) + " ticks waiting";
        // A negative slackMs is left out; 2500 ms shows as "2.5 s".
        if (r.slackMs >= 0) line += ", " + fixed(r.slackMs / 1000.0, 1) + " s of the time limit left";
    } else if (!r.note.empty()) {
        line += " (" + r.note + ")";
    }
    line += ", " + std::to_string(r.states) + " states in " + fixed(r.seconds, 2) + " s";
    return line;
}

std::string reportJson(const SolveReport& report)
{
    std::int32_t won = 0;
    const std::int32_t median = medianTicks(report.results, won);
    std::string out = "{\n  \"level\": " + jsonString(report.level) +
                      ",\n  \"time_limit_s\": " + fixed(report.seconds, 1) + ",\n  \"seeds\": [";
    bool first = true;
    for (const SolveResult& r : report.results) {
        out += first ? "\n" : ",\n";
        first = false;
        const bool found = r.outcome == SolveOutcome::Found;
        out += "    {\"seed\": " + std::to_string(r.seed) + ", \"result\": " + jsonString(outcomeWord(r.outcome));
        // Figures that exist only for a found solution become null otherwise, which keeps every
        // object's keys the same.
        out += ", \"ticks\": " + (found ? std::to_string(r.ticks) : "null");
        out += ", \"moves\": " + (found ? std::to_string(r.moves) : "null");
        out += ", \"wait_ticks\": " + (found ? std::to_string(r.waitTicks) : "null");
        out += ", \"slack_ms\": " + (found && r.slackMs >= 0 ? std::to_string(r.slackMs) : "null");
        out += ", \"states\": " + std::to_string(r.states) + ", \"seconds\": " + fixed(r.seconds, 3);
        out += ", \"note\": " + jsonString(r.note);
        out += ", \"solution\": " + (found ? jsonString(r.text) : "null") + "}";
    }
    // median_ticks is null when nothing was won, as summaryLine then leaves the median out.
    out += "\n  ],\n  \"won\": " + std::to_string(won) + ",\n  \"of\": " + std::to_string(report.results.size()) +
           ",\n  \"median_ticks\": " + (won > 0 ? std::to_string(median) : "null") + "\n}\n";
    return out;
}

} // namespace zx
