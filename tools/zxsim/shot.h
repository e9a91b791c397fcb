#pragma once
// `zxsim shot`: one picture of the game window without a game, the start screen, as a PNG file.

#include <string>
#include <vector>

namespace zx {

extern const char* const ShotUsage;

// The arguments after "shot". Returns the exit code: 0 written, 1 a wrong command line or a file
// that could not be written.
int runShot(const std::vector<std::string>& args);

} // namespace zx
