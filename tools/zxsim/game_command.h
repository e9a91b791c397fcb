#pragma once
// `zxsim game`: the whole game program, headless, driven by a script.

#include <string>
#include <vector>

namespace zx {

extern const char* const GameCommandUsage;

// The arguments after "game". Returns the exit code.
int runGameCommand(const std::vector<std::string>& args);

} // namespace zx
