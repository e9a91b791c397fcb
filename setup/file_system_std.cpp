/*
 * Implements the installer's file operations on native paths that resolveDosPath derives from
 * drive paths. Resolution goes name by name below the drive's root. It takes an existing entry's
 * spelling when one matches without regard to case, and keeps the given spelling from the first
 * name that matches nothing. A copy streams through a FileWriter whose temporary is registered
 * with FileInProgress while the copy lasts, so an interruption can remove it. Free space is read
 * from the nearest folder that already exists, since the destination may not have been made yet.
 */
#include "setup/file_system_std.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/io/file_io.h"
#include "common/io/file_writer.h"
#include "setup/copy_interruption.h"
#include "setup/dos_path.h"

namespace zx {

namespace {

constexpr std::uint64_t MaxScriptBytes = 16u * 1024u * 1024u;
constexpr std::size_t CopyChunk = 1u << 20;

bool sameWithoutCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

bool standsThere(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The name as it is spelled in the folder, if it is there in any case.
std::optional<std::string> existingSpelling(const std::filesystem::path& folder, const std::string& name)
{
    // The exact spelling is tried first, which saves a directory scan.
    if (standsThere(folder / name)) return name;
    std::optional<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Among several case variants, the smallest in byte order wins. With "GAME.EXE" and
        // "game.exe" both present, a lookup of "Game.exe" takes "GAME.EXE", since uppercase
        // letters sort first.
        if (sameWithoutCase(entry, name) && (!found || entry < *found)) found = entry;
    }
    return found;
}

} // namespace

std::optional<std::filesystem::path> resolveDosPath(const DriveTable& drives, std::string_view dosPath)
{
    auto location = drives.locate(dosPath);
    if (!location) return std::nullopt;
    std::filesystem::path native = std::move(location->root);
    bool stillThere = true; // below a name that exists in no case nothing else can
    for (const std::string& name : location->names) {
        if (stillThere)
            if (const auto spelled = existingSpelling(native, name)) {
                native /= *spelled;
                continue;
            }
        // Once one name is new, nothing below it can exist, so later names are appended as given
        // without scanning.
        stillThere = false;
        native /= name;
    }
    return native;
}

std::filesystem::path nearestExistingFolder(std::filesystem::path path)
{
    std::error_code ec;
    while (!std::filesystem::is_directory(path, ec) && path.has_relative_path()) path = path.parent_path();
    return path;
}

bool copyNativeFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    const auto status = std::filesystem::status(from, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return false;
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;

    WriteOptions options;
    options.followLinks = false;
    // Only the low nine permission bits are copied, which drops setuid, setgid and sticky.
    options.permissions = static_cast<unsigned>(status.permissions()) & 0777u;
    FileWriter writer(to, options);
    if (!writer.ok()) return false;
    // Declared after the writer, so it is destroyed before the writer and stops naming the
    // temporary first.
    const FileInProgress named(writer.temporaryPath());
    std::vector<char> chunk(CopyChunk);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // A short final read still reports its count through gcount, so the last partial chunk is
        // written before the loop sees end of file.
        if (got > 0 && !writer.write({reinterpret_cast<const std::uint8_t*>(chunk.data()), got})) return false;
    }
    // End of file also sets failbit, which ends the loop. Only badbit marks a read error.
    if (in.bad()) return false;
    return writer.commit();
}

bool StdInstallerFileSystem::fileExists(const std::string& path)
{
    const auto native = resolveDosPath(drives_, path);
    std::error_code ec;
    return native && std::filesystem::is_regular_file(*native, ec);
}

std::optional<std::string> StdInstallerFileSystem::readFile(const std::string& path)
{
    const auto native = resolveDosPath(drives_, path);
    if (!native) return std::nullopt;
    const auto bytes = readFileBytes(*native, MaxScriptBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool StdInstallerFileSystem::copyFile(const std::string& source, const std::string& destination)
{
    const auto from = resolveDosPath(drives_, source);
    const auto to = resolveDosPath(drives_, destination);
    // A destination that is a bare root, or has no file name, is refused before any writer is
    // made.
    if (!from || !to || !to->has_filename() || !to->has_relative_path()) return false;
    return copyNativeFile(*from, *to);
}

MakeDirectoryResult StdInstallerFileSystem::makeDirectory(const std::string& path)
{
    const auto native = resolveDosPath(drives_, path);
    if (!native) return MakeDirectoryResult::Failed;
    std::error_code ec;
    if (std::filesystem::create_directory(*native, ec)) return MakeDirectoryResult::Created;
    // create_directory returns false without an error when the folder already exists, so that case
    // ends in Failed.
    if (ec == std::errc::no_such_file_or_directory) return MakeDirectoryResult::ParentMissing;
    return MakeDirectoryResult::Failed;
}

std::optional<DiskFree> StdInstallerFileSystem::diskFree(int drive, const std::string& destination)
{
    // drive counts from 1, so 3 asks for C.
    if (drive < 1 || drive > 26) return std::nullopt;
    // A drive whose folder is gone cannot be asked, as a drive without a disk.
    const auto root = drives_.root(static_cast<char>('A' + drive - 1));
    std::error_code ec;
    if (!root || !std::filesystem::is_directory(*root, ec)) return std::nullopt;
    const auto native = resolveDosPath(drives_, destination);
    if (!native) return std::nullopt;
    const std::filesystem::space_info space = std::filesystem::space(nearestExistingFolder(*native), ec);
    if (ec) return std::nullopt;
    return DiskFree{space.available, 1, 1};
}

} // namespace zx
