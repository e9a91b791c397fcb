/*
 * Lays dialogs out in dialog units: the dialog font gives the base units (a character width
 * measured over the alphabet, and the line height), and these turn a dialog's size or a control's
 * rectangle into pixels. setDialogSize sets the font before it measures, and placeControl measures
 * the font of the control's window, so a control placed after its dialog is sized uses the same
 * units.
 */
#include "common/qt/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace zx {

QFont dialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogBaseUnits dialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Both units are at least 1, so a font that measures nothing still gives a nonzero scale.
    return {std::max(1, averageCharWidthOfAlphabet(alphabet)), std::max(1, metrics.height())};
}

void setDialogSize(QWidget& dialog, std::int32_t width, std::int32_t height)
{
    dialog.setFont(dialogFont());
    const DialogBaseUnits base = dialogBaseUnits(dialog.font());
    dialog.setFixedSize(dialogUnitsToPixelsX(width, base), dialogUnitsToPixelsY(height, base));
}

void placeControl(QWidget& control, DialogRect rect)
{
    const QWidget* dialog = control.window();
    // The units come from the top-level window's font, so the dialog must have had setDialogSize
    // first, or its own font is used.
    const DialogRect pixels = dialogRectToPixels(rect, dialogBaseUnits(dialog ? dialog->font() : dialogFont()));
    control.setGeometry(pixels.x, pixels.y, pixels.width, pixels.height);
}

} // namespace zx
