// The dialog renderer's options on the offscreen platform: which button Enter and Escape reach,
// whether radio buttons exclude each other, which edit an up-down steps and how it reads it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/qt/model_dialog.h"
#include "common/qt/up_down_control.h"
#include "tests/support/qt_application.h"

namespace zx {
namespace {

class ModelDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureQtApplication("common_qt_model_dialog_test"); }
};

DialogOptions optionsWith(DefaultButtonRule rule, bool modal = true)
{
    DialogOptions options;
    options.modal = modal;
    options.defaultButton = rule;
    return options;
}

// Every button ends the dialog with its own id, so the result names the button that was pressed.
class ButtonsDialog final : public DialogModel {
public:
    static constexpr std::int32_t Field = 10;
    static constexpr std::int32_t Marked = 3; // the DefaultButton kind
    static constexpr std::int32_t Other = 4;

    explicit ButtonsDialog(bool withCancel) : DialogModel("BUTTONS", "Buttons", 200, 60)
    {
        add(Field, ControlKind::Edit).place(7, 7, 100, 12);
        add(IdOk, ControlKind::Button, "OK").place(7, 30, 40, 14);
        add(Marked, ControlKind::DefaultButton, "Go").place(50, 30, 40, 14);
        add(Other, ControlKind::Button, "Other").place(93, 30, 40, 14);
        if (withCancel) add(IdCancel, ControlKind::Button, "Cancel").place(136, 30, 40, 14);
    }

protected:
    void onCommand(std::int32_t id) override { end(id); }
};

