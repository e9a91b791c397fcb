/*
 * Runs the volume dialog over the settings' audio options. init clamps both volumes and keeps a
 * copy, each slider move stores its value and passes it to the output at once, and Cancel sends
 * back whichever volume changed before restoring the copy. show keeps sliders and labels in step
 * with the stored values.
 */
#include "game/shell/volume_dialog.h"

#include "game/audio/volume.h"

namespace zx {

std::string volumeText(std::int32_t percent) { return std::to_string(percent) + " %"; }

VolumeDialog::VolumeDialog(Settings& settings, VolumeOutput& output)
    : DialogModel("ZXVOLUME", "Volume", 188, 94), s_(settings), output_(output)
{
    add(NoId, ControlKind::Static, "&Effects:").place(7, 12, 30, 8);
    add(EffectsSlider, ControlKind::TrackBar).setRange(MinVolume, MaxVolume).place(38, 8, 116, 17).pageStep =
        SliderStep;
    add(EffectsText, ControlKind::Static, {}, TextAlign::Right).place(156, 12, 25, 8);
    add(NoId, ControlKind::Static, "&Music:").place(7, 36, 30, 8);
    add(MusicSlider, ControlKind::TrackBar).setRange(MinVolume, MaxVolume).place(38, 32, 116, 17).pageStep = SliderStep;
    add(MusicText, ControlKind::Static, {}, TextAlign::Right).place(156, 36, 25, 8);
    add(EffectsOffNote, ControlKind::Static).place(7, 55, 174, 8);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(46, 72, 40, 14);
    add(IdCancel, ControlKind::Button, "&Cancel").place(102, 72, 40, 14);
}

void VolumeDialog::init()
{
    // Clamped first so the sliders, the labels and the kept copy all start from values a slider
    // can show.
    s_.audio.EffectsVolume = clampVolume(s_.audio.EffectsVolume);
    s_.audio.MusicVolume = clampVolume(s_.audio.MusicVolume);
    kept_ = s_.audio;
    // 0 % is quiet, not off: the menu's switch stays the one that silences the effects.
    setText(EffectsOffNote, s_.SoundEffects != 0 ? std::string{} : "Sound effects are off (Options, Sound Effects).");
    show();
}

void VolumeDialog::show()
{
    at(EffectsSlider).value = s_.audio.EffectsVolume;
    at(MusicSlider).value = s_.audio.MusicVolume;
    setText(EffectsText, volumeText(s_.audio.EffectsVolume));
    setText(MusicText, volumeText(s_.audio.MusicVolume));
}

void VolumeDialog::onSlide(std::int32_t id)
{
    const std::int32_t value = clampVolume(at(id).value);
    if (id == EffectsSlider) {
        // An unchanged value returns early, so the output hears nothing and nothing is redrawn.
        if (value == s_.audio.EffectsVolume) return;
        s_.audio.EffectsVolume = value;
        output_.effectsVolumeChanged(value);
    } else if (id == MusicSlider) {
        if (value == s_.audio.MusicVolume) return;
        s_.audio.MusicVolume = value;
        output_.musicVolumeChanged(value);
    }
    // Redraws both sliders as well, so a slider stands on the clamped value it reported.
    show();
}

void VolumeDialog::onCommand(std::int32_t id)
{
    switch (id) {
    case IdOk: end(1); break;
    case IdCancel:
        // Only a volume that differs is sent, so cancelling without changes plays nothing.
        if (s_.audio.EffectsVolume != kept_.EffectsVolume) output_.effectsVolumeChanged(kept_.EffectsVolume);
        if (s_.audio.MusicVolume != kept_.MusicVolume) output_.musicVolumeChanged(kept_.MusicVolume);
        // Restored after the output calls, which compare the edited values against the kept ones.
        s_.audio = kept_;
        end(0);
        break;
    default: break;
    }
}

} // namespace zx
