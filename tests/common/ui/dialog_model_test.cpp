/*
 * Checks DialogModel's input rules through a sample dialog that holds an enabled and a disabled
 * control of each kind a user acts on. User actions come in through click, typeText, slide and
 * chooseEntry. The tests expect these to reach the onCommand, onSlide and onSelectionChange
 * overrides, or change a control, only for an existing, enabled control of the matching kind.
 * SampleDialog records each call that arrives in `heard`. Its onCommand passes every command on to
 * DialogModel::onCommand, and the tests expect OK and Cancel then to end the dialog with results 1
 * and 0.
 */
#include "common/ui/dialog_model.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zx {
namespace {

// One control of each kind a user acts on, a disabled twin of each, and the texts and frames
// nobody acts on; it records what reaches it.
class SampleDialog final : public DialogModel {
public:
    // A disabled twin's id is Off plus its enabled counterpart's id, so the twin of Box is 301.
    enum : std::int32_t { Box = 101, Edit = 102, Bar = 103, List = 104, Label = 105, Frame = 106, Off = 200 };

    SampleDialog() : DialogModel("SAMPLE", "Sample")
    {
        add(Frame, ControlKind::Frame);
        add(Label, ControlKind::Static, "&Text");
        add(Box, ControlKind::CheckBox, "&Box");
        add(Edit, ControlKind::Edit, "12");
        // setRange returns the control, so the range can be set inside the add expression. The
        // test below still expects an untouched bar to read 0, which lies outside 1..5.
        add(Bar, ControlKind::TrackBar).setRange(1, 5);
        add(List, ControlKind::ComboBox).entries = {"one", "two"};
        add(Off + Box, ControlKind::CheckBox).enabled = false;
        add(Off + Edit, ControlKind::Edit, "kept").enabled = false;
        add(Off + Bar, ControlKind::TrackBar).setRange(1, 5).enabled = false;
        // Assigning `entries` ends the expression, so the combo box's twin is disabled through
        // at() in a separate step.
        add(Off + List, ControlKind::ComboBox).entries = {"one"};
        at(Off + List).enabled = false;
        add(IdOk, ControlKind::DefaultButton, "OK");
        add(IdCancel, ControlKind::Button, "Cancel");
    }

    std::vector<std::string> heard;

protected:
    // Records the command first, then hands it to the base class so that OK and Cancel keep their
    // effect.
    void onCommand(std::int32_t id) override
    {
        heard.push_back("command " + std::to_string(id));
        DialogModel::onCommand(id);
    }
    void onSlide(std::int32_t id) override { heard.push_back("slide " + std::to_string(id)); }
    void onSelectionChange(std::int32_t id) override { heard.push_back("choose " + std::to_string(id)); }
};

TEST(DialogModel, ClicksReachTheDialogOnlyOnEnabledControlsThatTakeThem)
{
    struct Case {
        std::int32_t id;
        bool reaches;
    };
    // Each case builds a fresh dialog, so `heard` counts only that one click; IdHelp and NoId name
    // no control that was added.
    const Case cases[] = {
        {SampleDialog::Box, true},
        {SampleDialog::Off + SampleDialog::Box, false}, // disabled
        {SampleDialog::Label, false},                   // texts and frames take no clicks
        {SampleDialog::Frame, false},
        {IdHelp, false}, // no such control: a script or a stray id does nothing
        {NoId, false},
    };
    for (const Case& c : cases) {
        SampleDialog d;
        d.click(c.id);
        EXPECT_EQ(d.heard.size(), c.reaches ? 1u : 0u) << c.id;
        // None of these clicks is OK or Cancel, so the dialog must still be open.
        EXPECT_FALSE(d.ended()) << c.id;
    }
}

TEST(DialogModel, OkAndCancelEndTheDialogUnlessItSaysOtherwiseAndAnEndedDialogTakesNothing)
{
    SampleDialog ok;
    // The OK button is the DefaultButton, so pressing the default acts as OK and gives result 1.
    ok.pressDefault();
    EXPECT_TRUE(ok.ended());
    EXPECT_EQ(ok.result(), 1);

    SampleDialog cancel;
    cancel.click(IdCancel);
    ASSERT_TRUE(cancel.ended());
    EXPECT_EQ(cancel.result(), 0);
    // Once ended, nothing else is heard: `heard` holds only Cancel's command, id 2. The edit keeps
    // "12", the bar 0, and the list -1, meaning nothing chosen.
    cancel.click(IdOk);
    cancel.click(SampleDialog::Box);
    cancel.typeText(SampleDialog::Edit, "99");
    cancel.slide(SampleDialog::Bar, 3);
    cancel.chooseEntry(SampleDialog::List, 1);
    EXPECT_EQ(cancel.result(), 0);
    EXPECT_EQ(cancel.heard, std::vector<std::string>{"command 2"});
    EXPECT_EQ(cancel.control(SampleDialog::Edit)->text, "12");
    EXPECT_EQ(cancel.control(SampleDialog::Bar)->value, 0);
    EXPECT_EQ(cancel.control(SampleDialog::List)->selected, -1);
}

TEST(DialogModel, TypingSlidingAndChoosingChangeOnlyTheirOwnKindOfControl)
{
    SampleDialog d;
    d.typeText(SampleDialog::Edit, "7");
    // Only Edit controls take text. The check box keeps its label "&Box", the disabled edit keeps
    // "kept", and IdHelp has no control.
    d.typeText(SampleDialog::Box, "7");
    d.typeText(SampleDialog::Off + SampleDialog::Edit, "7");
    d.typeText(IdHelp, "7");
    EXPECT_EQ(d.control(SampleDialog::Edit)->text, "7");
    EXPECT_EQ(d.control(SampleDialog::Box)->text, "&Box");
    EXPECT_EQ(d.control(SampleDialog::Off + SampleDialog::Edit)->text, "kept");

    // Values outside the range are clamped: 9 becomes 5 and -3 becomes 1. Each slide is still
    // reported.
    d.slide(SampleDialog::Bar, 9); // kept within the range
    EXPECT_EQ(d.control(SampleDialog::Bar)->value, 5);
    d.slide(SampleDialog::Bar, -3);
    EXPECT_EQ(d.control(SampleDialog::Bar)->value, 1);
    d.slide(SampleDialog::Off + SampleDialog::Bar, 3);
    d.slide(SampleDialog::Edit, 3);
    EXPECT_EQ(d.control(SampleDialog::Off + SampleDialog::Bar)->value, 0);

    // With two entries, -1 and 2 are ignored and are not reported.
    for (const std::int32_t index : {-1, 2}) d.chooseEntry(SampleDialog::List, index); // outside the list
    d.chooseEntry(SampleDialog::Off + SampleDialog::List, 0);
    EXPECT_EQ(d.control(SampleDialog::List)->selected, -1);
    d.chooseEntry(SampleDialog::List, 1);
    EXPECT_EQ(d.control(SampleDialog::List)->selected, 1);
    // Choosing copies the entry's text into the control's text.
    EXPECT_EQ(d.control(SampleDialog::List)->text, "two");

    // Typing is never recorded because SampleDialog overrides no typing hook. The two clamped
    // slides and the one valid choice are the only calls heard.
    EXPECT_EQ(d.heard, (std::vector<std::string>{"slide 103", "slide 103", "choose 104"}));
}

} // namespace
} // namespace zx
