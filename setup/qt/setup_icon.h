#pragma once
// The installer's icon ICON_1, built into the program in every size the art has.

#include <QIcon>

namespace zx {

QIcon setupIcon();

} // namespace zx
