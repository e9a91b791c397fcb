#pragma once
// A window's numbered timers: each, once set, reports its id every period until it is killed;
// setting it again starts the period anew.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <QTimer>

namespace zx {

class WindowTimers {
public:
    // `fire` runs in `context`'s thread with the timer's id.
    WindowTimers(QObject* context, std::function<void(std::int32_t)> fire) : context_(context), fire_(std::move(fire))
    {
    }

    void set(std::int32_t id, std::int32_t milliseconds);
    void kill(std::int32_t id);
    void stopAll();

private:
    QObject* context_;
    std::function<void(std::int32_t)> fire_;
    std::map<std::int32_t, std::unique_ptr<QTimer>> timers_;
};

} // namespace zx
