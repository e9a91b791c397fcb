#pragma once
// Recording the player's own game into a demonstration file: the file it goes to, the seed its
// level started with and the input of every tick, up to the most a demonstration holds.

#include <cstdint>
#include <optional>
#include <string>

#include "common/level/random.h"
#include "game/sim/demo_input.h"

namespace zx {

class DemoRecorder {
public:
    bool recording() const { return active_.has_value(); }

    // A recording into this file; it takes the level that starts next from its start.
    void begin(std::string file);
    // The level did not start: nothing is recorded, nothing written.
    void drop() { active_.reset(); }
    // Seeds the generator where playback seeds it: after the level was read, before it starts.
    void seedLevel(RandomState& random);

    // What the tick records into, while recording.
    DemoRecording* input() { return active_ ? &active_->input : nullptr; }
    // The demonstration holds no more: the recording must end, and the game goes on unrecorded.
    bool full() const { return active_ && active_->input.full(); }

    // Playback sets Escape and leaves it until the tick gives up a life; a recorded game does the
    // same over the key's release and over a pause, or a short press while walking would cost a
    // life in the playback only.
    bool holdsEscape() const { return recording(); }

    // Ends the recording and writes its file; false when the file could not be written. Does
    // nothing (and returns true) when nothing is recorded.
    bool finish();

private:
    struct Recording {
        std::string file;
        DemoRecording input;
    };
    std::optional<Recording> active_;
};

// What the player is told when the recording stopped at the most a demonstration holds.
inline constexpr const char* RecordingFullText =
    "The demonstration holds no more than 20000 ticks: the recording has stopped and was saved. The game goes on.";

} // namespace zx
