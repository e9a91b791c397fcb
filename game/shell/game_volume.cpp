// The volumes: handed to the devices at start, and the dialog that sets them while they are heard.

#include "game/shell/game_shell.h"
#include "game/shell/volume_dialog.h"
#include "game/sim/sounds.h"

namespace zx {

namespace {

// What the effects slider plays as it moves: short, and heard in every level.
constexpr std::int32_t VolumeSampleSound = SoundDiamond;
// Only when the sample before it has ended, so a slider dragged along does not stutter.
constexpr std::int32_t SampleWhenQuiet = 3;

} // namespace

void GameShell::applyVolumes()
{
    ports_.waveOut.setVolume(settings_.audio.EffectsVolume);
    ports_.musicDevice.setVolume(settings_.audio.MusicVolume);
}

void GameShell::volumeDialog()
{
    class Output final : public VolumeOutput {
    public:
        explicit Output(GameShell& shell) : shell_(shell) {}
        void effectsVolumeChanged(std::int32_t percent) override
        {
            shell_.ports_.waveOut.setVolume(percent);
            const std::int32_t on = shell_.settings_.SoundEffects;
            // The device is open only while the clock runs; the sample opens it for the dialog.
            shell_.sounds_.OpenSoundDevice(on);
            shell_.sounds_.PlayEffect(VolumeSampleSound, on, SampleWhenQuiet);
        }
        void musicVolumeChanged(std::int32_t percent) override { shell_.ports_.musicDevice.setVolume(percent); }

    private:
        GameShell& shell_;
    };

    const bool soundsWereOpen = sounds_.deviceOpen();
    // The level's music plays while the dialog is open, so its slider is heard too.
    const bool musicPlays = music_.isOpen();
    if (musicPlays) music_.ResumeMusic();
    Output output(*this);
    VolumeDialog dialog(settings_, output);
    ports_.host.runDialog(dialog);
    if (musicPlays) music_.PauseMusic();
    if (!soundsWereOpen) sounds_.CloseSoundDevice(settings_.SoundEffects);
}

} // namespace zx
