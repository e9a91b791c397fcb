/*
 * Splits DOS-style paths into their parts and tests names that must stay inside a folder.
 */
#include "setup/dos_path.h"

namespace zx {

DosPathParts splitPath(std::string_view path)
{
    DosPathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    // Either separator ends the directory: "C:\Games/a.exe" gives "C:", "\Games/" and "a.exe".
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        parts.directory = std::string(path.substr(0, slash + 1));
        path.remove_prefix(slash + 1);
    }
    parts.name = std::string(path);
    return parts;
}

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The length-4 view keeps the zero byte, which a plain literal would end at.
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

bool isRelativeFileName(std::string_view name)
{
    while (true) {
        // Every backslash-separated piece must be plain, so a leading, trailing or doubled
        // backslash fails.
        const std::size_t end = name.find('\\');
        if (!isPlainFileName(name.substr(0, end))) return false;
        if (end == std::string_view::npos) return true;
        name.remove_prefix(end + 1);
    }
}

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace zx
