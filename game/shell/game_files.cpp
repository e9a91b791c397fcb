/*
 * Turns the results of the common level and graphics readers into the game's behaviour. A failure
 * becomes a warning message box. A level that reads but fails the game's checks is handled as
 * wrong data, and the caller gets a load result and the file kind. Graphics loading returns
 * whatever file was read and warns when it did not load.
 */
#include "game/shell/game_files.h"

#include <utility>

#include "common/level/level_checks.h"

namespace zx {

namespace {

constexpr const char* GameCaption = "Zarnix";
constexpr const char* ErrorCaption = "Error";
constexpr const char* CannotOpenText = "Error on opening a file!";

} // namespace

void reportLevelReadFailure(LevelReadStatus status, bool reportOpenFailure, MessageBoxPort& messages)
{
    switch (status) {
    case LevelReadStatus::Ok: break;
    case LevelReadStatus::CannotOpen:
        // Callers pass false where a missing file is not to be mentioned, as when the next level
        // is looked up after a finished one.
        if (reportOpenFailure) messages.notify(CannotOpenText, ErrorCaption, MessageIcon::Warning);
        break;
    case LevelReadStatus::NotALevel:
        messages.notify("This is no level for Zarnix!", GameCaption, MessageIcon::Warning);
        break;
    case LevelReadStatus::WrongData:
        messages.notify("This file contains incorrect data!", GameCaption, MessageIcon::Warning);
        break;
    }
}

GameLevelRead readLevelForGame(const std::filesystem::path& path, bool reportOpenFailure, MessageBoxPort& messages,
                               Level& level)
{
    LevelReadOutcome read = readLevelFile(path);
    // A value from checkLevelForGame marks a level the rules refuse; from here on it is reported
    // and handled exactly like a file with wrong data.
    if (read.status == LevelReadStatus::Ok && checkLevelForGame(read.level).has_value())
        read.status = LevelReadStatus::WrongData;
    reportLevelReadFailure(read.status, reportOpenFailure, messages);
    // Moved only on Ok, so on any failure the caller's level stays as it was.
    if (read.status == LevelReadStatus::Ok) level = std::move(read.level);
    // The file kind is passed on even when the read failed; only the status is mapped to the
    // shell's load result.
    return {loadResultOf(read.status), read.kind};
}

GraphicsFile LoadGraphicsFile(const std::filesystem::path& path, MessageBoxPort& messages)
{
    GraphicsFileRead read = readGraphicsFile(path, WholeSheetMap);
    // Every status other than Loaded gets the open-failure text, whatever the cause.
    if (read.status != GraphicsReadStatus::Loaded) messages.notify(CannotOpenText, ErrorCaption, MessageIcon::Warning);
    // Returned even on failure, so the caller always gets a file object to carry on with.
    return std::move(read.file);
}

} // namespace zx
