/*
 * Runs a command line through popen, reading standard output from the pipe while standard error is
 * redirected into a file in a fresh TempDir. That file is read once pclose has waited for the
 * command, and the directory goes away on return.
 */
#include "tests/support/run_tool.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "tests/support/temp_dir.h"

namespace zx::test {

ToolRun runTool(const std::string& program, const std::string& args, const std::string& environment)
{
    const TempDir dir;
    const auto errFile = dir / "stderr.txt";
    // The environment text is put in front verbatim, so it needs its own trailing space.
    const std::string command = environment + program + " " + args + " 2>" + errFile.string();
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // Without a pipe the result keeps exit code -1 and empty output.
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // A command ended by a signal reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errIn(errFile);
    std::stringstream err;
    err << errIn.rdbuf();
    run.err = err.str();
    return run;
}

} // namespace zx::test
