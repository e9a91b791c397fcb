#pragma once
// "The piece played to its end", carried from the thread that plays the music to the main
// thread. A notice that a later play, pause or close has overtaken is dropped on arrival, so
// the game never restarts music it has since paused or closed.

#include <cstdint>
#include <functional>
#include <memory>

namespace zx {

class MusicEndNotice {
public:
    // Runs a task on the main thread, later; may be called from any thread.
    using Post = std::function<void(std::function<void()>)>;
    // The program's handler, called on the main thread.
    using Deliver = std::function<void()>;

    MusicEndNotice();

    // Both set up on the main thread before any music plays.
    void setPost(Post post);
    void setDeliver(Deliver deliver);

    // Main thread: a play that notifies at its end begins; its ticket goes with it.
    std::uint64_t arm();
    // Main thread: the play in progress was paused, stopped or replaced.
    void cancel();
    // Any thread: the play holding this ticket reached its end.
    void reached(std::uint64_t ticket);

private:
    struct Shared {
        Post post;
        Deliver deliver;
        std::uint64_t issued = 0;
        std::uint64_t current = 0; // 0: no play waits for its end
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace zx
