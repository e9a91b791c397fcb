#pragma once
// Runs one of our command-line programs from a test and keeps what it printed.

#include <string>

namespace zx::test {

struct ToolRun {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs `program args` through the shell (args may hold redirections and quoting), with
// `environment` (e.g. "NAME=value ") in front. Standard output and standard error are kept apart.
ToolRun runTool(const std::string& program, const std::string& args, const std::string& environment = "");

} // namespace zx::test
