// Every game dialog's controls sit at rectangles inside the dialog, none lies over another, and
// frames hold what they hold entirely: a layout fault shows as a clipped or hidden control.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/display_dialog.h"
#include "game/shell/high_score_dialogs.h"
#include "game/shell/music_dialog.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/speed_dialog.h"
#include "game/shell/volume_dialog.h"

namespace zx {
namespace {

// A VolumeOutput that ignores both change calls, so the volume dialog can be built with no sound
// device.
class SilentVolumes final : public VolumeOutput {
public:
    void effectsVolumeChanged(std::int32_t) override {}
    void musicVolumeChanged(std::int32_t) override {}
};

// Holds the settings, volume output, CD track, high score table and host that the dialogs below
// are built from.
struct Dialogs {
    Settings settings;
    SilentVolumes volumes;
    std::int32_t cdTrack = 1;
    HighScoreTable table;
    NullGameHost host;

    // Erases the table first, so the high score dialog is built from an erased table.
    Dialogs() { eraseHighScores(table); }

    // Builds one fresh instance of each of the twelve dialogs on every call.
    std::vector<std::unique_ptr<DialogModel>> all()
    {
        std::vector<std::unique_ptr<DialogModel>> d;
        d.push_back(std::make_unique<SpeedDialog>(settings, host));
        d.push_back(std::make_unique<MissionsDialog>(settings, host));
        d.push_back(std::make_unique<MusicDialog>(settings, cdTrack, host));
        d.push_back(std::make_unique<WindowWarningDialog>(settings));
        d.push_back(std::make_unique<ColourHintDialog>(settings));
        d.push_back(std::make_unique<QuickHelpDialog>(settings, host));
        d.push_back(std::make_unique<AboutDialog>());
        d.push_back(std::make_unique<GameOverDialog>(0));
        d.push_back(std::make_unique<HighScoreEntryDialog>(3));
        d.push_back(std::make_unique<HighScoreTableDialog>(table, host));
        d.push_back(std::make_unique<DisplayDialog>(settings));
        d.push_back(std::make_unique<VolumeDialog>(settings, volumes));
        return d;
    }
};

// Edges may touch. For example, x 140 with width 8 ends at 148, which is inside a dialog 148 wide,
// since 148 <= 148.
bool inside(const DialogRect& inner, const DialogRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap. For example, a
// at x 0 with width 10 and b at x 10 fail the test 0 < 10 + width and 10 < 0 + 10.
bool overlap(const DialogRect& a, const DialogRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Names a text-only control (id NoId) by its text and any other control by its id, then gives its
// position and size, for use in failure messages.
std::string describe(const DialogControl& c)
{
    return (c.id == NoId ? std::string("text \"") + c.text + "\"" : "control " + std::to_string(c.id)) + " at " +
           std::to_string(c.rect.x) + "," + std::to_string(c.rect.y) + " " + std::to_string(c.rect.width) + "x" +
           std::to_string(c.rect.height);
}

bool isFrame(const DialogControl& c) { return c.kind == ControlKind::Frame; }

// Nine of the twelve dialogs have a template size listed. The other three are only searched for
// and never asserted.
TEST(DialogLayout, DialogsHaveTheirTemplateSizes)
{
    const struct {
        const char* name;
        std::int32_t width, height;
    } sizes[] = {
        {"ANIMGESCH", 148, 180}, {"MISSIONZEIT", 148, 56},    {"MUSIK", 148, 140},
        {"WINSIZED", 268, 176},  {"COLORS", 188, 88},         {"KURZANLEITUNG", 236, 164},
        {"GAMEOVER", 140, 92},   {"EINTR_BESTLIST", 148, 88}, {"BESTENLISTE", 260, 164},
    };
    Dialogs dialogs;
    const auto all = dialogs.all();
    for (const auto& size : sizes) {
        const DialogModel* found = nullptr;
        // If two dialogs share a template name, the last one in the list is the one checked.
        for (const auto& d : all)
            if (d->templateName() == size.name) found = d.get();
        ASSERT_NE(found, nullptr) << size.name;
        EXPECT_EQ(found->width(), size.width) << size.name;
        EXPECT_EQ(found->height(), size.height) << size.name;
    }
}

TEST(DialogLayout, EveryControlLiesInsideItsDialogAndApartFromTheOthers)
{
    Dialogs dialogs;
    for (const auto& d : dialogs.all()) {
        // Controls are read only after init() has run on the dialog.
        d->init();
        SCOPED_TRACE(d->templateName());
        // The client rectangle starts at 0,0, so control rectangles are checked in dialog-relative
        // units against the dialog's own width and height.
        const DialogRect client{0, 0, d->width(), d->height()};
        const auto& controls = d->controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            EXPECT_FALSE(c.rect.empty()) << describe(c);
            EXPECT_TRUE(inside(c.rect, client)) << describe(c);
            for (std::size_t j = 0; j < controls.size(); ++j) {
                const DialogControl& other = controls[j];
                // Each pair is compared once, with j > i. Frames are left out because they enclose
                // other controls by design.
                if (j > i && !isFrame(c) && !isFrame(other)) {
                    EXPECT_FALSE(overlap(c.rect, other.rect)) << describe(c) << " and " << describe(other);
                }
                // A frame holds a control wholly or not at all.
                if (isFrame(other) && !isFrame(c) && overlap(c.rect, other.rect)) {
                    EXPECT_TRUE(inside(c.rect, other.rect)) << describe(c) << " across " << describe(other);
                }
            }
        }
    }
}

TEST(DialogLayout, UpDownControlsSitAgainstTheRightEdgeOfTheirEdits)
{
    Dialogs dialogs;
    // A separate MusicDialog is built from the same members. Its controls are read without calling
    // init().
    MusicDialog music(dialogs.settings, dialogs.cdTrack, dialogs.host);
    for (const auto& [edit, upDown] : {std::pair{MusicDialog::StartTrackEdit, MusicDialog::StartSpin},
                                       std::pair{MusicDialog::EndTrackEdit, MusicDialog::EndSpin}}) {
        const DialogRect e = music.control(edit)->rect;
        const DialogRect u = music.control(upDown)->rect;
        // The spin control sits flush against the edit's right edge, with the same top and the
        // same height. For example, an edit at x 40 with width 30 puts the spin at x 70.
        EXPECT_EQ(u.x, e.x + e.width) << upDown;
        EXPECT_EQ(u.y, e.y) << upDown;
        EXPECT_EQ(u.height, e.height) << upDown;
        // Both track edits accept only digits.
        EXPECT_TRUE(music.control(edit)->digitsOnly) << edit;
    }
}

} // namespace
} // namespace zx
