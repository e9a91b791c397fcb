// zxlc: inspects, checks and converts Zarnix level files, and builds them from level texts.

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"
#include "common/level/level_checks.h"
#include "common/level/level_file.h"
#include "editor/bitmap_export.h"
#include "editor/editor_files.h"
#include "editor/level_check.h"
#include "game/shell/game_files.h"
#include "tools/common/stderr_messages.h"
#include "tools/zxlc/level_json.h"
#include "tools/zxlc/level_text.h"
#include "tools/zxlc/level_text_build.h"
#include "tools/zxlc/level_to_text.h"

namespace {

// Printed whole to stdout for a help request, and after the reason line on stderr for every
// command-line error.
constexpr const char* Usage =
    "Usage: zxlc COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  dump FILE.zxl           Print the level as one JSON object: kind (0 ZXL10S, 1 ZXL10U,\n"
    "                          2 ZXL10F), width, height, wallDesign, floorDesign, timeLimitMs,\n"
    "                          mission, and the layers fields and actors as row-major arrays of\n"
    "                          unsigned cell values.\n"
    "  convert IN.zxl OUT.zxl  Read a level of any kind and write it as kind ZXL10U, as the\n"
    "                          level editor saves it.\n"
    "  check FILE.zxl          Read the level and apply the checks the game makes before it\n"
    "                          plays a level; say which value where fails them first, then\n"
    "                          list every problem as the level editor does (\"error:\" the game\n"
    "                          refuses the level, \"warning:\" it plays it, e.g. a teleport\n"
    "                          linked to a field off the level).\n"
    "  build IN.txt OUT.zxl    Build a level from its text (content/levels/README.md) with the\n"
    "                          level editor's operations and write it as kind ZXL10U. The level\n"
    "                          must pass the game's checks and have 20 to 256 fields each way.\n"
    "  text FILE.zxl           Print the level as text; building that text gives the same file.\n"
    "  export FILE.zxl OUT.bmp [--gfx FILE.gfx]\n"
    "                          Write the whole level as an 8-bit bitmap, 32 x 32 pixels per\n"
    "                          field, as the level editor exports it; the pictures come from\n"
    "                          Zarnix.gfx in the current directory unless --gfx names another.\n"
    "                          Exits with 1 when the graphics or OUT.bmp fail, or when the\n"
    "                          picture would pass the 4 GiB a bitmap file can hold.\n"
    "  --help                  Show this text.\n"
    "\n"
    "A file that cannot be read prints the game's message and caption on stderr; the exit code\n"
    "is the game's load result: 3 the file cannot be opened, 2 it is no level or holds wrong\n"
    "data (for check: also a level the game refuses to play), 0 success.\n"
    "build prints every problem as IN.txt:LINE:COLUMN: message and exits with 1; it exits with\n"
    "1 too when IN.txt cannot be read or OUT.zxl cannot be written.\n";

// Reads with the structure checks only, reporting failures in the game's words.
bool readOrReport(const char* path, zx::LevelReadOutcome& read, int& exitCode)
{
    // The read uses only the file's structure checks; on any status but Ok the game's own message
    // and caption go to stderr, and loadResultOf turns the status into the exit code the usage
    // text lists (3 cannot open, 2 no level or wrong data).
    read = zx::readLevelFile(path);
    if (read.status == zx::LevelReadStatus::Ok) return true;
    zx::StderrMessages messages;
    zx::reportLevelReadFailure(read.status, true, messages);
    exitCode = static_cast<int>(zx::loadResultOf(read.status));
    return false;
}

int usageError(const char* what)
{
    // Exit code 1 marks a wrong command line and is returned for every one, after the reason and
    // the full usage text.
    std::cerr << "zxlc: " << what << "\n\n" << Usage;
    return 1;
}

int buildCommand(const char* in, const char* out)
{
    // A file that cannot be read gives exit code 1 here, not the load results 2 or 3 that
    // readOrReport uses for level files.
    const auto source = zx::readFileBytes(in);
    if (!source) {
        std::cerr << in << ": cannot be read\n";
        return 1;
    }
    // The bytes are only viewed as characters, so the view is valid only while `source` lives,
    // which covers the whole build call.
    const zx::LevelBuild build =
        zx::buildLevelFromText(std::string_view(reinterpret_cast<const char*>(source->data()), source->size()));
    // Every error is printed before deciding, so one run lists all problems of the text; OUT.zxl
    // is then not written at all.
    for (const zx::TextError& e : build.errors) std::cerr << zx::formatTextError(in, e) << '\n';
    if (!build.errors.empty()) return 1;
    zx::StderrMessages messages;
    // A built level is written as the editor saves it (kind ZXL10U); a failed write is reported
    // through `messages` and gives 1.
    return zx::writeLevelForEditor(out, build.level, messages) ? 0 : 1;
}

int exportCommand(const char* levelPath, const char* bitmapPath, const char* graphicsPath)
{
    zx::LevelReadOutcome read;
    int exitCode = 0;
    // The level is read before the graphics are loaded, so an unreadable level exits with its load
    // result without touching the graphics file.
    if (!readOrReport(levelPath, read, exitCode)) return exitCode;
    zx::StderrMessages messages;
    const zx::GraphicsFile graphics = zx::loadEditorGraphics(graphicsPath, messages);
    // A graphics file without a sheet has already been reported through `messages`; exit code 1 as
    // the usage states.
    if (!graphics.hasSheet()) return 1; // already reported
    zx::NullBitmapProgress progress;
    return zx::exportLevelBitmap(read.level, graphics, bitmapPath, progress, messages) ? 0 : 1;
}

// The game's refusal first, as the game words it; then every problem the level editor would list.
int checkCommand(const char* path, const zx::Level& level)
{
    // Problems come in the order the editor lists them; the first one marked `refused` is taken as
    // the one the game stops on, and it is worded as the game words it.
    const std::vector<zx::LevelCheckProblem> problems = zx::listLevelProblems(level);
    const auto refused = [](const zx::LevelCheckProblem& p) { return p.refused; };
    // Example: problems [warning A, error B, error C] give the game's message for B, then three
    // lines "warning: A", "error: B", "error: C", and exit code 2.
    const auto first = std::find_if(problems.begin(), problems.end(), refused);
    if (first != problems.end())
        std::cerr << "Zarnix: This file contains incorrect data!\n"
                  << path << ": " << zx::describe(zx::gameProblem(*first)) << '\n';
    else std::cout << path << ": the game can play this level\n";
    for (const zx::LevelCheckProblem& p : problems)
        std::cerr << path << ": " << (p.refused ? "error: " : "warning: ") << zx::levelCheckMessage(p) << '\n';
    // Warnings alone still give 0; any refused problem gives the WrongData load result, the same
    // code an unreadable level with wrong data gives.
    return first != problems.end() ? static_cast<int>(zx::LevelLoadResult::WrongData) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Every command needs at least the command word itself.
    if (argc < 2) return usageError("no command given");
    const std::string_view command = argv[1];
    // The three spellings of help print to stdout and succeed, unlike the usage shown for errors.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return 0;
    }

