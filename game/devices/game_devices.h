#pragma once
// The game's sound, music and joystick devices on this machine: SDL for the sound effects, the
// joystick and the music output, FluidSynth for MIDI files, a real CD drive or else the folder
// of ripped tracks for CD music. Without a sound card everything opens nothing and stays silent.

#include <filesystem>

#include "game/audio/cd/cd_drive_cdio.h"
#include "game/audio/cd/cd_music.h"
#include "game/audio/cd/virtual_cd.h"
#include "game/audio/fluidsynth/music_fluidsynth.h"
#include "game/audio/music_end_notice.h"
#include "game/audio/music_router.h"
#include "game/audio/sdl/pcm_stream_sdl.h"
#include "game/audio/sdl/wave_out_sdl.h"
#include "game/input/sdl/joystick_sdl.h"
#include "game/sdl/sdl_session.h"

namespace zx {

class GameDevices {
public:
    // Ripped tracks are looked for in "cd" there unless ZARNIX_CD_DIR names another folder.
    explicit GameDevices(std::filesystem::path dataDirectory);
    GameDevices(const GameDevices&) = delete;
    GameDevices& operator=(const GameDevices&) = delete;

    WaveOut& waveOut() { return waveOut_; }
    MusicDevice& music() { return music_; }
    JoystickPort& joystick() { return joystick_; }

    // How the end of a piece reaches the program: `post` runs a task on the main thread (from
    // any thread), `deliver` is the handler it then calls.
    void onMusicEnd(MusicEndNotice::Post post, MusicEndNotice::Deliver deliver);

private:
    std::filesystem::path dataDirectory_;
    SdlSession sdl_;
    WaveOutSdl waveOut_;
    JoystickSdl joystick_;
    MusicEndNotice musicEnd_;
    PcmStreamSdl midiOutput_;
    PcmStreamSdl cdOutput_;
    MusicFluidSynth midi_;
    CdDriveCdio drive_;
    VirtualCd rippedTracks_;
    CdMusic driveMusic_;
    CdMusic rippedMusic_;
    MusicRouter music_;
};

} // namespace zx
