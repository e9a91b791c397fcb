/*
 * Runs the scripted, headless game for the "zxsim game" command. The arguments are parsed in full
 * first, then the whole script is read from a file or standard input, then ScriptedGame runs it
 * and returns the problems it met. The problems go to stderr; the transcript is still written, to
 * stdout or to the --out file, so a script with errors still leaves its transcript. The exit code
 * is 1 for a bad command line, an unreadable script, a failed write or any script problem, else 0.
 */
#include "tools/zxsim/game_command.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/io/file_io.h"
#include "game/headless/game_script.h"

namespace zx {

// Always shown followed by GameScriptHelp, both for --help and after a usage error.
const char* const GameCommandUsage =
    "Usage: zxsim game --script FILE [--dir DIR] [--settings FILE] [--out FILE]\n"
    "\n"
    "Runs the game program without a window: start-up, menu commands, keys, ticks, timers, the\n"
    "dialogs and message boxes, from a script, and prints a transcript of everything the program\n"
    "showed and did. Nothing is drawn and no sound or music is heard.\n"
    "\n"
    "Options:\n"
    "  --script FILE       The script (\"-\" reads it from standard input).\n"
    "  --dir DIR           The program directory, where Level01.zxl, Level02.zxl, their .dmo files,\n"
    "                      Zarnix.gfx and the sounds are looked for (default: the current one).\n"
    "  --settings FILE     The settings file, read at start and written at exit. Without it the\n"
    "                      settings start at their defaults and nothing is written.\n"
    "  --out FILE          Write the transcript there instead of standard output.\n"
    "\n"
    "Problems in the script go to stderr with their line numbers; the exit code is then 1 (0 when\n"
    "every line ran).\n"
    "\n";

namespace {

int usage(const std::string& problem)
{
    // Always returns 1, the exit code for a wrong command line.
    std::cerr << "zxsim game: " << problem << "\n\n" << GameCommandUsage << GameScriptHelp;
    return 1;
}

} // namespace

int runGameCommand(const std::vector<std::string>& args)
{
    std::string scriptPath;
    std::string outPath;
    ScriptOptions options;
    std::error_code ec;
    // The error_code form keeps a failing current_path from throwing; it then yields an empty
    // path, so the program directory becomes "" unless --dir is given.
    options.programDirectory = std::filesystem::current_path(ec).string();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --help stops parsing where it stands and succeeds, even if later arguments are wrong.
        if (a == "--help" || a == "-h") {
            std::cout << GameCommandUsage << GameScriptHelp;
            return 0;
        }
        // The value check comes before the option is recognised, so a last argument such as
        // "--foo" is reported as needing a value, not as unknown.
        if (i + 1 >= args.size()) return usage("option " + a + " needs a value");
        // Each option consumes the next argument as its value; given twice, the later value wins.
        if (a == "--script") scriptPath = args[++i];
        else if (a == "--dir") options.programDirectory = args[++i];
        else if (a == "--settings") options.settings = SettingsPlace{args[++i], std::nullopt};
        else if (a == "--out") outPath = args[++i];
        else return usage("unknown option " + a);
    }
    // --script is the only required option.
    if (scriptPath.empty()) return usage("no script given (--script FILE)");

    std::stringstream script;
    if (scriptPath == "-") {
        // Standard input is read to its end before the game runs, so the script is complete before
        // its first line executes.
        script << std::cin.rdbuf();
    } else {
        // Binary mode passes the script's bytes on unchanged.
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) {
            std::cerr << "zxsim game: cannot read " << scriptPath << "\n";
            return 1;
        }
        script << in.rdbuf();
    }

    ScriptedGame game(options);
    // The script runs to its end whatever problems occur; each problem already carries its line
    // number.
    const std::vector<std::string> problems = game.run(script.str());
    for (const std::string& p : problems) std::cerr << "zxsim game: " << scriptPath << ": " << p << "\n";

    if (outPath.empty()) {
        std::cout << game.transcript().text();
        std::cout.flush();
        // Flushing first makes a failed write to stdout show in the stream state and give exit
        // code 1.
        if (!std::cout) return 1;
    } else {
        const std::string text = game.transcript().text();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        // The transcript's characters are handed over as a byte span; writeFileReplacing replaces
        // any existing file at outPath.
        if (!writeFileReplacing(outPath, {bytes, text.size()})) {
            std::cerr << "zxsim game: cannot write " << outPath << "\n";
            return 1;
        }
    }
    // Even when the transcript was written, any script problem makes the exit code 1.
    return problems.empty() ? 0 : 1;
}

} // namespace zx
