#pragma once
// The tools the mouse buttons carry, and the state of the mouse tools: which button carries
// which tool, and the gesture under way.

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/field_pos.h"

namespace zx {

enum MouseTool : std::int32_t {
    ToolEditSingleField = 0,
    ToolEditRectangle = 1,
    ToolSelectElement = 2,
    ToolDeleteItem = 3,
    ToolDeleteRobot = 4,
    ToolSelectTeleport = 5,
    ToolDisplayDestination = 6,
    ToolSelectRectangle = 7, // chooses the fields Copy and Cut take
    ToolFillArea = 8,        // the connected fields of one kind, as one step
};
inline constexpr std::int32_t MouseToolCount = 9;

inline constexpr std::array<std::string_view, MouseToolCount> MouseToolNames{
    "Edit single field",
    "Edit rectangular area",
    "Select element",
    "Delete item",
    "Delete robot",
    "Select start/destination teleport",
    "Display destination teleport",
    "Select rectangle",
    "Fill connected area",
};

// Buttons as the mouse messages name them.
enum MouseButton : std::int32_t { ButtonNone = 0, ButtonLeft = 1, ButtonMiddle = 2, ButtonRight = 3 };

// Mouse Buttons window: the three lists, one per button.
inline constexpr std::int32_t MouseButtonsListLeft = 101;
inline constexpr std::int32_t MouseButtonsListMiddle = 102;
inline constexpr std::int32_t MouseButtonsListRight = 103;
inline constexpr const char* TeleportPromptText = "Click on destination teleport";

struct MouseToolState {
    std::array<std::int32_t, 3> toolOf{ToolEditSingleField, ToolEditRectangle,
                                       ToolSelectElement}; // left, middle, right
    std::int32_t activeButton = ButtonNone;
    std::int32_t activeTool = 0;
    FieldPos current;
    bool currentKnown = false; // the press counted: a line can be drawn from the current field
    bool modifiedAtPress = false;
    FieldPos corner0;
    FieldPos corner1;
    // The rectangle gesture's press set the corners inside the level: only then is there a frame
    // to draw and a rectangle to fill.
    bool frameShown = false;
    FieldPos selectLast;
    std::int32_t selectStage = 0;
    std::int32_t pendingButton = ButtonNone; // the button whose press chose a source teleport
    FieldPos pendingSource;
    FieldPos shownTeleport;
    // The rectangle "Select rectangle" chose: it lasts while its frame is shown.
    bool selectionShown = false;
    FieldPos selection0;
    FieldPos selection1;
};

} // namespace zx
