#include "game/sim/bombs.h"

// Placeholder while the bomb and contact rules are being written.
namespace zx {
bool tryDropBomb(TickContext&) { return false; }
void testContact(TickContext&) {}
} // namespace zx
