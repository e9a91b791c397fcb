#pragma once
// A walking player two steps (8 pixels) into the next field meets what lies there: he takes
// keys, diamonds, hearts, bombs and repair sets, opens padlocks or bumps into them, and
// repairs a hole.

#include "game/sim/tick_context.h"

namespace zx {

void meetNextField(TickContext& t);

} // namespace zx
