#pragma once
// The MIDI side of the music device: a FluidSynth synthesiser and MIDI file player whose sound
// is pulled by the music output. The player keeps time by the samples rendered, so a paused
// output holds the piece exactly where it stands.
//
// Loading a General MIDI sound font takes long, so the synthesiser is made only when the first
// piece is opened, and on a thread of its own: opening, playing and painting never wait for it.
// Until it is there the output is silent and the piece waits at its start.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "common/io/file_io.h"
#include "game/audio/music.h"
#include "game/audio/music_end_notice.h"
#include "game/audio/pcm_stream.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace zx {

class MusicFluidSynth final : public MusicDevice {
public:
    static constexpr std::int32_t SampleRate = 44100;

    // Without a sound font nothing opens.
    MusicFluidSynth(PcmStream& output, MusicEndNotice& notice, std::optional<std::filesystem::path> soundFont);
    ~MusicFluidSynth() override;
    MusicFluidSynth(const MusicFluidSynth&) = delete;
    MusicFluidSynth& operator=(const MusicFluidSynth&) = delete;

    // A standard MIDI file, or one wrapped in a RIFF "RMID" form. False also when the sound font
    // is known to be unusable; one still loading counts as usable.
    bool openMidi(const std::string& path) override;
    bool openCd() override { return false; }
    bool setTrackTimeFormat() override { return false; }
    bool numberOfTracks(std::uint32_t&) override { return false; }
    // PlayFrom starts the piece over (the only position the game asks for is its start).
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override;
    void pause() override;
    void close() override;
    // Scales the synthesiser's own gain; kept for a synthesiser still loading.
    void setVolume(std::int32_t percent) override;

    // Where the player stands, in MIDI ticks; -1 with no piece open.
    std::int32_t currentTick();
    // Whether the loading of the sound font has begun (it begins with the first piece opened).
    bool synthStarted();
    // Waits until the sound font is loaded or has failed; true when the synthesiser is there.
    bool waitForSynth();
    // The synthesiser's gain as set; -1 while there is no synthesiser.
    float synthGain();

private:
    enum class Synth { NotStarted, Loading, Ready, Failed };

    void loadSynth(); // on the loader thread
    // A piece of its own begins on the ready synthesiser: a clean one, with a fresh player at the
    // start, playing when it was asked to. Under lock_.
    bool startPiece();
    // Replaces the player by a fresh one at the start of the piece; under lock_.
    bool newPlayer();
    void deletePlayer();
    bool pieceEnded();
    void render(float* frames, std::size_t count);

    PcmStream& output_;
    MusicEndNotice& notice_;
    std::optional<std::filesystem::path> soundFont_;
    std::thread loader_;

    // Everything below is shared with the loader and the output's thread.
    std::mutex lock_;
    std::condition_variable synthChanged_;
    Synth synthState_ = Synth::NotStarted;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    Bytes midi_;
    bool open_ = false;
    bool pieceStarted_ = false; // the open piece has its player (the synthesiser was there)
    bool playing_ = false;      // asked to play; sounds once the piece has started
    std::uint64_t ticket_ = 0;
    float baseGain_ = 0.0f; // the synthesiser's gain at full volume, as its settings made it
    float volumeGain_ = 1.0f;
};

} // namespace zx