TEST_F(ModelDialogTest, EnterAndEscapeReachTheButtonTheRuleNames)
{
    constexpr std::int32_t StaysOpen = -1;
    const struct {
        const char* name;
        DefaultButtonRule rule;
        bool withCancel;
        std::int32_t focus; // the control that has the keyboard
        Qt::Key key;
        std::int32_t result;
    } cases[] = {
        {"Enter in the field, marked default", DefaultButtonRule::Marked, true, ButtonsDialog::Field, Qt::Key_Return,
         ButtonsDialog::Marked},
        {"Enter in the field, OK default", DefaultButtonRule::Ok, true, ButtonsDialog::Field, Qt::Key_Return, IdOk},
        {"Enter on another button, marked default", DefaultButtonRule::Marked, true, ButtonsDialog::Other,
         Qt::Key_Return, ButtonsDialog::Other},
        {"Enter on another button, OK default", DefaultButtonRule::Ok, true, ButtonsDialog::Other, Qt::Key_Return,
         IdOk},
        {"Escape with Cancel, marked default", DefaultButtonRule::Marked, true, ButtonsDialog::Field, Qt::Key_Escape,
         IdCancel},
        {"Escape with Cancel, OK default", DefaultButtonRule::Ok, true, ButtonsDialog::Field, Qt::Key_Escape, IdCancel},
        {"Escape without Cancel, marked default", DefaultButtonRule::Marked, false, ButtonsDialog::Field,
         Qt::Key_Escape, ButtonsDialog::Marked},
        {"Escape without Cancel, OK default", DefaultButtonRule::Ok, false, ButtonsDialog::Field, Qt::Key_Escape, IdOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonsDialog model(c.withCancel);
        ModelDialog dialog(model, optionsWith(c.rule), nullptr);
        std::int32_t result = StaysOpen;
        QTimer::singleShot(0, &dialog, [&] {
            QWidget* target = dialog.controlWidget(c.focus);
            ASSERT_NE(target, nullptr);
            target->setFocus();
            QTest::keyClick(target, c.key);
            if (dialog.isVisible()) dialog.done(StaysOpen); // a wrong rule must not hang the test
        });
        dialog.run();
        if (model.ended()) result = model.result();
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(ModelDialogTest, AModelessWindowIgnoresEscapeAndReportsItsClosing)
{
    ButtonsDialog model(true);
    ModelDialog window(model, optionsWith(DefaultButtonRule::Ok, false), nullptr);
    std::optional<QPoint> closedAt;
    window.closed = [&](QPoint p) { closedAt = p; };
    window.prepare();
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(model.ended());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(closedAt);
    window.close();
    EXPECT_TRUE(closedAt);
    EXPECT_FALSE(model.ended());
}

// Two radio buttons side by side whose checks only the model sets; a click on one checks it
// without clearing the other, so what the window shows is the model's word, not Qt's groups.
class RadiosDialog final : public DialogModel {
public:
    RadiosDialog(bool first, bool second) : DialogModel("RADIOS", "Radios", 100, 40)
    {
        add(101, ControlKind::RadioButton, "one").place(7, 7, 40, 10).checked = first;
        add(102, ControlKind::RadioButton, "two").place(50, 7, 40, 10).checked = second;
    }
    void set(bool first, bool second)
    {
        setChecked(101, first);
        setChecked(102, second);
    }
    int clicks = 0;

protected:
    void onCommand(std::int32_t id) override
    {
        ++clicks;
        setChecked(id, true);
    }
};

TEST_F(ModelDialogTest, RadioButtonsShowTheModelsChecksAndOnlyExclusiveGroupsChooseWithTheArrowKeys)
{
    enum class Act { None, ClickTwo, RightFromOne };
    const struct {
        bool exclusive;
        bool first, second; // the model's checks
        Act act;
        int clicks; // what reached the model
        bool shownFirst, shownSecond;
    } cases[] = {
        // An exclusive group shows none checked when the model asks for none (a setting out of range).
        {true, false, false, Act::None, 0, false, false},
        {true, true, false, Act::None, 0, true, false},
        // Qt's group clears the neighbour on a click, but the model's word is shown afterwards.
        {true, true, false, Act::ClickTwo, 1, true, true},
        // In an exclusive group the arrow keys choose the next button; otherwise they only move on.
        {true, true, false, Act::RightFromOne, 1, true, true},
        {false, true, false, Act::RightFromOne, 0, true, false},
        {false, true, true, Act::None, 0, true, true},
        {false, true, false, Act::ClickTwo, 1, true, true},
        {false, false, false, Act::None, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exclusive " << c.exclusive << ", model " << c.first << c.second << ", act "
                                        << static_cast<int>(c.act));
        RadiosDialog model(!c.first, !c.second); // built with the opposite, then refreshed
        DialogOptions options;
        options.exclusiveRadios = c.exclusive;
        ModelDialog dialog(model, options, nullptr);
        dialog.build();
        model.set(c.first, c.second);
        dialog.refresh();
        auto* one = qobject_cast<QAbstractButton*>(dialog.controlWidget(101));
        auto* two = qobject_cast<QAbstractButton*>(dialog.controlWidget(102));
        ASSERT_TRUE(one && two);
        if (c.act != Act::None) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            if (c.act == Act::ClickTwo) {
                QTest::mouseClick(two, Qt::LeftButton);
            } else {
                one->setFocus();
                QTest::keyClick(one, Qt::Key_Right);
            }
        }
        EXPECT_EQ(model.clicks, c.clicks);
        EXPECT_EQ(one->isChecked(), c.shownFirst);
        EXPECT_EQ(two->isChecked(), c.shownSecond);
    }
}

TEST_F(ModelDialogTest, UpDownReadsItsEditByTheChosenRule)
{
    const struct {
        const char* text;
        std::int32_t delta;
        std::int32_t digits; // the number written back when only the digits count
        std::int32_t number; // ... when the field must hold a whole number
    } cases[] = {
        {"7", +1, 8, 8},     {"7", -1, 6, 6},
        {"", +1, 2, 1}, // an empty field: the low end, stepped or not
        {"", -1, 1, 1},      {" 7 ", +1, 8, 8},
        {"x7y", +1, 8, 1},                     // letters: ignored, or no number at all
        {"+4", +1, 5, 5},    {"-3", +1, 4, 1}, // the minus is no digit; a negative number is kept within the range
        {"500", -1, 24, 25}, // above the range: kept in first and then stepped, or stepped and then kept
        {"25", +1, 25, 25},  {"99999999999", -1, 24, 1}, // too long for a whole number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.delta);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(steppedNumber(text, 1, 25, c.delta, UpDownReading::Digits), c.digits);
        EXPECT_EQ(steppedNumber(text, 1, 25, c.delta, UpDownReading::Number), c.number);
    }
}

// Two edits followed by two up-downs: the first names its edit, the second leaves it to its place.
class SpinsDialog final : public DialogModel {
public:
    SpinsDialog() : DialogModel("SPINS", "Spins", 100, 50)
    {
        add(11, ControlKind::Edit, "5").place(7, 7, 30, 12);
        add(12, ControlKind::Edit, "9").place(7, 24, 30, 12);
        add(21, ControlKind::UpDown).place(37, 7, 10, 12).setRange(0, 20).buddy = 11;
        add(22, ControlKind::UpDown).place(37, 24, 10, 12).setRange(0, 20);
        add(NoId, ControlKind::Static, "&Name").place(50, 7, 40, 8);
        add(NoId, ControlKind::Static, "label").place(50, 17, 40, 8);
        add(13, ControlKind::Edit).place(50, 27, 40, 12);
    }
};

TEST_F(ModelDialogTest, UpDownStepsTheEditItsModelNamesOrElseTheOneBeforeIt)
{
    SpinsDialog model;
    ModelDialog dialog(model, DialogOptions{}, nullptr);
    dialog.build();
    auto* named = dynamic_cast<UpDownControl*>(dialog.controlWidget(21));
    auto* placed = dynamic_cast<UpDownControl*>(dialog.controlWidget(22));
    ASSERT_TRUE(named && placed);
    named->stepUp();
    placed->stepDown();
    EXPECT_EQ(model.control(11)->text, "6");
    EXPECT_EQ(model.control(12)->text, "8");
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.controlWidget(11))->text(), QStringLiteral("6"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.controlWidget(12))->text(), QStringLiteral("8"));
}

