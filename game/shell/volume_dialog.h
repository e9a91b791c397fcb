#pragma once
// The volume dialog: how loud the effects and the music play, each on a slider from 0 to 100 %.
// A slider is heard as it moves: the effects' plays a short effect, the music follows at once.
// OK keeps the choice, Cancel puts back both volumes as they were.

#include <cstdint>
#include <string>

#include "common/ui/dialog_model.h"
#include "game/shell/settings.h"

namespace zx {

// Where the dialog sends a volume as the player moves its slider.
class VolumeOutput {
public:
    virtual ~VolumeOutput() = default;
    // Sets the effects' loudness and lets it be heard.
    virtual void effectsVolumeChanged(std::int32_t percent) = 0;
    virtual void musicVolumeChanged(std::int32_t percent) = 0;
};

// "35 %": a slider's value as shown beside it.
std::string volumeText(std::int32_t percent);

class VolumeDialog final : public DialogModel {
public:
    enum : std::int32_t { EffectsSlider = 101, EffectsText, MusicSlider, MusicText, EffectsOffNote };
    // Page Up and Page Down move a slider by this much, and its ticks stand this far apart.
    static constexpr std::int32_t SliderStep = 10;

    VolumeDialog(Settings& settings, VolumeOutput& output);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void onSlide(std::int32_t id) override;
    void show();

    Settings& s_;
    VolumeOutput& output_;
    AudioOptions kept_;
};

} // namespace zx
