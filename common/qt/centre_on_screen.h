#pragma once
// Places a window in the middle of its screen.

class QWidget;

namespace zx {

// The game's rule: 10 pixels above the centre, never off the screen's top-left.
void centreOnScreen(QWidget& window);

// The installer's rule: exactly centred, no offset and no clamping (a dialog larger than the
// screen sticks out on both sides).
void centreDialogOnScreen(QWidget& dialog);

} // namespace zx
