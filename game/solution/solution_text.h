#pragma once
// A solution of a level as readable moves ("R3 D2 face L drop wait 20"), with the seed it is
// played with. content/solutions/README.md describes the format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class SolutionAction {
    Walk,  // hold a direction key until Pelko has arrived on `count` fields
    Face,  // turn to face a direction without walking
    Grab,  // reach into the next field and step back (Shift with a direction)
    Drop,  // drop a bomb in front of him
    Wait,  // `count` ticks without any key
    Stand, // no key until he stands still on a field that does not move him on
};

struct SolutionPos {
    int line = 0;
    int column = 0;
};

struct SolutionStep {
    SolutionAction action = SolutionAction::Wait;
    std::int32_t direction = 0; // Direction code for Walk, Face and Grab
    std::int32_t count = 1;
    SolutionPos at;
    std::string text; // the step as written, for messages
};

struct Solution {
    std::uint32_t seed = 1;
    std::vector<SolutionStep> steps;
};

struct SolutionError {
    SolutionPos at;
    std::string message;
};

struct SolutionParse {
    Solution solution;
    std::vector<SolutionError> errors; // empty when the text reads well
};

SolutionParse parseSolution(std::string_view text);

// "FILE:LINE:COLUMN: message", or "FILE: message" for no place in the text.
std::string formatSolutionError(std::string_view file, const SolutionError& error);

} // namespace zx
