/*
 * Opens each path once through RegularFile, which records from open and fstat whether the path is
 * a readable regular file and how large it is. Each reader therefore decides and reads on the same
 * descriptor. fileSize, readFileBytes and readWholeFile differ only in how they weigh that size
 * against a cap. fileStamp instead uses stat on the path, following symlinks.
 */
#include "common/io/file_io.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx {

namespace {

// An open regular file; O_NONBLOCK so that opening a pipe with no writer returns at once.
class RegularFile {
public:
    explicit RegularFile(const std::filesystem::path& path)
    {
        // O_CLOEXEC keeps the descriptor out of any program this process executes.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            // ENOTDIR means a path component is not a folder, so nothing stands under the name.
            status_ = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing
                      : errno == ENXIO                      ? ReadStatus::NotAFile // a socket
                                                            : ReadStatus::Unreadable;
            return;
        }
        struct stat st {};
        // The type and size come from the open descriptor, so renaming the path afterwards does
        // not change what is read.
        if (::fstat(fd_, &st) != 0) {
            status_ = ReadStatus::Unreadable;
        } else if (!S_ISREG(st.st_mode)) {
            status_ = ReadStatus::NotAFile;
        } else {
            size_ = static_cast<std::uint64_t>(st.st_size);
            status_ = ReadStatus::Read;
        }
    }
    ~RegularFile()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool ok() const { return status_ == ReadStatus::Read; }
    ReadStatus status() const { return status_; }
    std::uint64_t size() const { return size_; }

    // Up to length bytes from the start; fewer when the file shrank meanwhile.
    std::optional<Bytes> read(std::uint64_t length) const
    {
        // The buffer is sized up front from the fstat size or the cap, so a file that grew is read
        // only up to that length.
        Bytes bytes(static_cast<std::size_t>(length));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd_, bytes.data() + done, bytes.size() - done);
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            // End of file came early because the file shrank; the resize below drops the unfilled
            // tail.
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        return bytes;
    }

private:
    int fd_ = -1;
    ReadStatus status_ = ReadStatus::Missing;
    std::uint64_t size_ = 0;
};

} // namespace

std::optional<std::uint64_t> fileSize(const std::filesystem::path& path)
{
    const RegularFile file(path);
    if (!file.ok()) return std::nullopt;
    return file.size();
}

std::optional<Bytes> readFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    const RegularFile file(path);
    if (!file.ok()) return std::nullopt;
    // min caps both the read and the allocation; loadHelpIndex depends on this to detect oversize
    // files.
    return file.read(std::min(file.size(), maxBytes));
}

WholeFile readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    const RegularFile file(path);
    if (!file.ok()) return {file.status(), {}};
    // The cap is checked against the fstat size before any buffer is allocated, so an oversize
    // file costs no memory.
    if (file.size() > maxBytes) return {ReadStatus::TooLarge, {}};
    auto bytes = file.read(file.size());
    // A read error after a successful open reports Unreadable, with no bytes.
    if (!bytes) return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Read, std::move(*bytes)};
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path)
{
    struct stat st {};
    // Any stat failure, not only a missing name, gives nothing.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    constexpr std::int64_t NsPerSecond = 1'000'000'000;
    // Seconds and nanoseconds combine into one count: 2 s and 5 ns give 2000000005.
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * NsPerSecond + st.st_mtim.tv_nsec};
}

} // namespace zx