// A name kept in six bytes, and a count of at most three digits.
class LimitedDialog final : public DialogModel {
public:
    LimitedDialog() : DialogModel("LIMITED", "Limited", 100, 40)
    {
        add(11, ControlKind::Edit).place(7, 7, 80, 12).limitBytes(6);
        add(12, ControlKind::Edit).place(7, 22, 30, 12).limitBytes(3).digits();
    }
};

TEST_F(ModelDialogTest, AnEditRefusesWhatWouldNotFitInTheBytesItIsKeptIn)
{
    const struct {
        std::int32_t id;
        const char* typed; // UTF-8
        const char* shown;
    } cases[] = {
        {11, "abcdefgh", "abcdef"},
        {11, "abcd\xC3\xA9x", "abcd\xC3\xA9"}, // é takes the last two bytes
        {11, "abcde\xC3\xA9x", "abcdex"},      // é does not fit whole; a letter still does
        {12, "12a345", "123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LimitedDialog model;
        ModelDialog dialog(model, DialogOptions{}, nullptr);
        dialog.build();
        auto* edit = qobject_cast<QLineEdit*>(dialog.controlWidget(c.id));
        ASSERT_NE(edit, nullptr);
        // Typed a key at a time; QTest's keyClicks knows only ASCII keys.
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(model.control(c.id)->text, c.shown);
    }
}

TEST_F(ModelDialogTest, AStaticsShortcutSkipsToTheNextFocusableControlOnlyWhenAsked)
{
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips);
        SpinsDialog model;
        DialogOptions options;
        options.shortcutSkipsToFocus = skips;
        ModelDialog dialog(model, options, nullptr);
        dialog.build();
        // "&Name" is followed by another static, then an edit.
        const auto* name = qobject_cast<QLabel*>(dialog.controlWidgets()[4]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->buddy(), skips ? dialog.controlWidget(13) : nullptr);
    }
}

} // namespace
} // namespace zx
