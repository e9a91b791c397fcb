#pragma once
// A virtual X display with a real window manager on it, for the tests that need one: Xvfb with
// openbox, started once for a test program and ended with it. Input is then given the way a
// person gives it, through the X server (xdotool), and the window manager decides on sizes,
// maximising and activation as it would on a desktop.

#include <string>
#include <sys/types.h>

namespace zx::test {

class XSession {
public:
    // Starts Xvfb on a free display (`screen` as "WIDTHxHEIGHTxDEPTH") and openbox on it, and
    // waits until the window manager runs. On success DISPLAY names the new display.
    explicit XSession(const std::string& screen = "1024x768x24");
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool running() const { return why_.empty(); }
    // Why there is no session: a program is missing or did not start.
    const std::string& why() const { return why_; }
    const std::string& display() const { return display_; }

    // Ends openbox and Xvfb; every X client of the session must be gone first.
    void stop();

private:
    bool startServer(const std::string& screen);
    bool startWindowManager();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
    std::string why_;
};

// Runs `xdotool ARGS` on the session's display; true when it succeeded.
bool xdotool(const std::string& args);
// What `xprop -id WINDOW PROPERTY` prints for a window.
std::string xprop(unsigned long window, const std::string& property);

} // namespace zx::test
