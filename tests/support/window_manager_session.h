#pragma once
// The one display with a window manager that a window-manager test program runs under, and its
// one QApplication on that display. Register it as the program's global test environment; the
// tests skip with the reason when no session could be started.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/support/x_session.h"

namespace zx::test {

class WindowManagerSession final : public ::testing::Environment {
public:
    // `screen` as Xvfb takes it: "WIDTHxHEIGHTxDEPTH".
    explicit WindowManagerSession(const char* programName, std::string screen = "1024x768x24")
        : name_(programName), screen_(std::move(screen))
    {
    }

    void SetUp() override
    {
        session_ = std::make_unique<XSession>(screen_);
        if (!session_->running()) return;
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char* argv[] = {name_.data(), nullptr};
        new QApplication(argc, argv);
    }
    // The application goes before its display does.
    void TearDown() override
    {
        delete QApplication::instance();
        session_.reset();
    }

    // Empty when the session runs, else why there is none.
    static std::string unavailable()
    {
        if (!session_) return "the session was not set up";
        return session_->running() ? std::string() : session_->why();
    }

private:
    std::string name_;
    std::string screen_;
    static inline std::unique_ptr<XSession> session_;
};

// What every window-manager test does first: skip without a session, then run from the build's
// data directory as the programs do. TearDown goes back where the test started.
class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = WindowManagerSession::unavailable(); !why.empty())
            GTEST_SKIP() << "no window manager to test under: " << why;
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        ASSERT_NE(data, nullptr);
        dataDir_ = data;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
    }
    void TearDown() override
    {
        if (!previous_.empty()) std::filesystem::current_path(previous_);
    }
    // Whether the derived fixture may go on setting up.
    bool settingUp() const { return !IsSkipped() && !HasFatalFailure(); }

    std::filesystem::path dataDir_;
    std::filesystem::path previous_;
};

// Handles events until `done` holds or about five seconds have passed; says whether it holds.
template <typename Done>
bool waitFor(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) QTest::qWait(20);
    return done();
}

} // namespace zx::test
