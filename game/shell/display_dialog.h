#pragma once
// The display dialog: the whole factor the window enlarges the game by, and full screen at start.
// OK keeps the choice, Cancel puts back what it changed.

#include <cstdint>

#include "common/ui/dialog_model.h"
#include "game/shell/settings.h"

namespace zx {

class DisplayDialog final : public DialogModel {
public:
    // Automatic, then 1× to 4×, in the order of AutomaticScale and the factors.
    enum : std::int32_t { Automatic = 101, Times1, Times2, Times3, Times4, FullScreenAtStart = 111 };
    explicit DisplayDialog(Settings& settings);
    void init() override;

private:
    void onCommand(std::int32_t id) override;

    Settings& s_;
    DisplayOptions kept_;
};

} // namespace zx
