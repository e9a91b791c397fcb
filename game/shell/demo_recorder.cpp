/*
 * Holds at most one recording: begin opens it, seedLevel fixes its seed, and finish moves it out
 * before writing, so even a failed write ends it.
 */
#include "game/shell/demo_recorder.h"

#include "game/sim/demo_file.h"

namespace zx {

void DemoRecorder::begin(std::string file) { active_ = Recording{std::move(file), {}}; }

void DemoRecorder::seedLevel(RandomState& random)
{
    if (!active_) return;
    // The seed is drawn from the generator and then set back into it, so play goes on from exactly
    // the state playback will rebuild from that seed.
    active_->input.seed = static_cast<std::uint32_t>(nextRandom(random));
    seedRandom(random, active_->input.seed);
}

bool DemoRecorder::finish()
{
    if (!active_) return true;
    const Recording done = std::move(*active_);
    active_.reset();
    return writeDemonstration(done.file, done.input.seed, done.input.input);
}

} // namespace zx
