#pragma once
// The dialog that asks for a level size, for a new level ("NEUE_DATEI") and for resizing the
// current one ("LEVELGROESSE").

#include <cstdint>

#include "common/ui/dialog_model.h"

namespace zx {

inline constexpr std::int32_t SizeWidthId = 101;
inline constexpr std::int32_t SizeHeightId = 102;
inline constexpr std::int32_t SizeWidthUpDownId = 201;
inline constexpr std::int32_t SizeHeightUpDownId = 202;
inline constexpr std::int32_t MinLevelSide = 20;
inline constexpr std::int32_t MaxLevelSide = 256;
// Only this many characters of a size field are read.
inline constexpr std::size_t SizeFieldLength = 4;

enum class SizeDialogKind { NewFile, LevelSize };

class SizeDialog final : public DialogModel {
public:
    // The fields start with the current size brought into the allowed range.
    SizeDialog(SizeDialogKind kind, std::int32_t width, std::int32_t height);

    void init() override;

    // After OK: the size the user asked for, within the allowed range. The caller changes the
    // level's size and layers together.
    std::int32_t chosenWidth() const { return chosenWidth_; }
    std::int32_t chosenHeight() const { return chosenHeight_; }

protected:
    void onCommand(std::int32_t id) override;

private:
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t chosenWidth_;
    std::int32_t chosenHeight_;
};

} // namespace zx
