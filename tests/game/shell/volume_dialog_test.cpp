/*
 * Tests the volume dialog against an output that records what it hears. Opening the dialog shows
 * the stored effects and music volumes on 0 to 100 track bars, each with a percent label. Each
 * slider move that changes a value is reported to the output at once. OK stores the values, and
 * Cancel puts back the stored ones. SetUp runs after the members are built, so the tests read 80
 * and 30 only after calling init().
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/shell/volume_dialog.h"

namespace zx {
namespace {

// Records each report as "effects N" or "music N" in call order, so the whole sequence of reports
// can be compared at once.
class HeardVolumes final : public VolumeOutput {
public:
    void effectsVolumeChanged(std::int32_t percent) override { heard.push_back("effects " + std::to_string(percent)); }
    void musicVolumeChanged(std::int32_t percent) override { heard.push_back("music " + std::to_string(percent)); }
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

class VolumeDialogTest : public ::testing::Test {
protected:
    void SetUp() override { s.audio = {80, 30}; }

    Settings s;
    HeardVolumes output;
    // s and output are declared before dialog, so both exist when dialog is constructed from them.
    VolumeDialog dialog{s, output};
};

TEST_F(VolumeDialogTest, ShowsBothVolumesOnSlidersFrom0To100)
{
    dialog.init();
    // Each tuple pairs a slider with its label and the volume from SetUp: 80 for effects and 30
    // for music.
    for (const auto& [slider, text, value] : {std::tuple{VolumeDialog::EffectsSlider, VolumeDialog::EffectsText, 80},
                                              std::tuple{VolumeDialog::MusicSlider, VolumeDialog::MusicText, 30}}) {
        const DialogControl* c = dialog.control(slider);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, ControlKind::TrackBar);
        EXPECT_EQ(c->rangeMin, 0);
        EXPECT_EQ(c->rangeMax, 100);
        EXPECT_EQ(c->value, value);
        EXPECT_EQ(dialog.control(text)->text, std::to_string(value) + " %");
    }
    // With sound effects on, the note about turning them on is empty.
    EXPECT_EQ(dialog.control(VolumeDialog::EffectsOffNote)->text, "");
    EXPECT_TRUE(output.heard.empty()) << "opening the dialog changes nothing";
}

TEST_F(VolumeDialogTest, EachSliderIsHeardAsItMovesAndOkKeepsIt)
{
    dialog.init();
    dialog.slide(VolumeDialog::EffectsSlider, 55);
    dialog.slide(VolumeDialog::EffectsSlider, 55); // not moved: nothing to hear
    dialog.slide(VolumeDialog::MusicSlider, 0);
    dialog.slide(VolumeDialog::MusicSlider, 140); // a track bar holds its range
    // The repeated 55 adds no entry and 140 is held to 100, so there are three reports in the
    // order of the moves.
    EXPECT_EQ(output.heard, (Heard{"effects 55", "music 0", "music 100"}));
    EXPECT_EQ(dialog.control(VolumeDialog::EffectsText)->text, "55 %");
    EXPECT_EQ(dialog.control(VolumeDialog::MusicText)->text, "100 %");
    dialog.click(IdOk);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), 1);
    // OK writes the slider values into the settings, including the held 100.
    EXPECT_EQ(s.audio, (AudioOptions{55, 100}));
}

TEST_F(VolumeDialogTest, CancelPutsBackAndLetsHearWhatItPutBack)
{
    dialog.init();
    dialog.slide(VolumeDialog::EffectsSlider, 10);
    dialog.click(IdCancel);
    EXPECT_EQ(dialog.result(), 0);
    // Cancel leaves the stored volumes unchanged and reports 80 again only for the effects slider,
    // which was the only one moved.
    EXPECT_EQ(s.audio, (AudioOptions{80, 30}));
    // Only the slider that moved is set back.
    EXPECT_EQ(output.heard, (Heard{"effects 10", "effects 80"}));
}

TEST_F(VolumeDialogTest, WithTheEffectsOffTheDialogSaysHowToTurnThemOn)
{
    s.SoundEffects = 0;
    s.audio = {250, -3}; // as a hand-edited file might hold them
    dialog.init();
    EXPECT_EQ(dialog.control(VolumeDialog::EffectsOffNote)->text, "Sound effects are off (Options, Sound Effects).");
    // Out-of-range stored values are held to the track bar's range: 250 shows as 100 and -3 as 0.
    EXPECT_EQ(dialog.control(VolumeDialog::EffectsSlider)->value, 100);
    EXPECT_EQ(dialog.control(VolumeDialog::MusicSlider)->value, 0);
    // 0 % is quiet, not off: the switch stays as it was.
    dialog.slide(VolumeDialog::EffectsSlider, 0);
    dialog.click(IdOk);
    // OK leaves the effects switch at 0 and stores only the volume.
    EXPECT_EQ(s.SoundEffects, 0);
    EXPECT_EQ(s.audio.EffectsVolume, 0);
}

} // namespace
} // namespace zx
