/*
 * Tests LevelEditor end to end against a ScriptedEditorHost, which records messages, dialogs, file
 * choices, titles, scroll bars, repaints and menu states, and answers questions and dialogs from
 * queued scripts. Each test feeds window events and menu commands to the editor, then checks the
 * document, the view state and what the host was asked to show. The fixture creates the editor in
 * a 640 × 480 client without a graphics file, so fields are 32 pixels, 20 columns by 15 rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "common/ui/virtual_keys.h"
#include "editor/editor_menu.h"
#include "editor/fresh_level.h"
#include "editor/level_editor.h"
#include "editor/size_dialog.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// The question expected whenever New, Open or Exit would discard a modified level.
constexpr const char* LoseChanges = "The level has been changed!\nWith this command you will lose any changes!";

// The other two kinds, made from the editor's own: "ZXL10F" lacks the marker after the layers;
// "ZXL10S" has its marker after "DATA" and after each layer.
Bytes fileOfKind(LevelFileKind kind, const Level& level)
{
    // The U kind is the editor's own encoding and is returned unchanged.
    Bytes u = encodeLevel(level);
    if (kind == LevelFileKind::U) return u;
    // The slicing takes the encoding as an 18-byte header with the magic in its first 6 bytes, two
    // layers of 4 bytes per cell and a final 20 bytes; any bytes of U between the second layer and
    // those last 20 are not copied.
    const std::size_t header = 18;
    const std::size_t layer = 4 * level.fields.size();
    const std::size_t tail = 4 * 4 + 4;
    Bytes out(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(header));
    // Overwrites the magic in the copied header; for S the four marker bytes follow the header and
    // each layer.
    std::memcpy(out.data(), kind == LevelFileKind::S ? "ZXL10S" : "ZXL10F", 6);
    const std::uint8_t markerS[4] = {0xA9, 0xB7, 0xC5, 0xD3};
    auto addMarker = [&] {
        if (kind == LevelFileKind::S) out.insert(out.end(), markerS, markerS + 4);
    };
    addMarker();
    out.insert(out.end(), u.begin() + static_cast<std::ptrdiff_t>(header),
               u.begin() + static_cast<std::ptrdiff_t>(header + layer));
    addMarker();
    out.insert(out.end(), u.begin() + static_cast<std::ptrdiff_t>(header + layer),
               u.begin() + static_cast<std::ptrdiff_t>(header + 2 * layer));
    addMarker();
    out.insert(out.end(), u.end() - static_cast<std::ptrdiff_t>(tail), u.end());
    return out;
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    // Binary mode, so the bytes reach the file unchanged.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Level sampleLevel()
{
    // A 6 × 4 walled room with a key of colour 1, an open-padlocks mission and a 60-second time
    // limit, so a round trip through a file covers the mission and time limit as well as the
    // cells.
    Level level = test::levelFromRows({"######", "#....#", "#....#", "######"});
    test::putItem(level, 2, 1, ItemKey, 1);
    level.mission = makeMission(MissionOpenPadlocks, 1, 2);
    level.timeLimitMs = 60000;
    return level;
}

// Types width and height into the size dialog as text and clicks OK, so out-of-range input such as
// 300 can be tried.
std::function<void(DialogModel&)> chooseSize(std::string w, std::string h)
{
    return [w, h](DialogModel& d) {
        d.typeText(SizeWidthId, w);
        d.typeText(SizeHeightId, h);
        d.click(IdOk);
    };
}

class LevelEditorTest : public ::testing::Test {
protected:
    LevelEditorTest()
    {
        editor.onCreate(7, dir / "Zarnix.gfx");
        editor.onSize(640, 480);
        // No graphics file exists in dir, so onCreate reports an error, which is cleared here.
        host.messages.shown.clear();
    }

    const EditorState& state() const { return editor.state(); }
    const EditorViewState& view() const { return editor.view().state(); }
    const LevelDocument& document() const { return editor.document(); }
    void markModified() { editor.document().setModified(true); }
    // Writes the bytes into the temporary folder and returns the file's path.
    std::filesystem::path put(const char* name, const Bytes& bytes)
    {
        writeBytes(dir / name, bytes);
        return dir / name;
    }
    // Queues the path as the next file choice, then runs Open, which asks first if the level is
    // modified.
    void open(const std::filesystem::path& path)
    {
        host.fileChoices.push_back(FileChoice{path.string(), path.filename().string()});
        editor.onCommand(EdCmdOpen);
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

// ---- Start ----------------------------------------------------------------------------------------

TEST(LevelEditorStart, FreshLevelUntitledAndMissingGraphicsReported)
{
    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor(host, host.features());
    // 1234 is the start time handed to onCreate; dir holds no graphics file.
    editor.onCreate(1234, dir / "Zarnix.gfx");

    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].text, "Error on opening a file!");
    EXPECT_EQ(host.messages.shown[0].caption, "Error");
    EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(editor.state().graphics.hasSheet());

    Level expected;
    RandomState random{};
    seedRandom(random, 1234);
    fillFreshLevel(expected, 40, 40, random);
    EXPECT_EQ(editor.document().level(), expected) << "seeded with the start time, then the fresh level";
    EXPECT_FALSE(editor.document().modified());
    EXPECT_TRUE(editor.document().saveEnabled());
    EXPECT_EQ(host.title, "Level Editor for Zarnix - Untitled");
    EXPECT_EQ(editor.view().state().zoom, 32);

    // Showing the window opens the toolbox and then the mouse-buttons window, neither at a
    // remembered position.
    editor.onShown();
    ASSERT_EQ(host.toolWindows.size(), 2u);
    EXPECT_EQ(host.toolWindows[0].first, ToolWindow::Toolbox);
    EXPECT_EQ(host.toolWindows[1].first, ToolWindow::MouseButtons);
    EXPECT_EQ(host.toolWindows[0].second, NoRememberedPosition);
}

TEST_F(LevelEditorTest, ToolWindowsOpenOnceAndReturnWhereTheyWereClosed)
{
    // Once shown, the tool windows are open, so their commands open nothing more.
    editor.onShown();
    host.toolWindows.clear();
    editor.onCommand(EdCmdToolbox);
    editor.onCommand(EdCmdMouseButtons);
    EXPECT_TRUE(host.toolWindows.empty()) << "already open";

    // Closing a tool window records its screen position, and reopening it hands that position to
    // the host.
    editor.onToolWindowClosed(ToolWindow::Toolbox, ScreenPoint{300, 120});
    editor.onCommand(EdCmdToolbox);
    ASSERT_EQ(host.toolWindows.size(), 1u);
    EXPECT_EQ(host.toolWindows[0].first, ToolWindow::Toolbox);
    EXPECT_EQ(host.toolWindows[0].second, (ScreenPoint{300, 120}));
}

// ---- Confirmation, New ------------------------------------------------------------------------------

TEST_F(LevelEditorTest, ConfirmationOnlyWhenModifiedAndCancelKeepsEverything)
{
    // For each of New, Open and Exit: unmodified goes straight on, modified with Cancel leaves
    // everything as it was, and modified with no queued answer goes on; each run counts exactly
    // one of a dialog, a file dialog or the window's destruction.
    struct Case {
        std::int32_t command;
        const char* caption;
    };
    for (const Case& c : {Case{EdCmdNew, "New File"}, Case{EdCmdOpen, "Open File"}, Case{EdCmdExit, "Exit"}}) {
        SCOPED_TRACE(c.caption);
        // Unmodified: no question; New then shows its dialog, Open its file dialog, Exit closes.
        host = ScriptedEditorHost{};
        editor.document().setModified(false);
        editor.onCommand(c.command);
        EXPECT_TRUE(host.messages.shown.empty());
        EXPECT_EQ(host.dialogsShown.size() + host.fileDialogs.size() + (host.destroyed ? 1u : 0u), 1u);

        // Modified, Cancel: nothing else happens.
        host = ScriptedEditorHost{};
        markModified();
        const Level before = document().level();
        host.messages.answers = {MessageAnswer::Cancel};
        editor.onCommand(c.command);
        ASSERT_EQ(host.messages.shown.size(), 1u);
        EXPECT_EQ(host.messages.shown[0].text, LoseChanges);
        EXPECT_EQ(host.messages.shown[0].caption, c.caption);
        EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Question);
        EXPECT_EQ(host.messages.shown[0].buttons, MessageButtons::OkCancel);
        EXPECT_TRUE(host.dialogsShown.empty());
        EXPECT_TRUE(host.fileDialogs.empty());
        EXPECT_FALSE(host.destroyed);
        EXPECT_TRUE(document().modified());
        EXPECT_EQ(document().level(), before);

        // Modified, OK: the command goes on.
        host = ScriptedEditorHost{};
        // The document is still modified from the cancelled run, so the question is shown again;
        // with no queued answer the command goes on.
        editor.onCommand(c.command);
        EXPECT_EQ(host.messages.shown.size(), 1u);
        EXPECT_EQ(host.dialogsShown.size() + host.fileDialogs.size() + (host.destroyed ? 1u : 0u), 1u);
        // The next command starts unmodified.
        editor.document().setModified(false);
    }
}

TEST_F(LevelEditorTest, NewCancelledInTheSizeDialogKeepsLevelSizeAndFlag)
{
    markModified();
    // A path with an empty file title; a cancelled New must keep the path.
    editor.document().setFile("/levels/a.zxl", "");
    const Level before = document().level();
    editor.onCommand(EdCmdNew); // no script: the dialog is cancelled
    ASSERT_EQ(host.dialogsShown, std::vector<std::string>{"NEUE_DATEI"});
    EXPECT_EQ(document().level(), before);
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(document().path(), "/levels/a.zxl");
}

TEST_F(LevelEditorTest, NewMakesAFreshUntitledLevelOfTheChosenSize)
{
    editor.document().setFile("/levels/a.zxl", "a.zxl");
    editor.view().state().scrollX = 9;
    editor.view().state().scrollY = 4;
    // A height of 300 comes back as 256, while width 25 stays as typed.
    host.dialogScripts.push_back(chooseSize("25", "300"));
    editor.onCommand(EdCmdNew);

    EXPECT_EQ(document().level().width, 25);
    EXPECT_EQ(document().level().height, 256);
    EXPECT_EQ(document().level().fields.size(), 25u * 256u);
    EXPECT_EQ(document().level().actors.size(), 25u * 256u);
    // The last field of 25 × 256 is (24, 255), and it holds the corner value a fresh fill gives
    // it.
    EXPECT_EQ(test::fieldAt(editor.document().level(), 24, 255), 0x2Au);
    EXPECT_FALSE(document().modified());
    EXPECT_TRUE(document().path().empty());
    EXPECT_TRUE(document().fileTitle().empty());
    EXPECT_EQ(host.title, "Level Editor for Zarnix - Untitled");
    EXPECT_EQ(view().scrollX, 0);
    EXPECT_EQ(view().scrollY, 0);
    // The scroll bars show the new size: 640 / 32 = 20 columns, 480 / 32 = 15 rows.
    EXPECT_EQ(host.horizontal, (ScrollBarSettings{0, 24, 20, 0}));
    EXPECT_EQ(host.vertical, (ScrollBarSettings{0, 255, 15, 0}));
    EXPECT_GE(host.invalidations, 1);
}

// ---- Open -----------------------------------------------------------------------------------------

TEST_F(LevelEditorTest, OpenReadsEachKindAndSetsTheSaveEntry)
{
    // The order F, U, S, U changes the Save entry at every open, so each open reports one enable
    // change; F and S files also bring a notice after the question.
    struct Case {
        LevelFileKind kind;
        bool saveEnabled;
    };
    const Level level = sampleLevel();
    for (const Case& c : {Case{LevelFileKind::F, false}, Case{LevelFileKind::U, true}, Case{LevelFileKind::S, false},
                          Case{LevelFileKind::U, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        host.messages.shown.clear();
        host.enabledItems.clear();
        // Modified, so each open asks first; the queued Ok accepts.
        markModified();
        editor.view().state().scrollX = 3;
        const auto path = put("mine.zxl", fileOfKind(c.kind, level));
        host.messages.answers = {MessageAnswer::Ok};
        open(path);

        EXPECT_EQ(document().level(), level);
        EXPECT_FALSE(document().modified());
        EXPECT_EQ(view().scrollX, 0);
        EXPECT_EQ(document().path(), path.string());
        EXPECT_EQ(host.title, "Level Editor for Zarnix - mine.zxl");
        EXPECT_EQ(document().saveEnabled(), c.saveEnabled);
        ASSERT_EQ(host.enabledItems.size(), 1u);
        EXPECT_EQ(host.enabledItems[0], std::make_pair(std::int32_t{EdCmdSave}, c.saveEnabled));
        ASSERT_EQ(host.messages.shown.size(), c.saveEnabled ? 1u : 2u); // the confirmation first
        if (!c.saveEnabled) {
            EXPECT_EQ(host.messages.shown[1].text,
                      "This is no self designed level. You should save this level under a new filename after "
                      "making any changes!");
            EXPECT_EQ(host.messages.shown[1].caption, "Level Editor for Zarnix");
            EXPECT_EQ(host.messages.shown[1].icon, MessageIcon::Information);
        }
        // A 6-wide level fits the 20 visible columns, so the range is 0 to 5 with a page of 6.
        EXPECT_EQ(host.horizontal, (ScrollBarSettings{0, 5, 6, 0}));
    }
}

TEST_F(LevelEditorTest, FileDialogStartsAtTheCurrentFileAndCancelChangesNothing)
{
    editor.document().setFile("/levels/a.zxl", "");
    const Level before = document().level();
    // A nullopt choice is a cancelled file dialog.
    host.fileChoices.push_back(std::nullopt);
    // Repaints are counted before, to show that a cancelled open repaints nothing.
    const int invalidations = host.invalidations;
    editor.onCommand(EdCmdOpen);
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_FALSE(host.fileDialogs[0].save);
    EXPECT_EQ(host.fileDialogs[0].initialFile, "/levels/a.zxl");
    EXPECT_EQ(document().level(), before);
    EXPECT_EQ(document().path(), "/levels/a.zxl");
    EXPECT_EQ(host.invalidations, invalidations);
}

TEST_F(LevelEditorTest, FailedReadsKeepTheEditedLevelItsNameAndItsUnsavedState)
{
    // Each variant spoils one part of a good file: a magic byte, the first byte of DATA at offset
    // 14, the last byte, bytes 6 to 9 set to zero, bytes 10 to 13 set to 0x7F, or no bytes at all;
    // only a wrong magic and the empty file get the no-level-file message.
    Bytes good = encodeLevel(sampleLevel());
    Bytes wrongMagic = good;
    wrongMagic[5] = 'X';
    Bytes noData = good;
    noData[14] = 'd';
    Bytes noEnd(good.begin(), good.end() - 1);
    Bytes zeroWidth = good;
    std::fill(zeroWidth.begin() + 6, zeroWidth.begin() + 10, std::uint8_t{0});
    Bytes hugeHeight = good;
    std::fill(hugeHeight.begin() + 10, hugeHeight.begin() + 14, std::uint8_t{0x7F});

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const char* const incorrect = "This file contains incorrect data!";
    const auto mine = put("mine.zxl", encodeLevel(sampleLevel()));
    for (const Case& c :
         {Case{"magic", wrongMagic, "This is no level file for Zarnix!"}, Case{"data", noData, incorrect},
          Case{"end", noEnd, incorrect}, Case{"zero width", zeroWidth, incorrect},
          Case{"huge height", hugeHeight, incorrect}, Case{"empty", Bytes{}, "This is no level file for Zarnix!"}}) {
        SCOPED_TRACE(c.name);
        editor.document().setModified(false);
        open(mine);
        // With the wall selected, the click really changes field (1, 1), which sampleLevel leaves
        // as floor.
        editor.state().selection.element = ElementWall;
        editor.onButtonDown(ButtonLeft, 40, 40); // an edit of field (1, 1), one step to undo
        editor.onButtonUp(ButtonLeft, 40, 40);
        ASSERT_TRUE(document().modified());
        const Level edited = document().level();
        editor.view().state().scrollX = 1;
        host.messages.shown.clear();
        // Cleared so that any change of the unsaved mark during the failed open would show.
        host.modifiedMarks.clear();

        // The question is shown first; then the refusal, after which level, flag, name, title,
        // Save entry, undo history and scroll must all be as before.
        open(put("bad.zxl", c.bytes));
        ASSERT_EQ(host.messages.shown.size(), 2u); // the question, then why the file was refused
        EXPECT_EQ(host.messages.shown[1].text, c.message);
        EXPECT_EQ(host.messages.shown[1].caption, "Level Editor for Zarnix");
        EXPECT_EQ(host.messages.shown[1].icon, MessageIcon::Information);
        EXPECT_EQ(document().level(), edited);
        EXPECT_TRUE(document().modified());
        EXPECT_TRUE(host.modifiedMarks.empty());
        EXPECT_EQ(document().path(), mine.string());
        EXPECT_EQ(document().fileTitle(), "mine.zxl");
        EXPECT_EQ(host.title, "Level Editor for Zarnix - mine.zxl");
        EXPECT_TRUE(document().saveEnabled());
        EXPECT_TRUE(document().history().canUndo()) << "the edits can still be taken back";
        EXPECT_EQ(view().scrollX, 1);
    }
}

TEST_F(LevelEditorTest, LevelsLargerThanTheDialogAllowsOpenAsStored)
{
    // 300 × 300 is larger than the size dialog allows, since New turned 300 into 256, yet the
    // stored file opens unchanged and without a message.
    Level big = makeEmptyLevel(300, 300);
    test::fieldAt(big, 299, 299) = 0x2A;
    open(put("big.zxl", encodeLevel(big)));
    EXPECT_EQ(document().level(), big);
    EXPECT_TRUE(host.messages.shown.empty());
}

TEST_F(LevelEditorTest, OpenThatCannotOpenKeepsLevelTitleFlagAndFileName)
{
    const Level level = sampleLevel();
    const auto mine = put("mine.zxl", encodeLevel(level));
    open(mine);
    test::fieldAt(editor.document().level(), 1, 1) = 0x20;
    markModified();
    const Level edited = document().level();
    host.messages.shown.clear();

    // A file that does not exist fails at opening, after the question, with the Stop icon.
    open(dir / "gone.zxl");
    ASSERT_EQ(host.messages.shown.size(), 2u);
    EXPECT_EQ(host.messages.shown[1].text, "Error on opening a file!");
    EXPECT_EQ(host.messages.shown[1].caption, "Error");
    EXPECT_EQ(host.messages.shown[1].icon, MessageIcon::Stop);
    EXPECT_EQ(document().level(), edited);
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(host.title, "Level Editor for Zarnix - mine.zxl");
    EXPECT_EQ(document().path(), mine.string());
    EXPECT_EQ(document().fileTitle(), "mine.zxl");

    // So Save stores the edits in the file they came from and creates nothing else.
    editor.onCommand(EdCmdSave);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.zxl"));
    EXPECT_EQ(readLevelFile(mine).level, edited);
}

// ---- Save, Save As ----------------------------------------------------------------------------------

TEST_F(LevelEditorTest, SaveOnAnUntitledLevelAsksForAName)
{
    markModified();
    host.fileChoices.push_back(FileChoice{(dir / "new.zxl").string(), "new.zxl"});
    editor.onCommand(EdCmdSave);
    // Untitled, so Save opens a file dialog in save mode and takes the chosen name.
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_TRUE(host.fileDialogs[0].save);
    EXPECT_EQ(readLevelFile(dir / "new.zxl").level, document().level());
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(host.title, "Level Editor for Zarnix - new.zxl");
    EXPECT_EQ(document().path(), (dir / "new.zxl").string());

    // With a name, Save writes without a dialog.
    test::fieldAt(editor.document().level(), 5, 5) = 0x20;
    markModified();
    editor.onCommand(EdCmdSave);
    // Still one dialog: the second Save writes straight to the name it has.
    EXPECT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(readLevelFile(dir / "new.zxl").level, document().level());
    EXPECT_FALSE(document().modified());
}

TEST_F(LevelEditorTest, TheTitleMarksUnsavedChangesFromTheEditThatMadeThemUntilTheyAreSaved)
{
    // onCreate already reported the mark once, as unset.
    EXPECT_EQ(host.modifiedMarks, std::vector<bool>{false});
    editor.onButtonDown(ButtonLeft, 70, 70); // a field placed with the left button's tool
    editor.onButtonUp(ButtonLeft, 70, 70);
    editor.onCommand(EdCmdZoom2To1); // seeing it closer changes nothing
    host.fileChoices.push_back(FileChoice{(dir / "mine.zxl").string(), "mine.zxl"});
    editor.onCommand(EdCmdSave);
    editor.onCommand(EdCmdUndo);
    host.dialogScripts.push_back([](DialogModel& d) { d.click(IdOk); });
    editor.onCommand(EdCmdNew);
    // Set by the click at (70, 70), field (2, 2); cleared by Save; set by Undo; cleared by New;
    // zooming adds no mark.
    EXPECT_EQ(host.modifiedMarks, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(host.title, "Level Editor for Zarnix - Untitled"); // the mark is the window's to show
}

TEST_F(LevelEditorTest, TheMarkFollowsTheHistoryBackToTheSavedLevelAndForwardAgain)
{
    editor.state().selection.element = ElementWall;
    // x 70, 102 and 134 are columns 2, 3 and 4 of row 2 at 32 pixels per field.
    const auto edit = [&](std::int16_t x) {
        editor.onButtonDown(ButtonLeft, x, 70);
        editor.onButtonUp(ButtonLeft, x, 70);
    };
    // The save falls between the first and second edit, so undo and redo cross the saved level
    // each way.
    edit(70);
    host.fileChoices.push_back(FileChoice{(dir / "mine.zxl").string(), "mine.zxl"});
    editor.onCommand(EdCmdSave);
    edit(102);
    host.modifiedMarks.clear();

    editor.onCommand(EdCmdUndo); // back to what the file holds
    EXPECT_FALSE(document().modified());
    editor.onCommand(EdCmdUndo); // before it
    EXPECT_TRUE(document().modified());
    editor.onCommand(EdCmdRedo);
    EXPECT_FALSE(document().modified());
    editor.onCommand(EdCmdRedo);
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(host.modifiedMarks, (std::vector<bool>{false, true, false, true}));

    // Once another edit has replaced the saved step, no undo leads back to the file.
    editor.onCommand(EdCmdUndo);
    editor.onCommand(EdCmdUndo);
    // After two undos the new edit drops both redo steps, the saved level among them, so the next
    // undo leads to a level the file does not hold.
    edit(134);
    editor.onCommand(EdCmdUndo);
    EXPECT_TRUE(document().modified());
}

TEST_F(LevelEditorTest, SaveOverAFileChangedOnDiskSinceItWasOpenedAsksFirst)
{
    const auto mine = put("mine.zxl", encodeLevel(sampleLevel()));
    open(mine);
    test::fieldAt(editor.document().level(), 1, 1) = 0x20;
    markModified();
    const Level edited = document().level();
    Level theirs = sampleLevel();
    // A different time limit makes the file on disk differ from what this editor read.
    theirs.timeLimitMs = 90000;
    ASSERT_TRUE(writeFileReplacing(mine, encodeLevel(theirs))); // another editor saved it meanwhile

    host.messages.shown.clear();
    // No keeps the other file and the modified flag; Yes then overwrites it with the edited level.
    host.messages.answers = {MessageAnswer::No};
    editor.onCommand(EdCmdSave);
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].caption, "Save");
    EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(host.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(readLevelFile(mine).level, theirs);
    EXPECT_TRUE(document().modified());

    host.messages.answers = {MessageAnswer::Yes};
    editor.onCommand(EdCmdSave);
    EXPECT_EQ(host.messages.shown.size(), 2u);
    EXPECT_EQ(readLevelFile(mine).level, edited);
    EXPECT_FALSE(document().modified());

    // The file as this editor wrote it is its own: no question.
    markModified();
    editor.onCommand(EdCmdSave);
    EXPECT_EQ(host.messages.shown.size(), 2u);
    EXPECT_FALSE(document().modified());
}

TEST_F(LevelEditorTest, SaveAsRefusesNamesOfFourCharactersOrFewer)
{
    struct Case {
        const char* path;
        bool refused;
    };
    // Names of four characters or fewer are refused, "a.zx" included, while the five of "ab.zx"
    // pass; a refused Save As also leaves the document with no path and no title, though setFile
    // gave it old.zxl.
    for (const Case& c : {Case{"a.zx", true}, Case{"", true}, Case{"x", true}, Case{"ab.zx", false}}) {
        SCOPED_TRACE(c.path);
        host.messages.shown.clear();
        editor.document().setFile("/somewhere/old.zxl", "old.zxl");
        markModified();
        const std::filesystem::path full = c.refused ? std::filesystem::path(c.path) : dir / c.path;
        host.fileChoices.push_back(FileChoice{c.refused ? c.path : full.string(), c.path});
        editor.onCommand(EdCmdSaveAs);
        if (c.refused) {
            ASSERT_EQ(host.messages.shown.size(), 1u);
            EXPECT_EQ(host.messages.shown[0].text, "Invalid filename!");
            EXPECT_EQ(host.messages.shown[0].caption, "Error");
            EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Warning);
            EXPECT_TRUE(document().path().empty());
            EXPECT_TRUE(document().fileTitle().empty());
            EXPECT_TRUE(document().modified());
        } else {
            EXPECT_TRUE(host.messages.shown.empty());
            EXPECT_TRUE(std::filesystem::exists(full));
            EXPECT_FALSE(document().modified());
        }
    }
}

TEST_F(LevelEditorTest, SaveThatCannotCreateKeepsFlagAndTitle)
{
    markModified();
    host.title = "before";
    // A folder that does not exist makes creating the file fail; the title must stay as the test
    // set it.
    const auto path = dir / "no-such-dir" / "level.zxl";
    host.fileChoices.push_back(FileChoice{path.string(), "level.zxl"});
    editor.onCommand(EdCmdSaveAs);
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].text, "Cannot create file!");
    EXPECT_EQ(host.messages.shown[0].caption, "Error");
    EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(host.title, "before");
}

TEST_F(LevelEditorTest, SaveEntryStaysGreyedThroughNewUntilAnOwnLevelIsOpened)
{
    // Opening an F file greys Save, and it stays grey through New and Save As with no enable
    // change reported; only opening the file Save As wrote enables it.
    open(put("other.zxl", fileOfKind(LevelFileKind::F, sampleLevel())));
    ASSERT_FALSE(document().saveEnabled());
    host.enabledItems.clear();
    host.dialogScripts.push_back(chooseSize("20", "20"));
    editor.onCommand(EdCmdNew);
    host.fileChoices.push_back(FileChoice{(dir / "copy.zxl").string(), "copy.zxl"});
    editor.onCommand(EdCmdSaveAs);
    EXPECT_FALSE(document().saveEnabled());
    EXPECT_TRUE(host.enabledItems.empty());
    open(dir / "copy.zxl");
    EXPECT_TRUE(document().saveEnabled());
}

// ---- Closing, help, About ----------------------------------------------------------------------------

TEST_F(LevelEditorTest, DestroyClosesHelpAndQuits)
{
    // Closing an unmodified level asks nothing and destroys the window; onDestroy then quits help
    // and ends with exit code 0.
    editor.onClose();
    EXPECT_TRUE(host.destroyed);
    editor.onDestroy();
    ASSERT_EQ(host.helpCalls.size(), 1u);
    EXPECT_EQ(host.helpCalls[0].first, HelpCommand::Quit);
    EXPECT_EQ(host.quitCode, 0);
}

TEST_F(LevelEditorTest, HelpCommands)
{
    // Help contents opens the Level Editor keyword, game help opens the contents, and Using Help
    // opens help on help; About shows its own dialog and makes no help call.
    editor.onCommand(EdCmdHelpContents);
    editor.onCommand(EdCmdZarnixHelp);
    editor.onCommand(EdCmdUsingHelp);
    editor.onCommand(EdCmdAbout);
    ASSERT_EQ(host.helpCalls.size(), 3u);
    EXPECT_EQ(host.helpCalls[0], std::make_pair(HelpCommand::Key, std::string("Level Editor")));
    EXPECT_EQ(host.helpCalls[1].first, HelpCommand::Contents);
    EXPECT_EQ(host.helpCalls[2].first, HelpCommand::HelpOnHelp);
    EXPECT_EQ(host.aboutShown, 1);
}

TEST(EditorMenu, IdsAreUniqueAndSeparatorsStandWhereTheyShould)
{
    std::vector<std::int32_t> ids;
    for (const MenuItem& item : EditorMenu)
        if (item.kind == MenuItemKind::Command) ids.push_back(item.id);
    // Sorting puts equal ids next to each other, so adjacent_find finds any duplicate.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    // The item after each separator pins where every separator stands.
    std::vector<std::string> afterSeparator;
    for (std::size_t i = 1; i < EditorMenu.size(); ++i)
        if (EditorMenu[i - 1].kind == MenuItemKind::Separator) afterSeparator.push_back(EditorMenu[i].text);
    EXPECT_EQ(afterSeparator,
              (std::vector<std::string>{"Save As &Bitmap File ...", "&Exit", "&Toolbox ...", "Move &Level Contents ...",
                                        "&Copy", "&Delete", "Level &Information ...", "&About ..."}));
}

// ---- View: zoom and scrolling ----------------------------------------------------------------------

TEST_F(LevelEditorTest, ZoomChecksOneEntryKeepsTheScrollPositionAndResizesThePage)
{
    // Each zoom command keeps scrollX at 10 and checks only its own entry of the 7; for v visible
    // columns the page is min(39, 10 + v − 1) − 10 + 1, at least 1, so 20 columns at zoom 32 give
    // 20.
    editor.view().state().scrollX = 10;
    editor.view().state().scrollY = 30;
    for (const ZoomEntry& z : ZoomCommands) {
        host.checkedItems.clear();
        editor.onCommand(z.id);
        EXPECT_EQ(view().zoom, z.zoom);
        EXPECT_EQ(view().scrollX, 10);
        ASSERT_EQ(host.checkedItems.size(), 7u);
        for (const auto& [id, checked] : host.checkedItems) EXPECT_EQ(checked, id == z.id) << id;
        const std::int32_t v = 640 / z.zoom;
        EXPECT_EQ(host.horizontal.page, std::max(1, std::min(39, 10 + v - 1) - 10 + 1)) << z.zoom;
    }
}

TEST_F(LevelEditorTest, ScrollBarNumbers)
{
    struct Case {
        std::int32_t levelSide, zoom, client, scroll;
        ScrollBarSettings want;
    };
    // Settings read {0, last field, page, position}: 256 fields at zoom 4 in 1024 pixels show 256
    // columns; scrolled to 35 of 40 only 5 remain; a 20-pixel client and zoom 256 in 640 pixels
    // both still give a page of 1.
    for (const Case& c : {Case{256, 4, 1024, 0, {0, 255, 256, 0}}, Case{40, 32, 640, 0, {0, 39, 20, 0}},
                          Case{40, 32, 640, 35, {0, 39, 5, 35}}, Case{40, 32, 20, 3, {0, 39, 1, 3}},
                          Case{40, 256, 640, 39, {0, 39, 1, 39}}}) {
        editor.document().level() = makeEmptyLevel(c.levelSide, c.levelSide);
        editor.view().state().zoom = c.zoom;
        editor.view().state().scrollX = c.scroll;
        editor.view().state().clientWidth = c.client;
        EXPECT_EQ(editor.view().scrollBarSettings(ScrollBarId::Horizontal, c.scroll), c.want)
            << c.levelSide << " " << c.zoom << " " << c.client << " " << c.scroll;
    }
}

TEST_F(LevelEditorTest, ScrollRequests)
{
    // 40 × 40 level, 640 × 480 client at 1:1: pages of 20 columns and 15 rows.
    struct Case {
        bool horizontal;
        std::int32_t from;
        std::int32_t request;
        std::uint16_t thumb;
        std::int32_t to;
    };
    // Line steps move by one and page steps by 20 columns or 15 rows, stopping at 0 and 39; thumb
    // position jumps to the thumb value, so 65535 gives 39; thumb tracking and end scroll leave
    // the position, and a repaint follows only a real move.
    for (const Case& c :
         {Case{true, 5, SbLineUp, 0, 4}, Case{true, 0, SbLineUp, 0, 0}, Case{true, 39, SbLineDown, 0, 39},
          Case{true, 5, SbPageUp, 0, 0}, Case{true, 5, SbPageDown, 0, 25}, Case{false, 5, SbPageDown, 0, 20},
          Case{true, 30, SbPageDown, 0, 39}, Case{true, 5, SbThumbPosition, 12, 12},
          Case{true, 5, SbThumbPosition, 65535, 39}, Case{true, 5, SbThumbTrack, 12, 5},
          Case{false, 5, 8 /* end scroll */, 0, 5}}) {
        editor.view().state().scrollX = c.horizontal ? c.from : 0;
        editor.view().state().scrollY = c.horizontal ? 0 : c.from;
        const int invalidations = host.invalidations;
        if (c.horizontal) editor.onHScroll(c.request, c.thumb);
        else editor.onVScroll(c.request, c.thumb);
        const std::int32_t now = c.horizontal ? view().scrollX : view().scrollY;
        EXPECT_EQ(now, c.to) << c.request << " from " << c.from;
        EXPECT_EQ(host.invalidations - invalidations, c.to != c.from ? 1 : 0);
        if (c.request <= SbThumbPosition) {
            EXPECT_EQ((c.horizontal ? host.horizontal : host.vertical).position, c.to);
        }
    }
}

