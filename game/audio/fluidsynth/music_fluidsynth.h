#pragma once
// The MIDI side of the music device: a FluidSynth synthesiser and MIDI file player whose sound
// is pulled by the music output. The player keeps time by the samples rendered, so a paused
// output holds the piece exactly where it stands.

#include <cstdint>
#include <filesystem>
#include <optional>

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

    // A standard MIDI file, or one wrapped in a RIFF "RMID" form.
    bool openMidi(const std::string& path) override;
    bool openCd() override { return false; }
    bool setTrackTimeFormat() override { return false; }
    bool numberOfTracks(std::uint32_t&) override { return false; }
    // PlayFrom starts the piece over (the only position the game asks for is its start).
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override;
    void pause() override;
    void close() override;

    // Where the player stands, in MIDI ticks; -1 with no piece open.
    std::int32_t currentTick();

private:
    bool startSynth();
    // Replaces the player by a fresh one at the start of the piece; under the output lock.
    bool newPlayer();
    void deletePlayer();
    bool pieceEnded();
    void render(float* frames, std::size_t count);

    PcmStream& output_;
    MusicEndNotice& notice_;
    std::optional<std::filesystem::path> soundFont_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    bool synthFailed_ = false;
    Bytes midi_;
    bool open_ = false;
    // Read by the output's thread under the output lock.
    bool playing_ = false;
    std::uint64_t ticket_ = 0;
};

} // namespace zx
