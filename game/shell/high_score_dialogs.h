#pragma once
// The high-score dialogs: the name entry for a new place, and the table with its Erase button.

#include <cstdint>
#include <string>

#include "common/ui/dialog_model.h"
#include "game/shell/game_host.h"
#include "game/shell/high_scores.h"

namespace zx {

// EINTR_BESTLIST: Yes gives 1 and the typed name (at most 49 characters), No gives 0.
class HighScoreEntryDialog final : public DialogModel {
public:
    enum : std::int32_t { Name = 101, PlaceText = 102 };
    explicit HighScoreEntryDialog(std::int32_t place);
    void init() override;

    const std::string& name() const { return name_; }

private:
    void onCommand(std::int32_t id) override;

    std::int32_t place_;
    std::string name_;
};

// BESTENLISTE: the ten places; Erase asks, then puts back the default table.
class HighScoreTableDialog final : public DialogModel {
public:
    enum : std::int32_t { Erase = 101 };
    // The ids of place p's four fields.
    static constexpr std::int32_t nameId(std::int32_t p) { return 101 + 10 * p; }
    static constexpr std::int32_t dateId(std::int32_t p) { return 102 + 10 * p; }
    static constexpr std::int32_t scoreId(std::int32_t p) { return 103 + 10 * p; }
    static constexpr std::int32_t levelId(std::int32_t p) { return 104 + 10 * p; }

    HighScoreTableDialog(HighScoreTable& table, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void fill();

    HighScoreTable& table_;
    GameHost& host_;
};

} // namespace zx
