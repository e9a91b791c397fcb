/*
 * Finds the game program and hands it a level to play. run checks the level, finds the game with
 * findGameProgram, gets a file from levelFileForGame, calls beforeStart, records the file and
 * starts the game with the file's path as its one argument. Each failure ends in a warning box
 * under one caption. levelFileForGame passes the document's own file when it is saved and
 * unchanged; otherwise it encodes the level and writes it atomically to a copy in the state
 * folder.
 */
#include "editor/play_test.h"

#include <string_view>
#include <system_error>

#include "common/io/file_writer.h"
#include "common/io/user_folders.h"
#include "common/level/level_file.h"
#include "common/ui/program_starter.h"
#include "editor/editor_host.h"
#include "editor/level_check.h"
#include "editor/level_document.h"

namespace zx {

namespace {

constexpr const char* PlayCaption = "Play This Level";

// A path counts only when status succeeds, it is a regular file (status follows symlinks) and at
// least one of the owner, group or others execute bits is set; the bits are read, not whether this
// user may run the file.
bool isExecutableFile(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::file_status s = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(s)) return false;
    using std::filesystem::perms;
    return (s.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

} // namespace

std::optional<std::filesystem::path> findGameProgram(const PlayTestPlaces& places)
{
    // With no program directory, both places beside the editor are skipped and only the search
    // path is tried.
    if (!places.programDirectory.empty()) {
        const std::filesystem::path beside = places.programDirectory / GameProgramName;
        if (isExecutableFile(beside)) return beside;
        if (!places.gameInBuild.empty()) {
            // lexically_normal folds "..": for example, a programDirectory of /a/editor and a
            // gameInBuild of ../game give /a/game/zarnix.
            const std::filesystem::path built =
                (places.programDirectory / places.gameInBuild / GameProgramName).lexically_normal();
            if (isExecutableFile(built)) return built;
        }
    }
    // The text is split at each colon: "/usr/bin::/opt" yields "/usr/bin", "" and "/opt". A
    // trailing colon empties rest, so no entry follows it.
    std::string_view rest = places.searchPath;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry is the current directory to a shell; the editor runs in its data
        // directory, where a program of that name is no game of the user's choosing.
        if (entry.empty() || entry.front() != '/') continue;
        // Relative entries such as "bin" are skipped by the test above as well, so only absolute
        // directories are searched.
        const std::filesystem::path candidate = std::filesystem::path(entry) / GameProgramName;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

void PlayTest::fail(const std::string& why) { messages_.notify(why, PlayCaption, MessageIcon::Warning); }

std::optional<std::filesystem::path> PlayTest::levelFileForGame()
{
    // The file on disk matches the document only when it has a path and no unsaved change, so the
    // game reads it directly and no copy is written.
    if (!document_.path().empty() && !document_.modified()) return std::filesystem::path(document_.path());
    if (!places_.stateFolder || !makeUserFolder(*places_.stateFolder)) {
        fail("There is no folder for the level the game is to play.\nSet XDG_STATE_HOME or HOME.");
        return std::nullopt;
    }
    const std::filesystem::path copy = *places_.stateFolder / PlayTestFileName;
    const Bytes bytes = encodeLevel(document_.level());
    // Any result other than WriteFailure::None counts as failure, and the warning names the copy's
    // path.
    if (writeFileAtomically(copy, bytes) != WriteFailure::None) {
        fail("The level could not be written for the game:\n" + copy.string());
        return std::nullopt;
    }
    return copy;
}

void PlayTest::run()
{
    // A level that fails the play check ends the run here, with no message from this function.
    if (!levelPassesCheck(document_.level(), CheckPurpose::Play, checkView_, view_)) return;
    const std::optional<std::filesystem::path> game = findGameProgram(places_);
    if (!game) {
        fail(std::string("The game \"") + GameProgramName + "\" was found neither beside the level editor (" +
             places_.programDirectory.string() + ") nor on the search path (PATH).");
        return;
    }
    const std::optional<std::filesystem::path> level = levelFileForGame();
    if (!level) return;
    // beforeStart runs only once the level file exists. lastLevelFile_ is set even when the start
    // then fails.
    if (beforeStart) beforeStart();
    lastLevelFile_ = *level;
    if (!programs_.startProgram(*game, {level->string()})) fail("The game could not be started:\n" + game->string());
}

} // namespace zx
