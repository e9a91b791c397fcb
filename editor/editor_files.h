#pragma once
// The editor's reading of the graphics file and writing of levels, and its words when one fails.
// (Opening a level reports in LevelEditor::openLevel, which also decides what the window keeps.)

#include <filesystem>

#include "common/gfx/graphics_file.h"
#include "common/level/level.h"
#include "common/ui/message_box.h"

namespace zx {

// Reads the graphics file at start-up; a file that cannot be opened or cannot be used is reported
// with "Error on opening a file!" and gives a GraphicsFile without a sheet and with zero colours.
// Editing carries on without pictures.
GraphicsFile loadEditorGraphics(const std::filesystem::path& path, MessageBoxPort& messages);

// Writes kind "ZXL10U" through a temporary file; reports "Cannot create file!" on any failure.
bool writeLevelForEditor(const std::filesystem::path& path, const Level& level, MessageBoxPort& messages);

} // namespace zx
