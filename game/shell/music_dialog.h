#pragma once
// The music dialog: no music, a MIDI file or tracks of the audio CD. Cancel puts back what it
// changed.

#include <cstdint>

#include "common/ui/dialog_model.h"
#include "game/shell/game_host.h"
#include "game/shell/settings.h"

namespace zx {

class MusicDialog final : public DialogModel {
public:
    enum : std::int32_t {
        NoMusic = 101,
        MidiMusic = 102,
        CdMusic = 103,
        MidiGroup = 111,
        NameLabel = 112,
        MidiName = 113,
        Search = 114,
        CdGroup = 121,
        StartLabel = 122,
        StartTrackEdit = 123,
        StartSpin = 124,
        EndLabel = 125,
        EndTrackEdit = 126,
        EndSpin = 127,
    };
    // `cdTrack` is the music's current CD track, which OK sets to the start track.
    MusicDialog(Settings& settings, std::int32_t& cdTrack, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void enableGroups();

    Settings& s_;
    std::int32_t& cdTrack_;
    GameHost& host_;
    Settings kept_;
};

} // namespace zx
