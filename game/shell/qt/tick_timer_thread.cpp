/*
 * Drives a callback from a thread of its own. start() stops any earlier thread, checks the period
 * against the caps and spawns run(). stop() sets stopping_ under the mutex, wakes the waiter and
 * joins.
 */
#include "game/shell/qt/tick_timer_thread.h"

#include <chrono>

namespace zx {

bool ThreadTickTimer::start(std::int32_t periodMs, std::int32_t)
{
    stop();
    if (!acceptsPeriod(getDevCaps(), periodMs)) return false;
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = false;
    }
    thread_ = std::thread([this, periodMs] { run(periodMs); });
    return true;
}

void ThreadTickTimer::stop()
{
    if (!thread_.joinable()) return;
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ThreadTickTimer::run(std::int32_t periodMs)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMs);
    auto due = Clock::now() + period;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (wake_.wait_until(lock, due, [this] { return stopping_; })) return;
        // The lock is released around the callback, so stop() can take it meanwhile.
        lock.unlock();
        if (callback_) callback_();
        lock.lock();
        due += period;
        // After a long stall (a suspended machine) start afresh instead of firing a burst.
        const auto now = Clock::now();
        // With a 10 ms period, a wake 150 ms late resets the schedule rather than firing about
        // fifteen ticks at once.
        if (now - due > 10 * period) due = now + period;
    }
}

} // namespace zx
