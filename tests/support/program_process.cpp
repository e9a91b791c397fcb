/*
 * Starts a program with posix_spawn, with its standard output and standard error opened on
 * /dev/null, and keeps its pid until it is killed or reaped. A pid of -1 marks no child to manage,
 * so kill, waitForExit and the destructor do nothing once the child has been reaped. windowTitled
 * and windowsShown ask xdotool about the display named in DISPLAY.
 */
#include "tests/support/program_process.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/run_tool.h"

extern char** environ;

namespace zx::test {

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& options)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawn, not posix_spawnp: the program is taken as a path and PATH is not searched. On
    // failure pid_ is -1, so started() is false.
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

void ProgramProcess::kill()
{
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // The child has been reaped, so the destructor's own kill returns at once.
    pid_ = -1;
}

std::optional<int> ProgramProcess::waitForExit()
{
    // 250 non-blocking polls 20 ms apart give about five seconds.
    for (int i = 0; i < 250 && pid_ > 0; ++i) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A child ended by a signal is still reaped and forgotten, but gives no exit code.
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

std::string windowTitled(const std::string& title)
{
    // The title sits inside single quotes with ^ and $, so the whole name must match. Only the
    // first line, one window id, is kept; no match gives an empty string.
    const std::string out = runTool("xdotool", "search --onlyvisible --name '^" + title + "$'").out;
    return out.substr(0, out.find('\n'));
}

// %@ applies getwindowname to every window the search found.
std::string windowsShown() { return runTool("xdotool", "search --onlyvisible --name . getwindowname %@").out; }

} // namespace zx::test
