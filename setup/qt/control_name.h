#pragma once
// The installer's controls are found by their dialog ids, as the dialogs' templates name them.

#include <QString>

namespace zx {

inline QString controlName(int id) { return QString::number(id); }

} // namespace zx
