#pragma once
// One of our programs started as a user starts it, for the tests that drive the real thing under
// a window manager: its own process, its output dropped, killed at the end of the test if it is
// still there. With the looks at the display such a test needs.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace zx::test {

class ProgramProcess {
public:
    ProgramProcess(const std::string& program, const std::vector<std::string>& options);
    ~ProgramProcess() { kill(); }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void kill();
    // The exit code once it has ended by itself within a few seconds.
    std::optional<int> waitForExit();

private:
    pid_t pid_ = -1;
};

// Looks until `done` holds or `limit` has passed; says whether it holds. Each look counts once: a
// search over windows that vanish meanwhile (a message box closing) can come back empty, and must
// not undo what the look before it found.
template <typename Done>
bool waitUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The first visible window whose whole title matches `title` (a regular expression), or empty.
std::string windowTitled(const std::string& title);
// The titles of the visible windows, for a failure's message.
std::string windowsShown();

} // namespace zx::test
