/*
 * Drives a LevelDocument over a walled 5 × 4 level with a listener that records every callback:
 * field reports from editFields, whole-level changes from undo, redo and rollback, and
 * document-change flags for the file, the modified state, the Save entry and the history. Each
 * test acts on the document and compares the recorded lists with what that act should announce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editor/level_document.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// Keeps every callback's argument in order; each fieldsChanged call adds one vector, so both the
// number of reports and their fields can be checked.
struct RecordingListener final : DocumentListener {
    void fieldsChanged(std::span<const FieldPos> fields) override
    {
        reports.emplace_back(fields.begin(), fields.end());
    }
    void levelChanged(LevelChange change) override { changes.push_back(change); }
    void documentChanged(const DocumentChange& change) override { told.push_back(change); }
    std::vector<std::vector<FieldPos>> reports;
    std::vector<LevelChange> changes;
    std::vector<DocumentChange> told;
};

class LevelDocumentTest : public ::testing::Test {
protected:
    LevelDocumentTest()
    {
        document.level() = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
        // The listener is added after the level is set up.
        document.addListener(listener);
    }
    Cell& field(std::int32_t x, std::int32_t y) { return test::fieldAt(document.level(), x, y); }

    LevelDocument document;
    RecordingListener listener;
};

TEST_F(LevelDocumentTest, EditsReportTheFieldsTheyChangedAndCountAsTheySay)
{
    // editFields' callback returns whether the change counts as an edit; fields are reported in
    // cell order, so (4, 0) comes before (1, 2) and (3, 2) although it changed last, and a field
    // whose actor alone changed is reported too.
    const struct {
        const char* what;
        std::function<bool(Level&)> edit;
        std::vector<FieldPos> reported;
        bool modified;
    } cases[] = {
        {"one field",
         [](Level& l) {
             test::fieldAt(l, 2, 1) = 0x20;
             return true;
         },
         {{2, 1}},
         true},
        {"an actor only, and fields in the order of the cells",
         [](Level& l) {
             test::actorAt(l, 3, 2) = 0x12;
             test::fieldAt(l, 1, 2) = 0x20;
             test::fieldAt(l, 4, 0) = 0x21;
             return true;
         },
         {{4, 0}, {1, 2}, {3, 2}},
         true},
        {"the same value put again: an edit, nothing to show",
         [](Level& l) {
             test::fieldAt(l, 1, 1) = test::fieldAt(l, 1, 1);
             return true;
         },
         {},
         true},
        {"a change that is no edit",
         [](Level& l) {
             test::fieldAt(l, 1, 1) = 0x20;
             return false;
         },
         {{1, 1}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document.setModified(false);
        listener.reports.clear();
        document.editFields(c.edit);
        EXPECT_EQ(document.modified(), c.modified);
        // An empty expectation means no fieldsChanged call at all, not a call with no fields.
        if (c.reported.empty()) EXPECT_TRUE(listener.reports.empty());
        else EXPECT_EQ(listener.reports, std::vector<std::vector<FieldPos>>{c.reported});
        // Field edits never send levelChanged.
        EXPECT_TRUE(listener.changes.empty());
    }
}

TEST_F(LevelDocumentTest, FieldsOfLayersLongerThanTheLevelAreNotReported)
{
    // Both layers grow to 24 cells while the level stays 5 × 4 = 20, so index 22 lies past the
    // level and only index 2, field (2, 0), is reported.
    document.level().fields.resize(24, 0);
    document.level().actors.resize(24, 0);
    document.editFields([](Level& l) {
        l.fields[2] = 0x20;  // (2, 0)
        l.fields[22] = 0x20; // beyond the fourth row
        return true;
    });
    EXPECT_EQ(listener.reports, (std::vector<std::vector<FieldPos>>{{{2, 0}}}));
}

TEST_F(LevelDocumentTest, UndoRedoAndRollbackChangeTheWholeLevel)
{
    EXPECT_FALSE(document.undo()) << "nothing to undo";
    EXPECT_TRUE(listener.changes.empty());

    // beginStep and endStep record one undo step named Edit; endStep returns true because the
    // level changed.
    document.beginStep();
    document.editFields([](Level& l) {
        test::fieldAt(l, 2, 2) = 0x20;
        return true;
    });
    ASSERT_TRUE(document.endStep("Edit"));
    const Level edited = document.level();

    // Undo and redo each set modified again after setModified(false), and each replaces the whole
    // level, announced as LevelChange::Size.
    document.setModified(false);
    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(document.modified()) << "taking an edit back is an edit of the saved level";
    EXPECT_NE(document.level(), edited);
    document.setModified(false);
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(document.level(), edited);
    EXPECT_EQ(listener.changes, (std::vector<LevelChange>{LevelChange::Size, LevelChange::Size}));

    // A step taken back before it ends: the level as it was, heard of only when it changed.
    listener.changes.clear();
    document.beginStep();
    // A rollback without any change returns false and announces nothing; after an edit it restores
    // the level and announces Contents once.
    EXPECT_FALSE(document.rollbackStep());
    document.beginStep();
    document.editFields([](Level& l) {
        test::fieldAt(l, 1, 1) = 0x21;
        return true;
    });
    EXPECT_TRUE(document.rollbackStep());
    EXPECT_EQ(document.level(), edited);
    EXPECT_EQ(listener.changes, std::vector<LevelChange>{LevelChange::Contents});
}

// Whoever shows the file's name, the flag or the history hears of each change once, as it happens,
// and of nothing that did not change. One document goes through the cases in order.
TEST_F(LevelDocumentTest, EveryChangeOfFileFlagAndHistoryIsToldOnceAndNothingElse)
{
    const Level other = test::levelFromRows({"####", "#..#", "####"});
    const auto edit = [](LevelDocument& d) {
        d.editFields([](Level& l) {
            // Flipping the low bit makes every call a real change of field (1, 1).
            test::fieldAt(l, 1, 1) ^= 1;
            return true;
        });
    };
    // DocumentChange values are compared whole; the designated initialisers set only the named
    // flags.
    constexpr DocumentChange Modified{.modified = true};
    constexpr DocumentChange History{.history = true};
    // After saved(), undo is an edit of the saved level and redo returns to it, both told with
    // modified and history; a chosen file name is told nothing, replacing with a read file also
    // tells the Save entry, and replacing with an empty name leaves the Save entry untold.
    const struct {
        const char* what;
        std::function<void(LevelDocument&)> act;
        std::vector<DocumentChange> told;
        std::vector<LevelChange> changes;
    } cases[] = {
        {"an edit marks the level modified", edit, {Modified}, {}},
        {"a second edit changes no flag", edit, {}, {}},
        {"the flag set as it is", [](LevelDocument& d) { d.setModified(true); }, {}, {}},
        {"a step recorded", [&](LevelDocument& d) { d.step("Edit", [&] { edit(d); }); }, {History}, {}},
        {"a step that changed nothing", [](LevelDocument& d) { d.step("Nothing", [] {}); }, {}, {}},
        {"saved", [](LevelDocument& d) { d.saved(); }, {{.file = true, .modified = true}}, {}},
        {"undone: an edit of the saved level",
         [](LevelDocument& d) { d.undo(); },
         {{.modified = true, .history = true}},
         {LevelChange::Size}},
        {"redone: the saved level again",
         [](LevelDocument& d) { d.redo(); },
         {{.modified = true, .history = true}},
         {LevelChange::Size}},
        {"a name chosen is not yet the level's", [](LevelDocument& d) { d.setFile("/levels/b.zxl", "b.zxl"); }, {}, {}},
        {"another level read, not the user's own",
         [&](LevelDocument& d) {
             d.replace(other, LevelFileName{"/levels/c.zxl", "c.zxl"}, false, false);
         },
         {{.file = true, .saveEntry = true, .history = true}},
         {LevelChange::Replaced}},
        {"a new level keeps the Save entry",
         [&](LevelDocument& d) { d.replace(other, LevelFileName{}, false); },
         {{.file = true, .history = true}},
         {LevelChange::Replaced}},
        {"the history forgotten", [](LevelDocument& d) { d.clearHistory(); }, {History}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        listener.told.clear();
        listener.changes.clear();
        c.act(document);
        EXPECT_EQ(listener.told, c.told);
        EXPECT_EQ(listener.changes, c.changes);
    }
    EXPECT_FALSE(document.saveEnabled()) << "only reading a file or restoring a copy decides it";
    // The last replace used an empty file name.
    EXPECT_TRUE(document.path().empty());
    EXPECT_EQ(document.level(), other);
}

} // namespace
} // namespace zx
