#include "setup/drive_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "setup/dos_path.h"

namespace zx {

namespace {

std::optional<std::size_t> driveIndex(char letter)
{
    // 'c' and 'C' both give index 2. Any non-letter gives nothing, so set and remove ignore it.
    const char upper = asciiUpper(letter);
    if (upper < 'A' || upper > 'Z') return std::nullopt;
    return static_cast<std::size_t>(upper - 'A');
}

} // namespace

void DriveTable::set(char letter, std::filesystem::path root)
{
    if (const auto i = driveIndex(letter)) roots_[*i] = std::move(root);
}

void DriveTable::remove(char letter)
{
    if (const auto i = driveIndex(letter)) roots_[*i].reset();
}

std::optional<std::filesystem::path> DriveTable::root(char letter) const
{
    const auto i = driveIndex(letter);
    if (!i) return std::nullopt;
    return roots_[*i];
}

std::optional<DriveTable::Location> DriveTable::locate(std::string_view dosPath) const
{
    if (dosPath.size() < 2 || dosPath[1] != ':' || dosPath.find('\0') != std::string_view::npos) return std::nullopt;
    auto base = root(dosPath[0]);
    if (!base) return std::nullopt;
    Location location{std::move(*base), {}};
    // "C:Games" and "C:\Games" both name the folder below the drive's root.
    std::string_view rest = dosPath.substr(2);
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\\/");
        const std::string_view name = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // ".." at the root is dropped, so "C:\..\Games" gives only "Games" below C's root.
            if (!location.names.empty()) location.names.pop_back();
            continue;
        }
        location.names.emplace_back(name);
    }
    return location;
}

std::optional<std::filesystem::path> DriveTable::toNative(std::string_view dosPath) const
{
    auto location = locate(dosPath);
    if (!location) return std::nullopt;
    std::filesystem::path native = std::move(location->root);
    for (const std::string& name : location->names) native /= name;
    return native;
}

std::optional<std::string> DriveTable::toDos(const std::filesystem::path& nativePath) const
{
    const std::string text = nativePath.string();
    if (!nativePath.is_absolute() || text.find('\\') != std::string::npos) return std::nullopt;
    const std::filesystem::path path = nativePath.lexically_normal();

    std::optional<std::size_t> best;
    std::ptrdiff_t bestDepth = -1;
    std::filesystem::path bestRelative;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (!roots_[i]) continue;
        const std::filesystem::path base = roots_[i]->lexically_normal();
        const std::filesystem::path relative = path.lexically_relative(base);
        // A path outside this root relates with a leading "..", and an empty result means no
        // relation could be formed. Either case skips the drive.
        if (relative.empty() || *relative.begin() == "..") continue;
        // Depth counts the root's components. With C at /home/u and Z at /, a path under /home/u
        // has both as ancestors, but the deeper C wins.
        const std::ptrdiff_t depth = std::distance(base.begin(), base.end());
        if (depth > bestDepth) {
            best = i;
            bestDepth = depth;
            bestRelative = relative;
        }
    }
    if (!best) return std::nullopt;
    // With C at /home/u, /home/u/Games/x gives "C:\Games\x". The root itself relates as "." and
    // gives only "C:\".
    std::string dos{static_cast<char>('A' + *best), ':', '\\'};
    if (bestRelative != ".") {
        std::string rest = bestRelative.string();
        std::replace(rest.begin(), rest.end(), '/', '\\');
        dos += rest;
    }
    return dos;
}

DriveTable defaultDriveTable(const std::filesystem::path& home)
{
    DriveTable table;
    table.set('C', home);
    table.set('Z', "/");
    return table;
}

bool overrideDrives(DriveTable& table, std::string_view overrides)
{
    DriveTable changed = table;
    while (!overrides.empty()) {
        const std::size_t end = overrides.find(';');
        const std::string_view entry = overrides.substr(0, end);
        overrides = end == std::string_view::npos ? std::string_view{} : overrides.substr(end + 1);
        if (entry.empty()) continue;
        // A malformed entry returns before the copy is assigned back, so earlier entries of the
        // same string are not applied either.
        if (entry.size() < 2 || entry[1] != ':' || !driveIndex(entry[0])) return false;
        const std::filesystem::path root(entry.substr(2));
        if (root.empty()) {
            changed.remove(entry[0]);
        } else {
            if (!root.is_absolute()) return false;
            changed.set(entry[0], root);
        }
    }
    table = changed;
    return true;
}

} // namespace zx
