#pragma once
// The dialogs of the Properties menu and of Move Level Contents, as models over the level.

#include <cstdint>
#include <functional>

#include "common/level/level.h"
#include "common/ui/dialog_model.h"
#include "editor/level_properties.h"

namespace zx {

// "WALLFLOOR": the designs change while the user chooses, so the window shows them at once;
// Cancel brings the previous ones back.
class GraphicsDialog final : public DialogModel {
public:
    GraphicsDialog(Level& level, std::function<void()> repaint);
    void init() override;

protected:
    void onCommand(std::int32_t id) override;

private:
    Level& level_;
    std::function<void()> repaint_;
    std::int32_t wallBefore_ = 0;
    std::int32_t floorBefore_ = 0;
};

// "MISSION": the kind with its count and colour.
class MissionDialog final : public DialogModel {
public:
    explicit MissionDialog(Level& level);
    void init() override;

protected:
    void onCommand(std::int32_t id) override;

private:
    void enableForKind(std::uint32_t kind);
    Level& level_;
    std::uint32_t before_ = 0;
};

// "TIMELIMIT": minutes and seconds, or none.
class TimeLimitDialog final : public DialogModel {
public:
    explicit TimeLimitDialog(Level& level);
    void init() override;

protected:
    void onCommand(std::int32_t id) override;

private:
    void enableFields(bool on);
    Level& level_;
    std::int32_t before_ = NoTimeLimit;
};

// "LEVELINFO": counts of what the level holds, made when it opens.
class LevelInfoDialog final : public DialogModel {
public:
    explicit LevelInfoDialog(const Level& level);
    void init() override;

private:
    const Level& level_;
};

struct MoveSettings {
    std::int64_t distance = 1;
    std::int32_t direction = MoveDown;
};

// "VERSCHIEB": distance and direction, remembered for the whole run.
class MoveContentsDialog final : public DialogModel {
public:
    explicit MoveContentsDialog(MoveSettings& settings);
    void init() override;

protected:
    void onCommand(std::int32_t id) override;

private:
    MoveSettings& settings_;
};

} // namespace zx
