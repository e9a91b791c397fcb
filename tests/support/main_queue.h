#pragma once
// The main thread's event queue as a test keeps it: other threads post tasks, and they run when
// the test drains the queue.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zx::test {

class MainQueue {
public:
    void post(std::function<void()> task)
    {
        std::lock_guard guard(mutex_);
        tasks_.push_back(std::move(task));
    }
    // A poster to hand to code that takes one.
    std::function<void(std::function<void()>)> poster()
    {
        return [this](std::function<void()> task) { post(std::move(task)); };
    }
    void drain()
    {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard guard(mutex_);
            now.swap(tasks_);
        }
        for (auto& task : now) task();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace zx::test
