/*
 * Models for the level property dialogs, built on DialogModel. Each constructor lays out controls
 * by id and position, init loads the current values into them, and onCommand reacts to a control
 * id. The graphics, mission and time-limit dialogs write into the level as the user clicks and
 * keep the value found by init, so Cancel can put it back. OK keeps what was written, reading edit
 * texts with ParseDigits within given bounds. The information dialog only shows counts, and the
 * move dialog writes its settings only on OK.
 */
#include "editor/property_dialogs.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "common/level/parse_digits.h"

namespace zx {

namespace {

// List positions become level values: robot colour i is stored as i + 1 in a destroy mission, item
// colour i as i, and the direction's position as settings_.direction.
constexpr std::array<const char*, 3> RobotColours{"pink", "yellow", "green"};
constexpr std::array<const char*, 6> ItemColours{"green", "yellow", "orange", "red", "pink", "blue"};
constexpr std::array<const char*, 4> MoveDirections{"down", "left", "up", "right"};

// Copies the names into strings for a combo box's entries.
template <std::size_t N>
std::vector<std::string> entriesOf(const std::array<const char*, N>& names)
{
    return {names.begin(), names.end()};
}

// Position of a list's text among the names; text that matches none counts as the first.
template <std::size_t N>
std::int32_t positionOf(const std::array<const char*, N>& names, const std::string& text)
{
    // The comparison is exact and case-sensitive: "red" gives 3, while "Red" gives 0.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<std::int32_t>(i);
    return 0;
}

// At most n characters, fewer when the text is shorter; substr from 0 never throws.
std::string_view firstChars(const std::string& text, std::size_t n) { return std::string_view(text).substr(0, n); }

} // namespace

// ---- Graphics --------------------------------------------------------------------------------------

GraphicsDialog::GraphicsDialog(Level& level, std::function<void()> repaint)
    : DialogModel("WALLFLOOR", "Graphics"), level_(level), repaint_(std::move(repaint))
{
    // Wall buttons take ids 101 onward and floor buttons 111 onward, one per design, each 22 units
    // right of the one before.
    add(NoId, ControlKind::Static, "&Wall:").place(7, 8, 28, 8);
    for (std::int32_t i = 0; i < DesignCount; ++i)
        add(101 + i, ControlKind::RadioButton, std::to_string(i + 1)).place(38 + 22 * i, 7, 20, 10);
    add(NoId, ControlKind::Static, "&Floor:").place(7, 24, 28, 8);
    for (std::int32_t i = 0; i < DesignCount; ++i)
        add(111 + i, ControlKind::RadioButton, std::to_string(i + 1)).place(38 + 22 * i, 23, 20, 10);
    // The buttons for designs 4 and 5 in both rows start disabled.
    for (std::int32_t id : {104, 105, 114, 115}) at(id).enabled = false;
    add(IdCancel, ControlKind::Button, "Cancel").place(89, 41, 50, 14);
    add(IdOk, ControlKind::Button, "OK").place(35, 41, 50, 14);
}

void GraphicsDialog::init()
{
    // These are the values Cancel restores.
    wallBefore_ = level_.wallDesign;
    floorBefore_ = level_.floorDesign;
    // A design that is none of the five rows checks no button.
    for (std::int32_t i = 0; i < DesignCount; ++i) {
        // designRow(i + 1) gives the design of button i + 1; only the button whose design matches
        // the level's is checked.
        at(101 + i).checked = level_.wallDesign == designRow(i + 1);
        at(111 + i).checked = level_.floorDesign == designRow(i + 1);
    }
}

void GraphicsDialog::onCommand(std::int32_t id)
{
    // The id gives the design number, so 103 becomes designRow(3). The row's checks are set by
    // hand so exactly one stays checked, and the repaint previews the choice at once.
    if (id >= 101 && id <= 105) {
        level_.wallDesign = designRow(id - 100);
        for (std::int32_t i = 101; i <= 105; ++i) at(i).checked = i == id;
        repaint_();
    } else if (id >= 111 && id <= 115) {
        level_.floorDesign = designRow(id - 110);
        for (std::int32_t i = 111; i <= 115; ++i) at(i).checked = i == id;
        repaint_();
    } else if (id == IdOk) {
        repaint_();
        end(1);
    } else if (id == IdCancel) {
        // Cancel restores both designs saved by init, undoing every click made since.
        level_.wallDesign = wallBefore_;
        level_.floorDesign = floorBefore_;
        repaint_();
        end(0);
    }
}

// ---- Mission ---------------------------------------------------------------------------------------

MissionDialog::MissionDialog(Level& level) : DialogModel("MISSION", "Mission"), level_(level)
{
    // Radio buttons 101 to 104 stand for kinds 0 to 3; kind k has its count edit at 111 + k and
    // its colour list at 121 + k.
    add(101, ControlKind::RadioButton, "&no mission").place(7, 8, 80, 10);
    add(102, ControlKind::RadioButton, "&destroy at least").place(7, 25, 72, 10);
    add(112, ControlKind::Edit).place(82, 24, 24, 12);
    add(122, ControlKind::ComboBox).place(110, 24, 48, 12).entries = entriesOf(RobotColours);
    add(NoId, ControlKind::Static, "robots").place(162, 26, 36, 8);
    add(103, ControlKind::RadioButton, "&collect at least").place(7, 42, 72, 10);
    add(113, ControlKind::Edit).place(82, 41, 24, 12);
    add(123, ControlKind::ComboBox).place(110, 41, 48, 12).entries = entriesOf(ItemColours);
    add(NoId, ControlKind::Static, "diamonds").place(162, 43, 36, 8);
    add(104, ControlKind::RadioButton, "&open at least").place(7, 59, 72, 10);
    add(114, ControlKind::Edit).place(82, 58, 24, 12);
    add(124, ControlKind::ComboBox).place(110, 58, 48, 12).entries = entriesOf(ItemColours);
    add(NoId, ControlKind::Static, "padlocks").place(162, 60, 36, 8);
    add(IdCancel, ControlKind::Button, "Cancel").place(148, 80, 50, 14);
    add(IdOk, ControlKind::Button, "OK").place(94, 80, 50, 14);
}

// Only kind k's edit and list are enabled, and only radio 101 + k is checked. Kind 0 disables
// every edit and list, and any kind above 3 (0xFF from init) also checks no radio button.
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
    // Sets both the index and the shown text; each caller passes an index already checked against
    // the list's size.
    auto select = [&](std::int32_t list, std::int32_t index) {
        DialogControl& c = at(list);
        c.selected = index;
        c.text = c.entries[static_cast<std::size_t>(index)];
    };
    // A list that does not belong to the current mission, or a colour out of range, starts at the
    // first entry; a destroy mission of colour 2 selects index 1, "yellow".
    select(122, kind == MissionDestroyRobots && colour >= 1 && colour <= 3 ? static_cast<std::int32_t>(colour - 1) : 0);
    select(123, kind == MissionCollectDiamonds && colour < 6 ? static_cast<std::int32_t>(colour) : 0);
    select(124, kind == MissionOpenPadlocks && colour < 6 ? static_cast<std::int32_t>(colour) : 0);
    // Only the current kind's edit gets the count; the others keep their text.
    if (kind >= 1 && kind <= 3)
        at(static_cast<std::int32_t>(111 + kind)).text = std::to_string(missionCount(level_.mission));
    enableForKind(kind <= 3 ? kind : 0xFFu);
}