TEST_F(LevelEditorTest, Keys)
{
    struct Case {
        std::int32_t key;
        std::int32_t fromX, fromY;
        std::int32_t toX, toY;
    };
    // Arrows move one field, stopping at 39; Page Up and Page Down move 15 rows, Home and End 20
    // columns; keypad 6, 4, 2 and 8 move 5 fields, stopping at 39 or 0; key 0x41 moves nothing and
    // repaints nothing.
    for (const Case& c : {Case{VkRight, 38, 0, 39, 0}, Case{VkRight, 39, 0, 39, 0}, Case{VkLeft, 3, 3, 2, 3},
                          Case{VkUp, 3, 3, 3, 2}, Case{VkDown, 3, 3, 3, 4}, Case{VkPrior, 3, 20, 3, 5},
                          Case{VkNext, 3, 20, 3, 35}, Case{VkHome, 25, 3, 5, 3}, Case{VkEnd, 5, 3, 25, 3},
                          Case{VkNumpad6, 37, 0, 39, 0}, Case{VkNumpad6, 10, 0, 15, 0}, Case{VkNumpad4, 3, 0, 0, 0},
                          Case{VkNumpad2, 0, 10, 0, 15}, Case{VkNumpad8, 0, 4, 0, 0}, Case{0x41, 7, 7, 7, 7}}) {
        editor.view().state().scrollX = c.fromX;
        editor.view().state().scrollY = c.fromY;
        const int invalidations = host.invalidations;
        editor.onKeyDown(c.key);
        EXPECT_EQ(view().scrollX, c.toX) << c.key;
        EXPECT_EQ(view().scrollY, c.toY) << c.key;
        const bool changed = c.toX != c.fromX || c.toY != c.fromY;
        EXPECT_EQ(host.invalidations > invalidations, changed) << c.key;
    }
}

