/*
 * Builds the controls of the level-size dialog and puts the size it was given into the two edit
 * fields. On OK it reads both fields back as the chosen size and ends with 1. Cancel ends with 0,
 * and the chosen size then keeps the values the constructor set.
 */
#include "editor/size_dialog.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/level/parse_digits.h"

namespace zx {

namespace {

// Only the first SizeFieldLength characters of the text count. They are parsed against the bounds
// MinLevelSide..MaxLevelSide, the same bounds the up-down controls use.
std::int32_t readSide(const std::string& text)
{
    return ParseDigits(std::string_view(text).substr(0, SizeFieldLength), MinLevelSide, MaxLevelSide);
}

} // namespace

SizeDialog::SizeDialog(SizeDialogKind kind, std::int32_t width, std::int32_t height)
    : DialogModel(kind == SizeDialogKind::NewFile ? "NEUE_DATEI" : "LEVELGROESSE",
                  kind == SizeDialogKind::NewFile ? "New File" : "Level Size"),
      width_(width), height_(height), chosenWidth_(width), chosenHeight_(height)
{
    add(NoId, ControlKind::Static, "&Width:").place(7, 9, 32, 8);
    add(SizeWidthId, ControlKind::Edit).place(42, 7, 30, 12);
    add(NoId, ControlKind::Static, "&Height:").place(7, 26, 32, 8);
    add(SizeHeightId, ControlKind::Edit).place(42, 24, 30, 12);
    // Each up-down control sits just right of its edit field (42 + 30 = 72). Its buddy ties it to
    // that field, and its range of 20..256 matches what readSide accepts.
    DialogControl& wUpDown = add(SizeWidthUpDownId, ControlKind::UpDown).place(72, 7, 10, 12);
    wUpDown.buddy = SizeWidthId;
    wUpDown.rangeMin = MinLevelSide;
    wUpDown.rangeMax = MaxLevelSide;
    DialogControl& hUpDown = add(SizeHeightUpDownId, ControlKind::UpDown).place(72, 24, 10, 12);
    hUpDown.buddy = SizeHeightId;
    hUpDown.rangeMin = MinLevelSide;
    hUpDown.rangeMax = MaxLevelSide;
    add(IdOk, ControlKind::Button, "OK").place(93, 6, 50, 14);
    add(IdCancel, ControlKind::Button, "Cancel").place(93, 23, 50, 14);
}

void SizeDialog::init()
{
    // The starting size is clamped, so a level outside the range shows the nearest allowed side.
    // For example, a width of 300 shows as 256 and a height of 5 shows as 20.
    at(SizeWidthId).text = std::to_string(std::clamp(width_, MinLevelSide, MaxLevelSide));
    at(SizeHeightId).text = std::to_string(std::clamp(height_, MinLevelSide, MaxLevelSide));
}

void SizeDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) {
        // Both sides are stored before end(1), so a caller that sees the result 1 already finds
        // the new size in chosenWidth and chosenHeight.
        chosenWidth_ = readSide(at(SizeWidthId).text);
        chosenHeight_ = readSide(at(SizeHeightId).text);
        end(1);
    } else if (id == IdCancel) {
        end(0);
    }
}

} // namespace zx
