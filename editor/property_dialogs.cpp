#include "editor/property_dialogs.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "common/level/parse_digits.h"

namespace zx {

namespace {

constexpr std::array<const char*, 3> RobotColours{"pink", "yellow", "green"};
constexpr std::array<const char*, 6> ItemColours{"green", "yellow", "orange", "red", "pink", "blue"};
constexpr std::array<const char*, 4> MoveDirections{"down", "left", "up", "right"};

template <std::size_t N>
std::vector<std::string> entriesOf(const std::array<const char*, N>& names)
{
    return {names.begin(), names.end()};
}

// Position of a list's text among the names; text that matches none counts as the first.
template <std::size_t N>
std::int32_t positionOf(const std::array<const char*, N>& names, const std::string& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<std::int32_t>(i);
    return 0;
}

std::string_view firstChars(const std::string& text, std::size_t n) { return std::string_view(text).substr(0, n); }

} // namespace

// ---- Graphics --------------------------------------------------------------------------------------

GraphicsDialog::GraphicsDialog(Level& level, std::function<void()> repaint)
    : EditorDialog("WALLFLOOR", "Graphics"), level_(level), repaint_(std::move(repaint))
{
    add(EdNoId, EdControlKind::Static, "&Wall:");
    for (std::int32_t i = 0; i < DesignCount; ++i) add(101 + i, EdControlKind::RadioButton, std::to_string(i + 1));
    add(EdNoId, EdControlKind::Static, "&Floor:");
    for (std::int32_t i = 0; i < DesignCount; ++i) add(111 + i, EdControlKind::RadioButton, std::to_string(i + 1));
    for (std::int32_t id : {104, 105, 114, 115}) at(id).enabled = false;
    add(EdIdCancel, EdControlKind::Button, "Cancel");
    add(EdIdOk, EdControlKind::Button, "OK");
}

void GraphicsDialog::init()
{
    wallBefore_ = level_.wallDesign;
    floorBefore_ = level_.floorDesign;
    // A design that is none of the five rows checks no button.
    for (std::int32_t i = 0; i < DesignCount; ++i) {
        at(101 + i).checked = level_.wallDesign == designRow(i + 1);
        at(111 + i).checked = level_.floorDesign == designRow(i + 1);
    }
}

void GraphicsDialog::onCommand(std::int32_t id)
{
    if (id >= 101 && id <= 105) {
        level_.wallDesign = designRow(id - 100);
        for (std::int32_t i = 101; i <= 105; ++i) at(i).checked = i == id;
        repaint_();
    } else if (id >= 111 && id <= 115) {
        level_.floorDesign = designRow(id - 110);
        for (std::int32_t i = 111; i <= 115; ++i) at(i).checked = i == id;
        repaint_();
    } else if (id == EdIdOk) {
        repaint_();
        end(1);
    } else if (id == EdIdCancel) {
        level_.wallDesign = wallBefore_;
        level_.floorDesign = floorBefore_;
        repaint_();
        end(0);
    }
}

// ---- Mission ---------------------------------------------------------------------------------------

MissionDialog::MissionDialog(Level& level) : EditorDialog("MISSION", "Mission"), level_(level)
{
    add(101, EdControlKind::RadioButton, "&no mission");
    add(102, EdControlKind::RadioButton, "&destroy at least");
    add(112, EdControlKind::Edit);
    add(122, EdControlKind::ComboBox).entries = entriesOf(RobotColours);
    add(EdNoId, EdControlKind::Static, "robots");
    add(103, EdControlKind::RadioButton, "&collect at least");
    add(113, EdControlKind::Edit);
    add(123, EdControlKind::ComboBox).entries = entriesOf(ItemColours);
    add(EdNoId, EdControlKind::Static, "diamonds");
    add(104, EdControlKind::RadioButton, "&open at least");
    add(114, EdControlKind::Edit);
    add(124, EdControlKind::ComboBox).entries = entriesOf(ItemColours);
    add(EdNoId, EdControlKind::Static, "padlocks");
    add(EdIdCancel, EdControlKind::Button, "Cancel");
    add(EdIdOk, EdControlKind::Button, "OK");
}

void MissionDialog::enableForKind(std::uint32_t kind)
{
    for (std::uint32_t k = 1; k <= 3; ++k) {
        at(static_cast<std::int32_t>(111 + k)).enabled = k == kind;
        at(static_cast<std::int32_t>(121 + k)).enabled = k == kind;
    }
    for (std::uint32_t k = 0; k <= 3; ++k) at(static_cast<std::int32_t>(101 + k)).checked = k == kind;
}

void MissionDialog::init()
{
    before_ = level_.mission;
    const std::uint32_t kind = missionType(level_.mission);
    const std::uint32_t colour = missionColour(level_.mission);
    auto select = [&](std::int32_t list, std::int32_t index) {
        EdControl& c = at(list);
        c.selected = index;
        c.text = c.entries[static_cast<std::size_t>(index)];
    };
    select(122, kind == MissionDestroyRobots && colour >= 1 && colour <= 3 ? static_cast<std::int32_t>(colour - 1) : 0);
    select(123, kind == MissionCollectDiamonds && colour < 6 ? static_cast<std::int32_t>(colour) : 0);
    select(124, kind == MissionOpenPadlocks && colour < 6 ? static_cast<std::int32_t>(colour) : 0);
    if (kind >= 1 && kind <= 3) at(static_cast<std::int32_t>(111 + kind)).text = std::to_string(missionCount(level_.mission));
    enableForKind(kind <= 3 ? kind : 0xFFu);
}

void MissionDialog::onCommand(std::int32_t id)
{
    if (id >= 101 && id <= 104) {
        const auto kind = static_cast<std::uint32_t>(id - 101);
        level_.mission = kind;
        enableForKind(kind);
    } else if (id == EdIdOk) {
        const std::uint32_t kind = missionType(level_.mission);
        std::uint32_t stored = 0;
        if (kind >= 1 && kind <= 3) {
            const auto k = static_cast<std::int32_t>(kind);
            const std::uint32_t colour =
                kind == MissionDestroyRobots
                    ? 1u + static_cast<std::uint32_t>(positionOf(RobotColours, at(122).text))
                    : static_cast<std::uint32_t>(positionOf(ItemColours, at(121 + k).text));
            const auto count = static_cast<std::uint32_t>(ParseDigits(firstChars(at(111 + k).text, 4), 1, 999));
            stored = makeMission(kind, colour, count);
        }
        level_.mission = stored;
        end(1);
    } else if (id == EdIdCancel) {
        level_.mission = before_;
        end(0);
    }
}

// ---- Time limit ------------------------------------------------------------------------------------

TimeLimitDialog::TimeLimitDialog(Level& level) : EditorDialog("TIMELIMIT", "Time Limit"), level_(level)
{
    add(101, EdControlKind::CheckBox, "&Time Limit:");
    add(EdNoId, EdControlKind::Static, "&Minutes");
    add(111, EdControlKind::Edit);
    add(EdNoId, EdControlKind::Static, "&Seconds");
    add(112, EdControlKind::Edit);
    add(EdIdCancel, EdControlKind::Button, "Cancel");
    add(EdIdOk, EdControlKind::Button, "OK");
}

void TimeLimitDialog::enableFields(bool on)
{
    at(101).checked = on;
    at(111).enabled = on;
    at(112).enabled = on;
}

void TimeLimitDialog::init()
{
    before_ = level_.timeLimitMs;
    if (level_.timeLimitMs == NoTimeLimit) {
        at(111).text.clear();
        at(112).text.clear();
        enableFields(false);
    } else {
        at(111).text = std::to_string((level_.timeLimitMs / 60000) % 100);
        at(112).text = std::to_string((level_.timeLimitMs / 1000) % 60);
        enableFields(true);
    }
}

void TimeLimitDialog::onCommand(std::int32_t id)
{
    if (id == 101) {
        level_.timeLimitMs = level_.timeLimitMs == NoTimeLimit ? 1 : NoTimeLimit;
        enableFields(level_.timeLimitMs != NoTimeLimit);
    } else if (id == EdIdOk) {
        if (level_.timeLimitMs != NoTimeLimit) {
            const std::int32_t ms = ParseDigits(firstChars(at(111).text, 4), 0, 99) * 60000 +
                                    ParseDigits(firstChars(at(112).text, 4), 0, 59) * 1000;
            level_.timeLimitMs = ms <= 1000 ? 1000 : ms;
        }
        end(1);
    } else if (id == EdIdCancel) {
        level_.timeLimitMs = before_;
        end(0);
    }
}

// ---- Level information ---------------------------------------------------------------------------------

LevelInfoDialog::LevelInfoDialog(const Level& level) : EditorDialog("LEVELINFO", "Level Information"), level_(level)
{
    for (std::int32_t i = 0; i < 6; ++i) {
        add(101 + i, EdControlKind::Static);
        add(111 + i, EdControlKind::Static);
        add(121 + i, EdControlKind::Static);
    }
    for (std::int32_t i = 0; i < 3; ++i) add(201 + i, EdControlKind::Static);
    add(301, EdControlKind::Static);
    add(302, EdControlKind::Static);
    add(EdIdOk, EdControlKind::Button, "OK");
}

void LevelInfoDialog::init()
{
    const LevelCounts c = countLevel(level_);
    for (std::size_t i = 0; i < 6; ++i) {
        at(101 + static_cast<std::int32_t>(i)).text = std::to_string(c.padlocks[i]);
        at(111 + static_cast<std::int32_t>(i)).text = std::to_string(c.keys[i]);
        at(121 + static_cast<std::int32_t>(i)).text = std::to_string(c.diamonds[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) at(201 + static_cast<std::int32_t>(i)).text = std::to_string(c.robots[i]);
    at(301).text = std::to_string(c.bombs);
    at(302).text = std::to_string(c.repairSets);
}

// ---- Move level contents ---------------------------------------------------------------------------------

MoveContentsDialog::MoveContentsDialog(MoveSettings& settings)
    : EditorDialog("VERSCHIEB", "Move Level Contents"), settings_(settings)
{
    add(EdNoId, EdControlKind::Static, "&Move level contents");
    add(101, EdControlKind::Edit);
    add(EdNoId, EdControlKind::Static, "fields");
    add(102, EdControlKind::ComboBox).entries = entriesOf(MoveDirections);
    add(EdIdCancel, EdControlKind::Button, "Cancel");
    add(EdIdOk, EdControlKind::Button, "OK");
}

void MoveContentsDialog::init()
{
    at(101).text = std::to_string(settings_.distance);
    EdControl& list = at(102);
    list.selected = settings_.direction >= 0 && settings_.direction < 4 ? settings_.direction : 0;
    list.text = list.entries[static_cast<std::size_t>(list.selected)];
}

void MoveContentsDialog::onCommand(std::int32_t id)
{
    if (id == EdIdOk) {
        settings_.distance = ParseDigits(firstChars(at(101).text, 49), 0, 2147483647);
        settings_.direction = positionOf(MoveDirections, at(102).text);
        end(1);
    } else if (id == EdIdCancel) {
        end(0);
    }
}

} // namespace zx
