/*
 * Keeps one QTimer per id, made on first set and kept after a kill, so a later set reuses its
 * timer and connection.
 */
#include "common/qt/window_timers.h"

namespace zx {

void WindowTimers::set(std::int32_t id, std::int32_t milliseconds)
{
    std::unique_ptr<QTimer>& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, context_, [this, id] { fire_(id); });
    }
    timer->start(milliseconds);
}

void WindowTimers::kill(std::int32_t id)
{
    const auto it = timers_.find(id);
    // Killing an id never set does nothing.
    if (it != timers_.end()) it->second->stop();
}

void WindowTimers::stopAll()
{
    for (auto& [id, timer] : timers_) timer->stop();
}

} // namespace zx
