#pragma once
// The level check list the editor shows before Play and on Check Level: every problem of the level, each
// able to have the view show its field, and whether the command may go on. The window only shows
// the list and hands it the user's clicks.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/level/level_checks.h"
#include "editor/field_pos.h"

namespace zx {

class EditorView;

enum class CheckPurpose {
    Play, // the game refuses a level with errors; warnings may stay: "Play anyway"
    Look, // only the list
};

class LevelCheckList {
public:
    LevelCheckList(std::vector<LevelCheckProblem> problems, CheckPurpose purpose);

    const std::vector<LevelCheckProblem>& problems() const { return problems_; }
    CheckPurpose purpose() const { return purpose_; }
    bool gameRefuses() const;

    std::string title() const { return "Level Check"; }
    // The line above the list.
    std::string heading() const;
    // A row as the list shows it.
    std::string rowText(std::size_t row) const;
    // The button that goes on with the command; empty when there is nothing to go on with.
    std::string proceedText() const;
    // The button that ends the list without going on.
    std::string closeText() const { return proceedText().empty() ? "Close" : "Cancel"; }

    // The field a row concerns; none for a level-wide problem or a row that is not there.
    std::optional<FieldPos> fieldOf(std::size_t row) const;
    // "Show Field" or a double click on the row: the editor scrolls its view to the field.
    void showField(std::size_t row);
    std::function<void(FieldPos)> onShowField;

    // The user's choice; closing the window any other way is no choice.
    void proceed();
    bool proceeding() const { return proceeding_; }

private:
    std::vector<LevelCheckProblem> problems_;
    CheckPurpose purpose_;
    bool proceeding_ = false;
};

// Shows the list, modal: the user may have the view show a problem's field (list.showField) and
// goes on with list.proceed(), or closes it without.
class LevelCheckView {
public:
    virtual ~LevelCheckView() = default;
    virtual void showLevelCheck(LevelCheckList& list) = 0;
};

// Shows nothing and goes on.
class ProceedingLevelCheck final : public LevelCheckView {
public:
    void showLevelCheck(LevelCheckList& list) override { list.proceed(); }
};

// A problem in a designer's words: "Key at (3, 1) has colour 9; the game knows 0 to 5".
std::string levelCheckMessage(const LevelCheckProblem& problem);

// Scrolls the view so that the field is in the middle of the window, as far as the level allows.
void centreViewOn(EditorView& view, FieldPos field);

// Lists the level's problems before a command. None: true at once. Otherwise `checkView` shows
// the list (its "Show Field" scrolling `view`), and the answer is whether the user chose to go on.
bool levelPassesCheck(const Level& level, CheckPurpose purpose, LevelCheckView& checkView, EditorView& view);

} // namespace zx