    // Shared by the dump, convert, check and text branches, each of which reads its level first
    // and returns the load result when reading fails.
    zx::LevelReadOutcome read;
    int exitCode = 0;
    // Each command is matched together with its exact argument count, so a known command with the
    // wrong number of arguments falls through to the usage error at the end.
    if (command == "dump" && argc == 3) {
        if (!readOrReport(argv[2], read, exitCode)) return exitCode;
        // The kind read from the file is passed along because the level alone does not hold it; it
        // becomes the "kind" field (0, 1 or 2).
        zx::writeLevelJson(std::cout, read.level, read.kind);
        return 0;
    }
    if (command == "convert" && argc == 4) {
        if (!readOrReport(argv[2], read, exitCode)) return exitCode;
        zx::StderrMessages messages;
        // A level of any kind is accepted; only a failed write changes the exit code, to 1.
        return zx::writeLevelForEditor(argv[3], read.level, messages) ? 0 : 1;
    }
    if (command == "check" && argc == 3) {
        if (!readOrReport(argv[2], read, exitCode)) return exitCode;
        return checkCommand(argv[2], read.level);
    }
    if (command == "build" && argc == 4) return buildCommand(argv[2], argv[3]);
    // GraphicsFileName is passed as it stands, so it is looked up relative to the current
    // directory.
    if (command == "export" && argc == 4) return exportCommand(argv[2], argv[3], zx::GraphicsFileName);
    // --gfx is only recognised as the fourth argument, after both paths: "export IN.zxl OUT.bmp
    // --gfx FILE".
    if (command == "export" && argc == 6 && std::string_view(argv[4]) == "--gfx")
        return exportCommand(argv[2], argv[3], argv[5]);
    if (command == "text" && argc == 3) {
        if (!readOrReport(argv[2], read, exitCode)) return exitCode;
        // The text is made from the level alone; building it again gives the same level cell for
        // cell.
        std::cout << zx::formatLevelText(zx::levelToText(read.level));
        return 0;
    }
    // Reached by any unknown command and by a known one with an argument count none of the
    // branches above accepts.
    return usageError("unknown command or wrong number of arguments");
}
