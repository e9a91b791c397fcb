#pragma once
// Dialogs laid out in dialog units, as their templates give them: the dialog font, its base
// units, and placing a control or sizing a dialog from a DialogRect.

#include <QFont>

#include "common/ui/dialog_rect.h"

class QWidget;

namespace zx {

// "MS Sans Serif" at 8 points, or the nearest sans-serif face the system has.
QFont dialogFont();

DialogBaseUnits dialogBaseUnits(const QFont& font);

// Sets the dialog's font and gives its client area the fixed size of width × height units.
void setDialogSize(QWidget& dialog, std::int32_t width, std::int32_t height);

// Puts a control of a dialog (made by setDialogSize) at its rectangle.
void placeControl(QWidget& control, DialogRect rect);

} // namespace zx