void MissionDialog::onCommand(std::int32_t id)
{
    if (id >= 101 && id <= 104) {
        // A click stores its kind number, 0 to 3, as the mission at once. OK reads the kind back
        // with missionType and builds the full value from the controls.
        const auto kind = static_cast<std::uint32_t>(id - 101);
        level_.mission = kind;
        enableForKind(kind);
    } else if (id == IdOk) {
        const std::uint32_t kind = missionType(level_.mission);
        std::uint32_t stored = 0;
        if (kind >= 1 && kind <= 3) {
            const auto k = static_cast<std::int32_t>(kind);
            // A destroy mission stores 1 + list position, and the other kinds store the position:
            // "pink" robots give 1, "orange" diamonds give 2.
            const std::uint32_t colour = kind == MissionDestroyRobots
                                             ? 1u + static_cast<std::uint32_t>(positionOf(RobotColours, at(122).text))
                                             : static_cast<std::uint32_t>(positionOf(ItemColours, at(121 + k).text));
            // ParseDigits gets at most the first four characters and the bounds 1 and 999.
            const auto count = static_cast<std::uint32_t>(ParseDigits(firstChars(at(111 + k).text, 4), 1, 999));
            stored = makeMission(kind, colour, count);
        }
        // For "no mission", or any kind other than 1 to 3, 0 is stored.
        level_.mission = stored;
        end(1);
    } else if (id == IdCancel) {
        // Cancel restores the value saved by init, undoing any radio clicks.
        level_.mission = before_;
        end(0);
    }
}

// ---- Time limit ------------------------------------------------------------------------------------

TimeLimitDialog::TimeLimitDialog(Level& level) : DialogModel("TIMELIMIT", "Time Limit"), level_(level)
{
    // Checkbox 101 turns the limit on and off; edit 111 holds minutes and 112 seconds.
    add(101, ControlKind::CheckBox, "&Time Limit:").place(7, 8, 58, 10);
    add(NoId, ControlKind::Static, "&Minutes").place(68, 9, 30, 8);
    add(111, ControlKind::Edit).place(100, 7, 22, 12);
    add(NoId, ControlKind::Static, "&Seconds").place(130, 9, 32, 8);
    add(112, ControlKind::Edit).place(164, 7, 22, 12);
    add(IdCancel, ControlKind::Button, "Cancel").place(136, 28, 50, 14);
    add(IdOk, ControlKind::Button, "OK").place(82, 28, 50, 14);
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
        // 125000 ms shows as 2 minutes and 5 seconds. Minutes are taken modulo 100, seconds modulo
        // 60, and milliseconds below a second are dropped.
        at(111).text = std::to_string((level_.timeLimitMs / 60000) % 100);
        at(112).text = std::to_string((level_.timeLimitMs / 1000) % 60);
        enableFields(true);
    }
}

