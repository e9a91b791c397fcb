#include "editor/level_check.h"

#include <algorithm>
#include <utility>

#include "editor/editor_host.h"
#include "editor/editor_view.h"

namespace zx {

LevelCheckList::LevelCheckList(std::vector<LevelCheckProblem> problems, CheckPurpose purpose)
    : problems_(std::move(problems)), purpose_(purpose)
{
}

bool LevelCheckList::gameRefuses() const
{
    return std::any_of(problems_.begin(), problems_.end(), [](const LevelCheckProblem& p) { return p.refused; });
}

std::string LevelCheckList::heading() const
{
    if (problems_.empty()) return "The game can play this level.";
    const std::string verdict = gameRefuses() ? "The game refuses this level." : "The game plays this level, but:";
    if (purpose_ == CheckPurpose::Play && gameRefuses()) return verdict + " Mend these problems to play it:";
    return verdict;
}

std::string LevelCheckList::rowText(std::size_t row) const
{
    if (row >= problems_.size()) return {};
    const LevelCheckProblem& p = problems_[row];
    return (p.refused ? "Error: " : "Warning: ") + p.message;
}

std::string LevelCheckList::proceedText() const
{
    switch (purpose_) {
    case CheckPurpose::Save: return "Save anyway";
    case CheckPurpose::Play: return gameRefuses() ? std::string() : "Play anyway";
    case CheckPurpose::Look: break;
    }
    return {};
}

std::optional<FieldPos> LevelCheckList::fieldOf(std::size_t row) const
{
    if (row >= problems_.size() || problems_[row].game.x < 0) return std::nullopt;
    return FieldPos{problems_[row].game.x, problems_[row].game.y};
}

void LevelCheckList::showField(std::size_t row)
{
    if (const auto field = fieldOf(row); field && onShowField) onShowField(*field);
}

void LevelCheckList::proceed()
{
    if (!proceedText().empty()) proceeding_ = true;
}

void centreViewOn(EditorView& view, FieldPos field)
{
    const EditorViewState& s = view.state();
    const std::int32_t columns = std::max(1, s.clientWidth / s.zoom);
    const std::int32_t rows = std::max(1, s.clientHeight / s.zoom);
    // The view keeps its positions inside the level itself.
    const auto thumb = [](std::int32_t v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 0xFFFF)); };
    view.scroll(ScrollBarId::Horizontal, SbThumbPosition, thumb(field.x - columns / 2));
    view.scroll(ScrollBarId::Vertical, SbThumbPosition, thumb(field.y - rows / 2));
}

bool levelPassesCheck(const Level& level, CheckPurpose purpose, EditorHost& host, EditorView& view)
{
    LevelCheckList list(listLevelProblems(level), purpose);
    if (list.problems().empty() && purpose != CheckPurpose::Look) return true;
    list.onShowField = [&view](FieldPos field) { centreViewOn(view, field); };
    host.showLevelCheck(list);
    return list.proceeding();
}

} // namespace zx
