// Any bytes as Program Manager commands and as the names and command lines of menu items: the
// reader never fails in a way other than saying no, file names stay one safe element, desktop file
// values stay single lines of UTF-8, and an Exec argument reads back as it was.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/drive_table.h"
#include "setup/progman_commands.h"
#include "setup/xdg/desktop_entry.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

// How a desktop environment reads one quoted or plain Exec argument.
std::string unquote(std::string_view quoted)
{
    std::string out;
    const bool inQuotes = !quoted.empty() && quoted.front() == '"';
    if (inQuotes) quoted = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (inQuotes && quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
        else if (quoted[i] == '%' && i + 1 < quoted.size() && quoted[i + 1] == '%') ++i;
        out += quoted[i];
    }
    return out;
}

bool validUtf8WithoutControls(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 1 && (c < 0x20 || c == 0x7F))) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto commands = zx::parseProgmanCommands(text))
        for (const zx::ProgmanCommand& command : *commands) check(!command.name.empty());

    const std::string element = zx::nameElement(text);
    for (const char c : element)
        check((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
    check(text.empty() || !(element[0] >= '0' && element[0] <= '9'));

    const std::string value = zx::desktopStringValue(text);
    check(validUtf8WithoutControls(value));

    if (validUtf8WithoutControls(text)) check(unquote(zx::quoteExecArgument(text)) == text);

    // Without drives nothing is looked up on the disk; the words come back in order.
    const zx::DriveTable noDrives;
    std::size_t letters = 0;
    for (const std::string& argument : zx::commandLineArguments(text, noDrives)) {
        check(!argument.empty() && argument.find(' ') == std::string::npos);
        letters += argument.size();
    }
    check(letters <= text.size());
    return 0;
}
