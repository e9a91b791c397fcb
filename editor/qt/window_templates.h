#pragma once
// The editor's small windows that have no logic of their own, as dialog models: the About box
// "INFO", the teleport prompt "TELEPORTDEST" and the export's progress window "BMPSAVEPROG". Also
// the places of the tool windows' controls, whose models leave the layout to the window.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ui/dialog_model.h"
#include "common/ui/dialog_rect.h"
#include "editor/bitmap_export.h"
#include "editor/mouse_tools.h"

namespace zx {

inline constexpr const char* EditorProductName = "Level Editor for Zarnix";

class AboutDialog final : public DialogModel {
public:
    explicit AboutDialog(const std::string& version) : DialogModel("INFO", "About")
    {
        add(NoId, ControlKind::Static, EditorProductName).place(7, 8, 130, 8);
        add(NoId, ControlKind::Static, "Version " + version).place(7, 20, 130, 8);
        add(IdOk, ControlKind::Button, "OK").place(47, 36, 50, 14);
    }
};

class TeleportPromptDialog final : public DialogModel {
public:
    TeleportPromptDialog() : DialogModel("TELEPORTDEST", "Teleport")
    {
        add(NoId, ControlKind::Static, TeleportPromptText).place(7, 7, 110, 8);
    }
};

class BitmapProgressDialog final : public DialogModel {
public:
    explicit BitmapProgressDialog(std::int32_t rangeMax) : DialogModel(BitmapProgressTemplate, BitmapProgressTitle)
    {
        DialogControl& bar = add(BitmapProgressBarId, ControlKind::ProgressBar).place(7, 7, 160, 10);
        bar.rangeMax = rangeMax;
    }
};

// The rectangle of the index-th control of a tool window whose model gives none (empty if unknown).
DialogRect toolWindowControlRect(std::string_view templateName, std::size_t index);

} // namespace zx
