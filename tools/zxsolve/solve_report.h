#pragma once
// What zxsolve prints: the figures of each seed as lines or as JSON, and the summary.

#include <string>
#include <vector>

#include "game/solve/solver.h"

namespace zx {

struct SolveReport {
    std::string level;  // the path as given
    double seconds = 0; // the budget per seed
    std::vector<SolveResult> results;
};

// "won on X of N seeds (median T ticks)"
std::string summaryLine(const std::vector<SolveResult>& results);
// One line per seed with its figures.
std::string seedLine(const SolveResult& r);
std::string reportJson(const SolveReport& report);

} // namespace zx
