#include "game/audio/fluidsynth/music_fluidsynth.h"

#include <fluidsynth.h>

#include "game/audio/rmi_file.h"
#include "game/audio/volume.h"

namespace zx {

namespace {

constexpr std::int32_t Channels = 2;

} // namespace

MusicFluidSynth::MusicFluidSynth(PcmStream& output, MusicEndNotice& notice,
                                 std::optional<std::filesystem::path> soundFont)
    : output_(output), notice_(notice), soundFont_(std::move(soundFont))
{
}

MusicFluidSynth::~MusicFluidSynth()
{
    close();
    if (loader_.joinable()) loader_.join();
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

void MusicFluidSynth::loadSynth()
{
    // The game has no log; the synthesiser's chatter about presets and drivers goes nowhere.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    if (settings != nullptr) {
        fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
        // The player keeps time by rendered samples: no timer thread of its own, and a
        // stopped output stops the piece.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
    }
    // The sound font is loaded once and kept; every piece is played with it.
    const bool loaded = synth != nullptr && fluid_synth_sfload(synth, soundFont_->string().c_str(), 1) != FLUID_FAILED;
    if (!loaded) {
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }

    const std::lock_guard guard(lock_);
    if (loaded) {
        settings_ = settings;
        synth_ = synth;
        baseGain_ = fluid_synth_get_gain(synth);
        fluid_synth_set_gain(synth, baseGain_ * volumeGain_);
        synthState_ = Synth::Ready;
        // The piece opened meanwhile starts now, playing at once if it was asked to.
        if (open_ && !pieceStarted_) startPiece();
    } else {
        synthState_ = Synth::Failed;
    }
    synthChanged_.notify_all();
}

bool MusicFluidSynth::synthStarted()
{
    const std::lock_guard guard(lock_);
    return synthState_ != Synth::NotStarted;
}

bool MusicFluidSynth::waitForSynth()
{
    std::unique_lock guard(lock_);
    synthChanged_.wait(guard, [this] { return synthState_ != Synth::Loading; });
    return synthState_ == Synth::Ready;
}

void MusicFluidSynth::setVolume(std::int32_t percent)
{
    const std::lock_guard guard(lock_);
    volumeGain_ = volumeGain(percent);
    if (synth_ != nullptr) fluid_synth_set_gain(synth_, baseGain_ * volumeGain_);
}

float MusicFluidSynth::synthGain()
{
    const std::lock_guard guard(lock_);
    return synth_ != nullptr ? fluid_synth_get_gain(synth_) : -1.0f;
}

void MusicFluidSynth::deletePlayer()
{
    if (player_ != nullptr) delete_fluid_player(player_);
    player_ = nullptr;
}

bool MusicFluidSynth::newPlayer()
{
    deletePlayer();
    // Whatever still sounds from the piece's end would ring into its new start.
    fluid_synth_all_notes_off(synth_, -1);
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr) return false;
    if (fluid_player_add_mem(player_, midi_.data(), midi_.size()) == FLUID_FAILED) {
        deletePlayer();
        return false;
    }
    return true;
}

bool MusicFluidSynth::startPiece()
{
    // A new piece starts from a clean synthesiser: programs, controllers, no hanging notes.
    fluid_synth_system_reset(synth_);
    if (!newPlayer()) return false;
    pieceStarted_ = true;
    if (playing_) fluid_player_play(player_);
    return true;
}

bool MusicFluidSynth::openMidi(const std::string& path)
{
    close();
    if (path.empty() || !soundFont_) return false;
    std::optional<Bytes> midi = readMidiFile(path);
    if (!midi) return false;
    {
        const std::lock_guard guard(lock_);
        if (synthState_ == Synth::Failed) return false;
        midi_ = std::move(*midi);
    }
    // Never under lock_: the output's thread takes it inside the stream's own lock.
    if (!output_.open(SampleRate, Channels, [this](float* frames, std::size_t count) { render(frames, count); })) {
        const std::lock_guard guard(lock_);
        midi_.clear();
        return false;
    }
    bool started = true;
    {
        const std::lock_guard guard(lock_);
        open_ = true;
        switch (synthState_) {
        case Synth::Ready: started = startPiece(); break;
        case Synth::NotStarted:
            synthState_ = Synth::Loading;
            loader_ = std::thread([this] { loadSynth(); });
            break;
        case Synth::Loading: break; // the loader starts the piece when it is done
        case Synth::Failed: started = false; break;
        }
    }
    if (!started) close();
    return started;
}

void MusicFluidSynth::play(std::uint32_t flags, std::uint32_t, std::uint32_t)
{
    {
        const std::lock_guard guard(lock_);
        if (!open_) return;
        if (pieceStarted_) {
            if ((flags & PlayFrom) != 0 && !newPlayer()) {
                playing_ = false;
                notice_.cancel();
                return;
            }
            if (player_ == nullptr) return;
            fluid_player_play(player_);
        }
        // A piece still waiting for its synthesiser starts from its beginning whatever the flags.
        playing_ = true;
        ticket_ = (flags & PlayNotify) != 0 ? notice_.arm() : 0;
        if (ticket_ == 0) notice_.cancel();
    }
    output_.run(true);
}

void MusicFluidSynth::pause()
{
    {
        const std::lock_guard guard(lock_);
        if (!open_) return;
    }
    output_.run(false);
    const std::lock_guard guard(lock_);
    playing_ = false;
    notice_.cancel();
}

void MusicFluidSynth::close()
{
    {
        const std::lock_guard guard(lock_);
        if (!open_) return;
    }
    output_.close();
    const std::lock_guard guard(lock_);
    playing_ = false;
    notice_.cancel();
    deletePlayer();
    midi_.clear();
    pieceStarted_ = false;
    open_ = false;
}

std::int32_t MusicFluidSynth::currentTick()
{
    const std::lock_guard guard(lock_);
    if (!open_) return -1;
    // A piece waiting for its synthesiser stands at its start.
    return player_ != nullptr ? fluid_player_get_current_tick(player_) : 0;
}

bool MusicFluidSynth::pieceEnded()
{
    // The player itself lingers some seconds past the last event before it calls itself done;
    // the piece ends with its last event, and the music starts over right there.
    const int total = fluid_player_get_total_ticks(player_);
    if (total > 0 && fluid_player_get_current_tick(player_) >= total) return true;
    return fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
}

void MusicFluidSynth::render(float* frames, std::size_t count)
{
    const std::lock_guard guard(lock_);
    // Until the synthesiser is there the output stays silent.
    if (synth_ == nullptr) return;
    fluid_synth_write_float(synth_, static_cast<int>(count), frames, 0, Channels, frames, 1, Channels);
    if (playing_ && player_ != nullptr && pieceEnded()) {
        playing_ = false;
        notice_.reached(ticket_);
    }
}

} // namespace zx
