#include "editor/recovery_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx {

namespace {

// A lock file removed by its last holder while we waited for it may be made again by someone
// else: a few tries find the file that stands under the name.
constexpr int Attempts = 4;

} // namespace

RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RecoveryLock RecoveryLock::take(const std::filesystem::path& path)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return {};
        // flock, not fcntl: its locks belong to the open file, so two editors in one process
        // (the tests) exclude each other as two processes do, and closing another descriptor of
        // the same file does not drop it.
        int locked = -1;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            ::close(fd);
            return {};
        }
        // The lock counts only on the file that still stands under the name: a holder that
        // finished with it may have removed it between our open and our lock.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return RecoveryLock(fd);
        ::close(fd);
    }
    return {};
}

void RecoveryLock::release()
{
    if (fd_ < 0) return;
    ::close(fd_); // closing the only descriptor drops the lock
    fd_ = -1;
}

} // namespace zx
