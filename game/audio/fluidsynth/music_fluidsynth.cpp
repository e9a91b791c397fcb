#include "game/audio/fluidsynth/music_fluidsynth.h"

#include <fluidsynth.h>

#include "game/audio/rmi_file.h"

namespace zx {

namespace {

// A MIDI file of ours is a few kilobytes; one this large is not music.
constexpr std::uint64_t MaxMidiFileBytes = 16u * 1024u * 1024u;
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
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool MusicFluidSynth::startSynth()
{
    if (synth_ != nullptr) return true;
    if (synthFailed_ || !soundFont_) return false;
    // The game has no log; the synthesiser's chatter about presets and drivers goes nowhere.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);

    settings_ = new_fluid_settings();
    if (settings_ != nullptr) {
        fluid_settings_setnum(settings_, "synth.sample-rate", SampleRate);
        // The player keeps time by rendered samples: no timer thread of its own, and a
        // stopped output stops the piece.
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        synth_ = new_fluid_synth(settings_);
    }
    // The sound font is loaded once and kept; every piece is played with it.
    if (synth_ == nullptr || fluid_synth_sfload(synth_, soundFont_->string().c_str(), 1) == FLUID_FAILED) {
        if (synth_ != nullptr) delete_fluid_synth(synth_);
        if (settings_ != nullptr) delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
        synthFailed_ = true;
        return false;
    }
    return true;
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

bool MusicFluidSynth::openMidi(const std::string& path)
{
    close();
    if (path.empty()) return false;
    const auto bytes = readFileBytes(path, MaxMidiFileBytes);
    if (!bytes) return false;
    const auto midi = unwrapRmi(*bytes);
    if (!midi || !looksLikeStandardMidi(*midi)) return false;
    if (!startSynth()) return false;
    midi_.assign(midi->begin(), midi->end());

    // A new piece starts from a clean synthesiser: programs, controllers, no hanging notes.
    fluid_synth_system_reset(synth_);
    if (!newPlayer()) return false;
    if (!output_.open(SampleRate, Channels, [this](float* frames, std::size_t count) { render(frames, count); })) {
        deletePlayer();
        return false;
    }
    open_ = true;
    return true;
}

void MusicFluidSynth::play(std::uint32_t flags, std::uint32_t, std::uint32_t)
{
    if (!open_) return;
    {
        PcmStreamLock lock(output_);
        if ((flags & PlayFrom) != 0 && !newPlayer()) {
            playing_ = false;
            notice_.cancel();
            return;
        }
        if (player_ == nullptr) return;
        fluid_player_play(player_);
        ticket_ = (flags & PlayNotify) != 0 ? notice_.arm() : 0;
        if (ticket_ == 0) notice_.cancel();
        playing_ = true;
    }
    output_.run(true);
}

void MusicFluidSynth::pause()
{
    if (!open_) return;
    output_.run(false);
    PcmStreamLock lock(output_);
    playing_ = false;
    notice_.cancel();
}

void MusicFluidSynth::close()
{
    if (!open_) return;
    output_.close();
    playing_ = false;
    notice_.cancel();
    deletePlayer();
    midi_.clear();
    open_ = false;
}

std::int32_t MusicFluidSynth::currentTick()
{
    if (!open_) return -1;
    PcmStreamLock lock(output_);
    return player_ != nullptr ? fluid_player_get_current_tick(player_) : -1;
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
    if (synth_ == nullptr) return;
    fluid_synth_write_float(synth_, static_cast<int>(count), frames, 0, Channels, frames, 1, Channels);
    if (playing_ && player_ != nullptr && pieceEnded()) {
        playing_ = false;
        notice_.reached(ticket_);
    }
}

} // namespace zx
