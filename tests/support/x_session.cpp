/*
 * Starts a virtual X server and the openbox window manager for tests, and stops them. The
 * constructor checks that the four needed programs are on PATH, starts Xvfb, which reports its
 * display number through a pipe, and points DISPLAY at it for this process and its children. It
 * then starts openbox and waits until it has marked the root window. Any failure leaves its reason
 * in why_ and ends what had started; processes end window manager first, then server, each with
 * SIGTERM and, if still there after about two seconds, SIGKILL.
 */
#include "tests/support/x_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/run_tool.h"

extern char** environ;

namespace zx::test {

namespace {

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    // Without PATH, a default list is searched.
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // Walks the colon-separated entries and skips empty ones: "/a::/b" checks /a and then /b.
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::error_code ec;
        // The error_code form counts an unreadable directory as a miss instead of throwing.
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec)) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

pid_t spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions)
{
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp searches PATH for the program, as onPath checked.
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

// Takes the pid by reference and sets it to -1, so stop from the constructor followed by stop from
// the destructor ends each process once.
void end(pid_t& pid)
{
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    // 200 polls 10 ms apart give the process about two seconds to leave after SIGTERM.
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // The SIGKILL and the blocking waitpid before this line leave the process reaped.
    pid = -1;
}

} // namespace

XSession::XSession(const std::string& screen)
{
    // Every program is checked before any is started; the reason names the first one missing.
    for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop"}) {
        if (!onPath(program)) {
            why_ = std::string(program) + " is not installed (scripts/install-deps.sh installs it)";
            return;
        }
    }
    // stop also ends the server when only the window manager failed.
    if (!startServer(screen) || !startWindowManager()) stop();
}

XSession::~XSession() { stop(); }

bool XSession::startServer(const std::string& screen)
{
    // Xvfb picks a free display itself and writes its number to the pipe.
    int fds[2];
    if (::pipe(fds) != 0) {
        why_ = "no pipe for Xvfb";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end goes first: it may be descriptor 3 itself.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The child's descriptor 3 is the write end, the one -displayfd 3 names.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    // Only standard error is silenced.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // -nolisten tcp keeps the server to local connections; -noreset keeps it from resetting when
    // its last client leaves.
    server_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server_ > 0 && std::chrono::steady_clock::now() < deadline) {
        // A 100 ms poll lets the 20 s deadline be checked; a timeout or poll error just tries
        // again.
        if (::poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        const ssize_t n = ::read(fds[0], &c, 1);
        // A newline ends the number; end of file or a read error stops reading too.
        if (n <= 0 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    // A server that started but wrote no number is still ended, by the constructor's stop.
    if (server_ <= 0 || number.empty()) {
        why_ = "Xvfb did not start";
        return false;
    }
    // A number of "1" gives the display ":1".
    display_ = ":" + number;
    ::setenv("DISPLAY", display_.c_str(), 1);
    return true;
}

bool XSession::startWindowManager()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // --sm-disable keeps openbox from looking for a session manager.
    windowManager_ = spawn({"openbox", "--sm-disable"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (windowManager_ <= 0) {
        why_ = "openbox did not start";
        return false;
    }
    // The window manager is there once it has named itself on the root window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // xprop prints "window id" once the property is set; it is asked again every 50 ms for up
        // to 20 s.
        if (runTool("xprop", "-root _NET_SUPPORTING_WM_CHECK").out.find("window id") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    why_ = "openbox did not take over the display";
    return false;
}

void XSession::stop()
{
    end(windowManager_);
    end(server_);
}

// True only when xdotool exits with status 0.
bool xdotool(const std::string& args) { return runTool("xdotool", args).exitCode == 0; }

std::string xprop(unsigned long window, const std::string& property)
{
    // The window id goes to xprop in decimal; only standard output is returned.
    return runTool("xprop", "-id " + std::to_string(window) + " " + property).out;
}

} // namespace zx::test