TEST_F(LevelEditorTest, SizeUpdatesBothBarsAndRepaints)
{
    editor.view().state().scrollY = 10;
    const int invalidations = host.invalidations;
    // 320 × 64 pixels give 10 columns and 2 rows; the vertical bar keeps position 10 with a page
    // of 2, and there is one repaint.
    editor.onSize(320, 64);
    EXPECT_EQ(view().clientWidth, 320);
    EXPECT_EQ(host.horizontal, (ScrollBarSettings{0, 39, 10, 0}));
    EXPECT_EQ(host.vertical, (ScrollBarSettings{0, 39, 2, 10}));
    EXPECT_EQ(host.invalidations, invalidations + 1);
}

} // namespace
} // namespace zx

namespace zx {
namespace {

TEST(LevelEditorPaint, VisibleFieldsOverTheBackgroundAndSingleFieldRedraws)
{
    test::TempDir dir;
    // With a test graphics file, onCreate loads a sheet, so painting draws tiles.
    writeBytes(dir / "Zarnix.gfx", test::testGraphicsFile());
    ScriptedEditorHost host;
    LevelEditor editor(host, host.features());
    editor.onCreate(5, dir / "Zarnix.gfx");
    ASSERT_TRUE(host.messages.shown.empty());
    ASSERT_TRUE(editor.state().graphics.hasSheet());
    EXPECT_EQ(editor.view().state().background, 7) << "button face grey of the static colours";

    host.dialogScripts.push_back(chooseSize("20", "20"));
    editor.onCommand(EdCmdNew);
    // 1000 × 700 pixels exceed the 640 pixels of the 20 × 20 level each way, so background shows
    // right of and below it.
    editor.onSize(1000, 700);
    editor.onCommand(EdCmdZoom1To1);
    editor.onPaint();
    const ClientSurface& s = editor.view().state().surface;
    ASSERT_EQ(s.width(), 1000);
    ASSERT_EQ(s.height(), 700);
    // The tiles at (0, 0) and (19, 0) are wall tiles of design 256, the wall design a fresh level
    // gets.
    EXPECT_TRUE(test::showsSheetWindow(s.pixels, 0, 0, sheet::wallTile(0, 256), false)) << "corner wall";
    EXPECT_TRUE(test::showsSheetWindow(s.pixels, 19 * 32, 0, sheet::wallTile(2, 256), false));
    EXPECT_EQ(s.pixels.at(20 * 32 + 5, 5), 7) << "right of the level: background";
    EXPECT_EQ(s.pixels.at(5, 20 * 32 + 5), 7) << "below the level: background";

    // An edit redraws its field at once and has the host show it.
    Level& level = editor.document().level();
    // Field (3, 3) lies at pixel (96, 96); redrawField draws it into the surface at once and
    // reports one surface change.
    test::fieldAt(level, 3, 3) = 0x25;
    editor.view().redrawField(3, 3);
    EXPECT_EQ(host.surfaceChanges, 1);
    EXPECT_TRUE(test::showsSheetWindow(s.pixels, 96, 96, sheet::wallTile(5, 256), false));

    // Scrolled by two columns at 1:2, field (2, 0) is at the left edge, 16 pixels wide.
    editor.onCommand(EdCmdZoom1To2);
    editor.onHScroll(SbThumbPosition, 2);
    editor.onPaint();
    // The reference field is drawn at the full 32 × 32; at 1:2, screen pixel i of row 3 takes
    // source pixel 2i of row 6.
    IndexedImage field(32, 32);
    drawField(level, editor.state().graphics.sheet, field, 2, 0);
    for (std::int32_t i = 0; i < 16; ++i) EXPECT_EQ(s.pixels.at(i, 3), field.at(2 * i, 6)) << i;
}

} // namespace
} // namespace zx