void TimeLimitDialog::onCommand(std::int32_t id)
{
    if (id == 101) {
        // A toggle stores 1 where there was no limit, and NoTimeLimit otherwise; the edits are
        // read only at OK.
        level_.timeLimitMs = level_.timeLimitMs == NoTimeLimit ? 1 : NoTimeLimit;
        enableFields(level_.timeLimitMs != NoTimeLimit);
    } else if (id == IdOk) {
        if (level_.timeLimitMs != NoTimeLimit) {
            // 1 minute and 30 seconds give 90000; the largest, 99:59, gives 5999000, well inside
            // int32.
            const std::int32_t ms = ParseDigits(firstChars(at(111).text, 4), 0, 99) * 60000 +
                                    ParseDigits(firstChars(at(112).text, 4), 0, 59) * 1000;
            // Results of 1000 or less, 0:00 included, become 1000, so a limit that is on lasts at
            // least one second.
            level_.timeLimitMs = ms <= 1000 ? 1000 : ms;
        }
        end(1);
    } else if (id == IdCancel) {
        // Cancel restores the limit saved by init, undoing checkbox clicks.
        level_.timeLimitMs = before_;
        end(0);
    }
}

// ---- Level information ---------------------------------------------------------------------------------

LevelInfoDialog::LevelInfoDialog(const Level& level) : DialogModel("LEVELINFO", "Level Information"), level_(level)
{
    // A table: one column per colour, the row names on the left.
    constexpr std::int32_t Left = 56;
    // Colour columns start 56 units from the left, 28 apart. The value ids are 101+ for padlocks,
    // 111+ for keys, 121+ for diamonds, 201 to 203 for robots, and 301 and 302 for bombs and
    // repair sets.
    constexpr std::int32_t Column = 28;
    for (std::size_t i = 0; i < ItemColours.size(); ++i)
        add(NoId, ControlKind::Static, ItemColours[i]).place(Left + Column * static_cast<std::int32_t>(i), 7, 26, 8);
    add(NoId, ControlKind::Static, "Padlocks").place(7, 19, 46, 8);
    add(NoId, ControlKind::Static, "Keys").place(7, 29, 46, 8);
    add(NoId, ControlKind::Static, "Diamonds").place(7, 39, 46, 8);
    for (std::int32_t i = 0; i < 6; ++i) {
        add(101 + i, ControlKind::Static).place(Left + Column * i, 19, 26, 8);
        add(111 + i, ControlKind::Static).place(Left + Column * i, 29, 26, 8);
        add(121 + i, ControlKind::Static).place(Left + Column * i, 39, 26, 8);
    }
    for (std::size_t i = 0; i < RobotColours.size(); ++i)
        add(NoId, ControlKind::Static, RobotColours[i]).place(Left + Column * static_cast<std::int32_t>(i), 55, 26, 8);
    add(NoId, ControlKind::Static, "Robots").place(7, 65, 46, 8);
    for (std::int32_t i = 0; i < 3; ++i) add(201 + i, ControlKind::Static).place(Left + Column * i, 65, 26, 8);
    add(NoId, ControlKind::Static, "Bombs").place(7, 81, 46, 8);
    add(301, ControlKind::Static).place(Left, 81, 26, 8);
    add(NoId, ControlKind::Static, "Repair Sets").place(7, 91, 46, 8);
    add(302, ControlKind::Static).place(Left, 91, 26, 8);
    add(IdOk, ControlKind::Button, "OK").place(88, 106, 50, 14);
}

void LevelInfoDialog::init()
{
    // Each count array is indexed in the same colour order as the column headings.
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
    : DialogModel("VERSCHIEB", "Move Level Contents"), settings_(settings)
{
    add(NoId, ControlKind::Static, "&Move level contents").place(7, 9, 74, 8);
    add(101, ControlKind::Edit).place(82, 7, 30, 12);
    add(NoId, ControlKind::Static, "fields").place(116, 9, 22, 8);
    add(102, ControlKind::ComboBox).place(140, 7, 48, 12).entries = entriesOf(MoveDirections);
    add(IdCancel, ControlKind::Button, "Cancel").place(138, 28, 50, 14);
    add(IdOk, ControlKind::Button, "OK").place(84, 28, 50, 14);
}

void MoveContentsDialog::init()
{
    // A direction outside 0 to 3 shows as the first entry, "down".
    at(101).text = std::to_string(settings_.distance);
    DialogControl& list = at(102);
    list.selected = settings_.direction >= 0 && settings_.direction < 4 ? settings_.direction : 0;
    list.text = list.entries[static_cast<std::size_t>(list.selected)];
}

void MoveContentsDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) {
        // ParseDigits gets at most the first 49 characters, with bounds 0 and 2147483647.
        settings_.distance = ParseDigits(firstChars(at(101).text, 49), 0, 2147483647);
        // Text that matches no direction counts as "down", position 0.
        settings_.direction = positionOf(MoveDirections, at(102).text);
        end(1);
    } else if (id == IdCancel) {
        // Nothing was written before OK, so Cancel leaves the settings as they were.
        end(0);
    }
}

} // namespace zx
