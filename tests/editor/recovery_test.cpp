/*
 * Tests crash recovery in the level editor: while a level has unsaved changes, the editor keeps a
 * .zxrec copy in a recovery folder, and a later start offers to restore copies left by runs that
 * died. RunningEditor wires a LevelEditor to a ScriptedEditorHost, whose advanceTime fires the
 * editor's timers in milliseconds. The fixture's `now` field is a separate clock in seconds that
 * the editor reads whenever it stamps a copy, so tests move both together. Tests drive the editor
 * through commands and scripted answers, then inspect the folder's files. The last two tests check
 * RecoveryLock on its own and the copy encoding's round trip and rejection of damaged bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/io/file_io.h"
#include "common/io/file_writer.h"
#include "common/level/level_file.h"
#include "editor/editor_menu.h"
#include "editor/headless/scripted_editor_host.h"
#include "editor/level_editor.h"
#include "editor/recovery.h"
#include "editor/recovery_copy.h"
#include "editor/recovery_lock.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Expected text of the question shown before unsaved changes are thrown away; the Cancel-at-exit
// test compares against it exactly.
constexpr const char* LoseChanges = "The level has been changed!\nWith this command you will lose any changes!";

// One editor as the program runs it, with the clock the tests turn.
struct RunningEditor {
    // `now` is held by reference through the clock lambda, so each later `now += 60` in a test is
    // seen on the editor's next read; the fixture's field outlives every RunningEditor, which
    // keeps that reference valid.
    RunningEditor(const std::filesystem::path& folder, const std::int64_t& now)
    {
        host.editor = &editor;
        // No file of that name is ever created under the folder, so the editor runs without
        // graphics and a bitmap export fails.
        editor.onCreate(7, folder / "no-graphics.gfx");
        editor.onSize(640, 480);
        // The clock counts seconds while host time counts milliseconds: a test pairs `now += 60`
        // with advanceTime(60'000) to keep them in step.
        editor.setRecoveryFolder(folder, [&now] { return now; });
        // Drops whatever startup showed, so each test counts only the messages its own actions
        // cause.
        host.messages.shown.clear();
    }
    // Places the Toolbox's element at field (2 + n, 2): an edit, as the user makes one.
    void edit(int n = 0)
    {
        // Fields are 32 pixels apart along x: n = 0 presses at (70, 70), n = 1 at (102, 70), one
        // field to the right.
        const auto x = static_cast<std::int16_t>(70 + 32 * n);
        editor.onButtonDown(ButtonLeft, x, 70);
        editor.onButtonUp(ButtonLeft, x, 70);
    }
    // Exit, the question answered OK: the window goes, and tells the editor so.
    void exitCleanly()
    {
        editor.onCommand(EdCmdExit);
        // An ASSERT failing here returns only from this helper, so onDestroy is skipped when the
        // window did not go.
        ASSERT_TRUE(host.destroyed);
        editor.onDestroy();
    }

    // Declared before `editor`, so the host is built first and destroyed last, and the reference
    // the editor is given stays valid.
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

class RecoveryTest : public ::testing::Test {
protected:
    // Each call is a fresh editor sharing the folder and clock, as another run of the program
    // would; destroying one without exitCleanly leaves its files, as a crash does.
    std::unique_ptr<RunningEditor> start() { return std::make_unique<RunningEditor>(folder(), now); }
    std::filesystem::path folder() const { return home / "recovery"; }
    // Only copies count here; lock files and leftover temporaries are filtered out.
    std::vector<std::string> copies() const
    {
        std::vector<std::string> names = test::filesIn(folder());
        std::erase_if(names, [](const std::string& n) { return !n.ends_with(".zxrec"); });
        return names;
    }
    // Empty when there are zero or several copies or the single one fails to parse, so
    // `onlyCopy()->` is used only where exactly one readable copy is expected.
    std::optional<RecoveryCopy> onlyCopy() const
    {
        const std::vector<std::string> names = copies();
        if (names.size() != 1) return std::nullopt;
        const std::optional<Bytes> bytes = readFileBytes(folder() / names[0]);
        return bytes ? parseRecoveryCopy(*bytes) : std::nullopt;
    }
    // A copy as an editor that crashed leaves it: the copy and a lock file no one holds.
    void leaveCrashedCopy(const std::string& name, const RecoveryCopy& copy)
    {
        // The lock is a plain empty file with no RecoveryLock taken on it, so a starting editor
        // treats the copy beside it as crashed rather than running.
        std::filesystem::create_directories(folder());
        const Bytes bytes = encodeRecoveryCopy(copy);
        std::ofstream(folder() / (name + ".zxrec"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(folder() / (name + ".lock"));
    }
    static Level smallLevel(int keys)
    {
        Level level = test::levelFromRows({"######", "#....#", "#....#", "#....#", "######"});
        // Keys at (1, 1), (2, 1), ... make smallLevel(1), (2) and (3) distinct levels that tests
        // tell apart by comparison.
        for (int i = 0; i < keys; ++i) test::putItem(level, 1 + i, 1, ItemKey, 1);
        return level;
    }

    test::TempDir home;
    // A fixed start time in seconds, so copy timestamps can be compared exactly.
    std::int64_t now = 1'700'000'000;
};

TEST_F(RecoveryTest, TheCopyIsWrittenEveryMinuteWhileTheLevelHasUnsavedChangesAndOnlyThen)
{
    auto run = start();
    // Two minutes with no edit: the level is unmodified, so no copy is made.
    run->host.advanceTime(120'000);
    EXPECT_TRUE(copies().empty()) << "nothing unsaved, nothing to keep";

    run->edit();
    run->host.advanceTime(59'999);
    EXPECT_TRUE(copies().empty()) << "the first copy comes a minute after the first change";
    // Together with the next millisecond this completes the minute (59,999 + 1 = 60,000 ms), and
    // the clock advances so writtenAt can be checked.
    now += 60;
    run->host.advanceTime(1);
    std::optional<RecoveryCopy> copy = onlyCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->level, run->editor.document().level());
    EXPECT_EQ(copy->writtenAt, now);
    // A level never saved has an empty path in its copy.
    EXPECT_EQ(copy->path, "");
    EXPECT_TRUE(copy->saveEnabled);

    const std::int64_t first = now;
    now += 60;
    run->host.advanceTime(60'000);
    EXPECT_EQ(onlyCopy()->writtenAt, first) << "an unchanged level is not written again";

    // A second edit at field (3, 2) makes the level differ from the copy, so the next minute
    // writes again.
    run->edit(1);
    run->host.advanceTime(60'000);
    copy = onlyCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->writtenAt, now);
    EXPECT_EQ(copy->level, run->editor.document().level());
    EXPECT_TRUE(run->host.messages.shown.empty());
}

TEST_F(RecoveryTest, ARiskyCommandWritesTheCopyAtOnce)
{
    auto run = start();
    run->edit();
    // The copy is written without any time passing, before the export runs.
    run->editor.onCommand(EdCmdSaveBitmap); // the export itself fails here: no graphics
    EXPECT_TRUE(onlyCopy()) << "written before the export";

    auto other = start();
    // true here means nothing failed: with no unsaved changes nothing is written and the count
    // stays at one.
    EXPECT_TRUE(other->editor.writeRecoveryCopy()) << "nothing unsaved is nothing to write";
    EXPECT_EQ(copies().size(), 1u);

    // A play-test: the game the level is handed to may take the machine down with it.
    Level level = smallLevel(1);
    test::putPlayerStart(level, 2, 2, DirDown);
    // The level is replaced directly rather than through an edit, so the change notification and
    // the modified flag are set by hand.
    other->editor.document().level() = level;
    other->editor.document().changed(LevelChange::Replaced);
    other->editor.document().setModified(true);
    // A stub shell script given owner permissions stands where the game program is looked for; the
    // host records the start rather than running it.
    const std::filesystem::path game = home / "bin" / "zarnix";
    std::filesystem::create_directories(game.parent_path());
    std::ofstream(game) << "#!/bin/sh\n";
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    other->editor.playTest().setPlaces({home / "state", game.parent_path(), ""});
    other->editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(other->host.programsStarted.size(), 1u);
    ASSERT_EQ(copies().size(), 2u) << "written before the game starts";
    const std::vector<std::string> names = copies();
    // Copy file names are not predictable, so each copy is parsed and the one holding the played
    // level is searched for.
    const bool found = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        const std::optional<Bytes> bytes = readFileBytes(folder() / name);
        const std::optional<RecoveryCopy> copy = bytes ? parseRecoveryCopy(*bytes) : std::nullopt;
        return copy && copy->level == level;
    });
    EXPECT_TRUE(found) << "the copy holds the level played";
}

// Each way the level stops having unsaved changes takes the copy (and its timer) away.
TEST_F(RecoveryTest, SavingExitingOrReplacingTheLevelRemovesTheCopy)
{
    struct Case {
        const char* what;
        std::function<void(RunningEditor&, const std::filesystem::path&)> act;
        // Save and New leave the editor running with its lock file; Exit releases and removes it.
        bool lockFileStays; // the editor goes on running
    };
    const std::vector<Case> cases{
        {"Save",
         [](RunningEditor& r, const std::filesystem::path& dir) {
             r.host.fileChoices.push_back(FileChoice{(dir / "mine.zxl").string(), "mine.zxl"});
             r.editor.onCommand(EdCmdSave);
             // This ASSERT leaves only the lambda, not the test; the checks after act still run.
             ASSERT_FALSE(r.editor.document().modified());
         },
         true},
        {"Exit, losing the changes", [](RunningEditor& r, const std::filesystem::path&) { r.exitCleanly(); }, false},
        {"New, losing the changes",
         [](RunningEditor& r, const std::filesystem::path&) {
             // Answers the lose-changes question with OK so New goes ahead.
             r.host.dialogScripts.push_back([](DialogModel& d) { d.click(IdOk); });
             r.editor.onCommand(EdCmdNew);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = start();
        run->edit();
        run->host.advanceTime(60'000);
        ASSERT_EQ(copies().size(), 1u);
        c.act(*run, home.path());
        EXPECT_TRUE(copies().empty());
        // No recovery timer remains once there is nothing unsaved.
        EXPECT_TRUE(run->host.timers.empty());
        EXPECT_EQ(test::filesIn(folder()).size(), c.lockFileStays ? 1u : 0u);
        // Two more minutes prove the timer is really gone, not just late.
        run->host.advanceTime(120'000);
        EXPECT_TRUE(copies().empty());
        // Releases this editor's lock and clears the folder so the next case starts from an empty
        // one.
        run.reset();
        std::filesystem::remove_all(folder());
    }
}

TEST_F(RecoveryTest, UndoingBackToTheSavedLevelRemovesTheCopyAndRedoingKeepsOneAgain)
{
    auto run = start();
    run->edit();
    run->host.fileChoices.push_back(FileChoice{(home.path() / "mine.zxl").string(), "mine.zxl"});
    run->editor.onCommand(EdCmdSave);
    // The second edit places a wall at field (3, 2), so the level differs from the saved file
    // again.
    run->editor.state().selection.element = ElementWall;
    run->edit(1);
    run->host.advanceTime(60'000);
    ASSERT_EQ(copies().size(), 1u);

    // The copy goes at once on Undo, with no timer tick.
    run->editor.onCommand(EdCmdUndo);
    EXPECT_TRUE(copies().empty()) << "the file holds the level again";
    run->editor.onCommand(EdCmdRedo);
    run->host.advanceTime(60'000);
    const std::optional<RecoveryCopy> copy = onlyCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->level, run->editor.document().level());
}

TEST_F(RecoveryTest, AnOpenThatFailsKeepsTheCopyOfTheLevelBeingEdited)
{
    auto run = start();
    run->edit();
    run->host.advanceTime(60'000);
    ASSERT_EQ(copies().size(), 1u);
    // Starts like a level file but stops short, so opening it is refused.
    std::ofstream(home.path() / "damaged.zxl") << "ZXL10U but nothing more";
    run->host.fileChoices.push_back(FileChoice{(home.path() / "damaged.zxl").string(), "damaged.zxl"});
    run->editor.onCommand(EdCmdOpen); // the question answered OK, then the file is refused
    // Two messages: the lose-changes question, then the refusal.
    ASSERT_EQ(run->host.messages.shown.size(), 2u);
    const std::optional<RecoveryCopy> copy = onlyCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->level, run->editor.document().level());
    // The timer stays because the level still has unsaved changes.
    EXPECT_FALSE(run->host.timers.empty()) << "the copy goes on following the edits";
}

TEST_F(RecoveryTest, CancelAtTheExitQuestionKeepsTheCopy)
{
    auto run = start();
    run->edit();
    run->host.advanceTime(60'000);
    // The scripted host hands out queued answers in order; Cancel here keeps the editor open.
    run->host.messages.answers.push_back(MessageAnswer::Cancel);
    run->editor.onCommand(EdCmdExit);
    ASSERT_EQ(run->host.messages.shown.size(), 1u);
    EXPECT_EQ(run->host.messages.shown[0].text, LoseChanges);
    EXPECT_FALSE(run->host.destroyed);
    EXPECT_EQ(copies().size(), 1u);
}

TEST_F(RecoveryTest, AfterACrashTheNextStartRestoresTheLevelUnsavedUnderItsOwnName)
{
    const std::filesystem::path file = home / "room.zxl";
    Level saved = smallLevel(0);
    ASSERT_TRUE(writeLevelFile(file, saved));
    {
        auto run = start();
        run->host.fileChoices.push_back(FileChoice{file.string(), "room.zxl"});
        run->editor.onCommand(EdCmdOpen);
        run->edit();
        run->host.advanceTime(60'000);
        ASSERT_EQ(copies().size(), 1u);
        // The process dies: its lock goes, its files stay.
    }
    // Read from disk after the crash, so the comparison below is against what was really written.
    const Level edited = onlyCopy()->level;
    ASSERT_NE(edited, saved);

    auto next = start();
    // Yes restores the offered copy.
    next->host.messages.answers.push_back(MessageAnswer::Yes);
    next->editor.offerRecovery();
    ASSERT_EQ(next->host.messages.shown.size(), 1u);
    const ShownMessage& offer = next->host.messages.shown[0];
    // The offer names the level by its file title in quotes.
    EXPECT_NE(offer.text.find("\"room.zxl\""), std::string::npos) << offer.text;
    EXPECT_EQ(offer.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(offer.icon, MessageIcon::Question);

    const LevelDocument& document = next->editor.document();
    EXPECT_EQ(document.level(), edited);
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.path(), file.string());
    EXPECT_EQ(next->host.title, "Level Editor for Zarnix - room.zxl");
    EXPECT_EQ(next->host.modifiedMarks.back(), true);
    // Nothing to undo: the restored level is the starting point of this run's history.
    EXPECT_FALSE(document.history().canUndo());

    // This editor's copy took over from the crashed one.
    const std::optional<RecoveryCopy> taken = onlyCopy();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->level, edited);
    // Only one copy remains and it is this editor's own file, so the crashed run's copy did not
    // stay beside it.
    EXPECT_EQ(copies()[0], next->editor.recovery().folder()->ownFile().filename().string());

    // With a path restored, Save writes straight to it, and the copy goes once nothing is unsaved.
    next->editor.onCommand(EdCmdSave);
    EXPECT_TRUE(next->host.fileDialogs.empty()) << "Save goes to the level's file without asking";
    EXPECT_EQ(readLevelFile(file).level, edited);
    EXPECT_TRUE(copies().empty());
}

TEST_F(RecoveryTest, ARestoredLevelKeepsSaveGreyedAndAnUntitledOneStaysUntitled)
{
    // The fields are path, file title, save-enabled flag, time written and level; this copy has
    // Save disabled.
    RecoveryCopy foreign{"/levels/Level03.zxl", "Level03.zxl", false, now, smallLevel(1)};
    leaveCrashedCopy("a", foreign);
    auto run = start();
    run->editor.offerRecovery();
    EXPECT_FALSE(run->editor.document().saveEnabled());
    // The Save menu item was last set greyed.
    EXPECT_EQ(run->host.enabledItems.back(), (std::pair<std::int32_t, bool>{EdCmdSave, false}));
    // Releases this editor's lock and empties the folder before the second case.
    run.reset();
    std::filesystem::remove_all(folder());

    // Empty path and title make an untitled level.
    leaveCrashedCopy("b", RecoveryCopy{"", "", true, now, smallLevel(2)});
    run = start();
    run->editor.offerRecovery();
    ASSERT_EQ(run->host.messages.shown.size(), 1u);
    EXPECT_NE(run->host.messages.shown[0].text.find("an untitled level"), std::string::npos);
    EXPECT_EQ(run->host.title, "Level Editor for Zarnix - Untitled");
    EXPECT_EQ(run->editor.document().level(), smallLevel(2));
    EXPECT_TRUE(run->editor.document().saveEnabled());
}

TEST_F(RecoveryTest, TwoEditorsAtOnceLeaveEachOthersCopiesAlone)
{
    auto first = start();
    first->edit();
    first->host.advanceTime(60'000);
    const std::string firstCopy = copies().at(0);

    auto second = start();
    // The first editor still holds its lock, so its copy is not offered.
    second->editor.offerRecovery();
    EXPECT_TRUE(second->host.messages.shown.empty()) << "a running editor's copy is not a crashed one";
    second->edit(3);
    second->host.advanceTime(60'000);
    EXPECT_EQ(copies().size(), 2u);
    // Exiting removes only the second editor's copy.
    second->exitCleanly();
    EXPECT_EQ(copies(), std::vector<std::string>{firstCopy});
    EXPECT_EQ(onlyCopy()->level, first->editor.document().level());
}

TEST_F(RecoveryTest, TwoEditorsStartingAfterACrashDoNotBothOfferTheSameCopy)
{
    leaveCrashedCopy("a", RecoveryCopy{"", "", true, now, smallLevel(1)});
    auto first = start();
    auto second = start();
    // The first one's question is still open when the second one looks.
    first->host.messages.answers.push_back(MessageAnswer::Cancel);
    // Claiming marks the crashed copy as taken while the claim list lives, so the second editor's
    // scan skips it.
    RecoveryFolder looking(folder());
    std::vector<CrashedCopy> claimed = looking.claimCrashed();
    ASSERT_EQ(claimed.size(), 1u);
    second->editor.offerRecovery();
    EXPECT_TRUE(second->host.messages.shown.empty());
    // Dropping the claims frees the copy for the first editor's scan.
    claimed.clear(); // the question answered with Cancel: the copy is free again
    first->editor.offerRecovery();
    EXPECT_EQ(first->host.messages.shown.size(), 1u);
}

TEST_F(RecoveryTest, SeveralCrashedCopiesAreOfferedNewestFirstUntilOneIsRestored)
{
    // Timestamps 100, 200 and 300 seconds back: offers go newest (-100), middle (-200), then old
    // (-300).
    leaveCrashedCopy("old", RecoveryCopy{"", "old.zxl", true, now - 300, smallLevel(1)});
    leaveCrashedCopy("newest", RecoveryCopy{"", "newest.zxl", true, now - 100, smallLevel(2)});
    leaveCrashedCopy("middle", RecoveryCopy{"", "middle.zxl", true, now - 200, smallLevel(3)});

    auto run = start();
    // No to newest, then Yes to middle; the run stops offering once one is restored, so old is
    // never asked about.
    run->host.messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    run->editor.offerRecovery();
    ASSERT_EQ(run->host.messages.shown.size(), 2u);
    EXPECT_NE(run->host.messages.shown[0].text.find("newest.zxl"), std::string::npos);
    EXPECT_NE(run->host.messages.shown[1].text.find("middle.zxl"), std::string::npos);
    EXPECT_EQ(run->editor.document().level(), smallLevel(3));
    const std::vector<std::string> left = copies();
    EXPECT_EQ(left.size(), 2u) << "the oldest waits for the next start beside this editor's own";
    EXPECT_TRUE(std::find(left.begin(), left.end(), "old.zxrec") != left.end());
    // Destroying without onDestroy leaves this run's own copy behind as a crashed one for the next
    // start.
    run.reset();

    // Cancel keeps them all for later.
    auto next = start();
    // Cancel at the first offer ends the asking: no further copy is offered, none is removed, and
    // the level stays unmodified.
    next->host.messages.answers = {MessageAnswer::Cancel};
    next->editor.offerRecovery();
    EXPECT_EQ(next->host.messages.shown.size(), 1u);
    EXPECT_EQ(copies().size(), 2u);
    EXPECT_FALSE(next->editor.document().modified());
}

TEST_F(RecoveryTest, ACopyThatCannotBeReadIsOfferedForDeletion)
{
    std::filesystem::create_directories(folder());
    Bytes truncated = encodeRecoveryCopy(RecoveryCopy{"", "", true, now, smallLevel(1)});
    // Three bytes short, so parsing fails and the copy can only be offered for deletion.
    truncated.resize(truncated.size() - 3);
    std::ofstream(folder() / "cut.zxrec", std::ios::binary)
        .write(reinterpret_cast<const char*>(truncated.data()), static_cast<std::streamsize>(truncated.size()));

    auto run = start();
    run->host.messages.answers = {MessageAnswer::No};
    run->editor.offerRecovery();
    ASSERT_EQ(run->host.messages.shown.size(), 1u);
    // Yes/No, with no Cancel, because the copy cannot be restored.
    EXPECT_EQ(run->host.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(run->host.messages.shown[0].text.find("cut.zxrec"), std::string::npos);
    EXPECT_EQ(copies().size(), 1u) << "No keeps it";
    EXPECT_FALSE(run->editor.document().modified());
    run.reset();

    // The write the crash cut short left its temporary beside it; it goes with the copy.
    std::ofstream(folder() / (temporaryPrefix(folder() / "cut.zxrec") + "a1b2c3"));
    run = start();
    run->host.messages.answers = {MessageAnswer::Yes};
    run->editor.offerRecovery();
    EXPECT_TRUE(copies().empty());
    // The copy and its temporary are both gone; the running editor has written nothing, so no lock
    // of its own is there either.
    EXPECT_TRUE(test::filesIn(folder()).empty());
}

TEST_F(RecoveryTest, AnUnwritableFolderIsReportedOnceAndTheWorkGoesOn)
{
    // A plain file where a folder is needed makes the recovery folder impossible to create.
    std::ofstream(home / "blocker") << "a file where the folder should be";
    ScriptedEditorHost host;
    LevelEditor editor(host, host.features());
    host.editor = &editor;
    editor.onCreate(7, home / "no-graphics.gfx");
    editor.onSize(640, 480);
    editor.setRecoveryFolder(home / "blocker" / "recovery");
    host.messages.shown.clear();

    editor.onButtonDown(ButtonLeft, 70, 70);
    editor.onButtonUp(ButtonLeft, 70, 70);
    const Level edited = editor.document().level();
    // 180,000 ms is three one-minute ticks, yet only one warning appears.
    host.advanceTime(180'000);
    // An explicit write also fails without showing a second warning.
    EXPECT_FALSE(editor.writeRecoveryCopy());
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_NE(host.messages.shown[0].text.find("blocker"), std::string::npos);
    EXPECT_EQ(editor.document().level(), edited);
    EXPECT_TRUE(editor.document().modified());

    // Saving to an ordinary file still works, and the offer at a folder that cannot be read shows
    // nothing.
    host.fileChoices.push_back(FileChoice{(home / "kept.zxl").string(), "kept.zxl"});
    editor.onCommand(EdCmdSave);
    EXPECT_EQ(readLevelFile(home / "kept.zxl").level, edited);
    editor.offerRecovery();
    EXPECT_EQ(host.messages.shown.size(), 1u);
}

TEST_F(RecoveryTest, LockFilesOfCrashedRunsWithoutACopyAreClearedAway)
{
    std::filesystem::create_directories(folder());
    // A lock with no copy and no holder, as a crashed run that had nothing unsaved leaves it.
    std::ofstream(folder() / "gone.lock");
    // Held for the rest of the test, so this lock belongs to a live run and must stay.
    RecoveryLock live = RecoveryLock::take(folder() / "running.lock");
    ASSERT_TRUE(live.held());
    auto run = start();
    run->editor.offerRecovery();
    EXPECT_EQ(test::filesIn(folder()), std::vector<std::string>{"running.lock"});
}

TEST(RecoveryLockTest, OneHolderAtATimeAndFreeOnceReleased)
{
    test::TempDir dir;
    const std::filesystem::path file = dir / "x.lock";
    RecoveryLock a = RecoveryLock::take(file);
    ASSERT_TRUE(a.held());
    // A second take on a held file fails.
    EXPECT_FALSE(RecoveryLock::take(file).held());
    RecoveryLock moved = std::move(a);
    EXPECT_FALSE(RecoveryLock::take(file).held()) << "moving keeps it held";
    // Release frees the file, so the next take succeeds.
    moved.release();
    EXPECT_TRUE(RecoveryLock::take(file).held());
    // Taking a lock in a folder that does not exist fails rather than creating the folder.
    EXPECT_FALSE(RecoveryLock::take(dir / "missing" / "x.lock").held());
}

TEST(RecoveryCopyTest, ReadsBackWhatWasWrittenAndRefusesDamagedCopies)
{
    // A non-ASCII path and a negative timestamp check that both survive the round trip.
    const RecoveryCopy copy{"/home/ü/levels/Räume.zxl", "Räume.zxl", false, -5'000'000'000, []() {
                                Level level = test::levelFromRows({"#####", "#...#", "#####"});
                                level.mission = 7;
                                level.timeLimitMs = 90000;
                                return level;
                            }()};
    const Bytes bytes = encodeRecoveryCopy(copy);
    // The level's encoding is at the end of the copy's bytes, so its start is the total size minus
    // the level encoding's size.
    const std::size_t levelStart = bytes.size() - encodeLevel(copy.level).size();
    const std::optional<RecoveryCopy> back = parseRecoveryCopy(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, copy.path);
    EXPECT_EQ(back->fileTitle, copy.fileTitle);
    EXPECT_EQ(back->saveEnabled, copy.saveEnabled);
    EXPECT_EQ(back->writtenAt, copy.writtenAt);
    EXPECT_EQ(back->level, copy.level);

    struct Damage {
        const char* what;
        std::function<void(Bytes&)> apply;
    };
    const std::vector<Damage> damages{
        {"empty", [](Bytes& b) { b.clear(); }},
        {"another magic", [](Bytes& b) { b[0] = 'Q'; }},
        {"a later version", [](Bytes& b) { b[4] = 2; }},
        {"a path length beyond any name", [](Bytes& b) { b[21] = 0x80; }},
        {"the level cut short", [](Bytes& b) { b.resize(b.size() - 1); }},
        {"no level", [levelStart](Bytes& b) { b.resize(levelStart); }},
        {"a level of another kind", [levelStart](Bytes& b) { b[levelStart + 5] = 'S'; }},
    };
    for (const Damage& d : damages) {
        // Each damage is applied to a fresh copy of the good bytes, so no case sees another's
        // change.
        Bytes damaged = bytes;
        d.apply(damaged);
        EXPECT_FALSE(parseRecoveryCopy(damaged)) << d.what;
    }
}

} // namespace
} // namespace zx
