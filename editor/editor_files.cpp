/*
 * Wraps reading the graphics file and writing a level with the editor's error messages.
 */
#include "editor/editor_files.h"

#include <utility>

#include "common/level/level_file.h"

namespace zx {

namespace {

constexpr const char* ErrorCaption = "Error";

} // namespace

GraphicsFile loadEditorGraphics(const std::filesystem::path& path, MessageBoxPort& messages)
{
    GraphicsFileRead read = readGraphicsFile(path, WholeSheetMap);
    if (read.status != GraphicsReadStatus::Loaded)
        messages.notify("Error on opening a file!", ErrorCaption, MessageIcon::Stop);
    // The file is returned even when reading failed, so the caller always gets one to carry on
    // with.
    return std::move(read.file);
}

bool writeLevelForEditor(const std::filesystem::path& path, const Level& level, MessageBoxPort& messages)
{
    if (writeLevelFile(path, level)) return true;
    messages.notify("Cannot create file!", ErrorCaption, MessageIcon::Stop);
    return false;
}

} // namespace zx
