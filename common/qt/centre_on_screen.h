#pragma once
// Places a window in the middle of its screen, 10 pixels above the centre, never off its top-left.

class QWidget;

namespace zx {

void centreOnScreen(QWidget& window);

} // namespace zx
