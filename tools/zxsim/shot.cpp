/*
 * Runs zxsim shot. It reads --start, --gfx and --client, then builds a headless window of that
 * client size on the graphics file, paints it and writes its surface as an RGB PNG. Any argument
 * problem prints the usage to standard error and returns 1 before a window is made. --help prints
 * the usage to standard output and returns 0 as soon as it is reached. A repeated option overrides
 * its earlier value.
 */
#include "tools/zxsim/shot.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

#include "common/gfx/png_writer.h"
#include "game/headless/headless_window.h"
#include "game/view/window_layout.h"
#include "tools/common/stderr_messages.h"
#include "tools/zxsim/graphics_path.h"
#include "tools/zxsim/run_options.h"

namespace zx {

const char* const ShotUsage =
    "Usage: zxsim shot --start OUT.png [--gfx FILE] [--client WxH]\n"
    "\n"
    "Paints the game window as it shows the start screen (no game running) and writes its whole\n"
    "client area as an RGB PNG file: the frames in the classic system colours, the start picture,\n"
    "the start menu and the notice line.\n"
    "\n"
    "Options:\n"
    "  --start OUT.png   The file to write.\n"
    "  --gfx FILE        The graphics file (default: Zarnix.gfx in $ZARNIX_DATA_DIR, else in\n"
    "                    ../share/zarnix beside zxsim's bin/, else in the build's data directory).\n"
    "                    One that cannot be read is reported as the game reports it, and the\n"
    "                    window is painted without its pictures.\n"
    "  --client WxH      The client area's size in pixels (default 576x432, the start-up window;\n"
    "                    the game's window keeps between 442x332 and 774x568 on screens more than\n"
    "                    800 pixels wide). From 1 to 4096 each way.\n"
    "\n"
    "Exit code 0 when the file was written, 1 for a wrong command line or a file not written.\n";

namespace {

// The message comes first, then the whole usage text, both on standard error; the returned 1
// becomes the exit code.
int usageError(const std::string& what)
{
    std::cerr << "zxsim shot: " << what << "\n\n" << ShotUsage;
    return 1;
}

} // namespace

int runShot(const std::vector<std::string>& args)
{
    std::optional<std::string> out;
    std::optional<std::string> gfx;
    std::int32_t width = StartClientWidth;
    std::int32_t height = StartClientHeight;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Only "--" arguments are split at '=': --start=out.png gives the value out.png, while
        // -h=1 stays whole and is unknown.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        // Gives the inline value, else the next argument (moving i past it), else nothing at the
        // end of the list.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << ShotUsage;
            return 0;
        }
        if (arg == "--start") {
            out = value();
            if (!out || out->empty()) return usageError("--start needs a file");
        } else if (arg == "--gfx") {
            gfx = value();
            if (!gfx || gfx->empty()) return usageError("--gfx needs a file");
        } else if (arg == "--client") {
            const auto v = value();
            // parseSize leaves width and height untouched on failure, and this path returns
            // anyway.
            if (!v || !parseSize(*v, MaxClientPixels, width, height))
                return usageError("--client needs WxH, each from 1 to " + std::to_string(MaxClientPixels) + " pixels");
        } else {
            return usageError("unknown argument " + arg);
        }
    }
    if (!out) return usageError("no picture asked for (--start OUT.png)");

    StderrMessages messages;
    HeadlessWindow window(graphicsFileFor(gfx), ClientArea{width, height}, messages);
    window.view().paintWindow(true);

    // Only a failed write gives exit code 1 after the arguments were accepted.
    if (!writePng(*out, toRgb(window.view().surface()))) {
        std::cerr << "zxsim shot: cannot write " << *out << '\n';
        return 1;
    }
    return 0;
}

} // namespace zx
