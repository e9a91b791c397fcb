#include "setup/file_system_std.h"

#include <system_error>

#include "common/io/file_io.h"

namespace zx {

namespace {

constexpr std::uint64_t MaxScriptBytes = 16u * 1024u * 1024u;

} // namespace

bool StdInstallerFileSystem::fileExists(const std::string& path)
{
    const auto native = drives_.toNative(path);
    std::error_code ec;
    return native && std::filesystem::is_regular_file(*native, ec);
}

std::optional<std::string> StdInstallerFileSystem::readFile(const std::string& path)
{
    const auto native = drives_.toNative(path);
    if (!native) return std::nullopt;
    const auto bytes = readFileBytes(*native, MaxScriptBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool StdInstallerFileSystem::copyFile(const std::string& source, const std::string& destination)
{
    const auto from = drives_.toNative(source);
    const auto to = drives_.toNative(destination);
    if (!from || !to || !to->has_filename()) return false;
    std::filesystem::path part = *to;
    part.replace_filename("." + to->filename().string() + ".setup-part");

    std::error_code ec;
    std::filesystem::copy_file(*from, part, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(part, *to, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return false;
    }
    return true;
}

MakeDirectoryResult StdInstallerFileSystem::makeDirectory(const std::string& path)
{
    const auto native = drives_.toNative(path);
    if (!native) return MakeDirectoryResult::Failed;
    std::error_code ec;
    if (std::filesystem::create_directory(*native, ec)) return MakeDirectoryResult::Created;
    if (ec == std::errc::no_such_file_or_directory) return MakeDirectoryResult::ParentMissing;
    return MakeDirectoryResult::Failed;
}

std::optional<DiskFree> StdInstallerFileSystem::diskFree(int drive)
{
    if (drive < 1 || drive > 26) return std::nullopt;
    const auto root = drives_.root(static_cast<char>('A' + drive - 1));
    if (!root) return std::nullopt;
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(*root, ec);
    if (ec) return std::nullopt;
    return DiskFree{space.available, 1, 1};
}

} // namespace zx
