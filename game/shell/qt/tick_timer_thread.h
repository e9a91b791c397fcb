#pragma once
// The clock's periodic timer as a thread of our own: it wakes every period and runs the callback
// (the clock's onTimer). Periods are kept on a steady schedule, so a late wake-up does not shift
// the ones after it.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "game/sim/clock.h"

namespace zx {

class ThreadTickTimer final : public TickTimer {
public:
    ThreadTickTimer() = default;
    ~ThreadTickTimer() override { stop(); }
    ThreadTickTimer(const ThreadTickTimer&) = delete;
    ThreadTickTimer& operator=(const ThreadTickTimer&) = delete;

    // What runs every period, on the timer thread; set before the first start.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    TimerCaps getDevCaps() override { return {1, 1000000}; }
    bool start(std::int32_t periodMs, std::int32_t resolutionMs) override;
    // Returns once the thread has ended: no callback runs after it.
    void stop() override;

    bool running() const { return thread_.joinable(); }

private:
    void run(std::int32_t periodMs);

    std::function<void()> callback_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

} // namespace zx
