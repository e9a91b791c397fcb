#include "common/io/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx {

namespace {

constexpr const char* TemporaryMark = ".zxtmp-";
constexpr std::size_t UniqueLength = 6; // the XXXXXX of mkostemp
// Keeps "." + name + mark + XXXXXX within the 255 bytes a file name may have.
constexpr std::size_t MaxNameInPrefix = 200;
constexpr int MaxLinkHops = 40;

// Follows a chain of symlinks to the file that really holds the content; relative link targets
// are taken from the link's own folder.
bool resolveLinks(std::filesystem::path& path)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return false;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return false; // a loop
}

unsigned currentUmask()
{
    // Reading it means setting it; set it straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder)
{
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir); // some file systems cannot; the rename has happened either way
    ::close(dir);
}

// Temporaries of this destination left by a writer that was killed: the live ones are locked by
// their writer, so only those whose lock can be taken are removed.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + UniqueLength && name.substr(0, prefix.size()) == prefix)
            stale.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) {
        const std::filesystem::path path = folder / name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(fd);
    }
}

} // namespace

std::string temporaryPrefix(const std::filesystem::path& destination)
{
    std::string name = destination.filename().string();
    if (name.size() > MaxNameInPrefix) name.resize(MaxNameInPrefix);
    return "." + name + TemporaryMark;
}

FileWriter::FileWriter(const std::filesystem::path& destination, WriteOptions options) : target_(destination)
{
    if (options.followLinks && !resolveLinks(target_)) {
        fail(WriteFailure::CannotCreate);
        return;
    }
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        if (!S_ISREG(st.st_mode)) {
            fail(WriteFailure::NotAFile);
            return;
        }
        // Without any write bit the file is write-protected, also for a user the system would
        // let through (the administrator).
        if ((st.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0) {
            fail(WriteFailure::NotWritable);
            return;
        }
        mode_ = st.st_mode & 07777;
    } else {
        mode_ = 0666 & ~currentUmask();
    }
    if (options.permissions) mode_ = *options.permissions & 07777;

    const std::filesystem::path folder = target_.parent_path();
    const std::string prefix = temporaryPrefix(target_);
    removeStaleTemporaries(folder, prefix);
    std::string pattern = (folder / prefix).string() + std::string(UniqueLength, 'X');
    // mkostemp creates exclusively: a link planted under the chosen name is an existing file.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        fail(WriteFailure::CannotCreate);
        return;
    }
    temporary_ = std::move(pattern); // cannot throw: the file is never left without its name
    ::flock(fd_, LOCK_EX | LOCK_NB); // tells a later writer that this one is alive
}

FileWriter::~FileWriter() { abandon(); }

void FileWriter::fail(WriteFailure failure)
{
    if (failure_ == WriteFailure::None) failure_ = failure;
    abandon();
}

void FileWriter::abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool FileWriter::write(std::span<const std::uint8_t> bytes)
{
    if (!ok()) return false;
    if (!writeAll(fd_, bytes.data(), bytes.size())) fail(WriteFailure::WriteFailed);
    return ok();
}

bool FileWriter::commit()
{
    if (!ok()) return false;
    // Taken before the rename: once the new file is in place nothing may throw.
    const std::filesystem::path folder = target_.parent_path();
    ::fchmod(fd_, static_cast<mode_t>(mode_));
    if (::fsync(fd_) != 0) {
        fail(WriteFailure::WriteFailed);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(WriteFailure::WriteFailed);
        return false;
    }
    temporary_.clear();
    syncFolder(folder);
    return true;
}

WriteFailure writeFileAtomically(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                                 WriteOptions options)
{
    FileWriter writer(destination, options);
    writer.write(bytes);
    writer.commit();
    return writer.failure();
}

} // namespace zx
