#pragma once
// The lock that tells a running editor's recovery copy from one left behind by a crash. Each
// editor holds the lock of its own copy for as long as it runs; the system drops it the moment
// the process ends, however it ends, so a copy whose lock can be taken has no live owner. The
// same lock claims a crashed copy while one editor offers it, so no other editor offers it too.

#include <filesystem>

namespace zx {

class RecoveryLock {
public:
    RecoveryLock() = default;
    ~RecoveryLock() { release(); }
    RecoveryLock(RecoveryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RecoveryLock& operator=(RecoveryLock&& other) noexcept;
    RecoveryLock(const RecoveryLock&) = delete;
    RecoveryLock& operator=(const RecoveryLock&) = delete;

    // Takes the lock of the file at `path`, making the file when it is missing, without waiting:
    // an empty lock when another holder has it or the file cannot be made.
    static RecoveryLock take(const std::filesystem::path& path);

    bool held() const { return fd_ >= 0; }
    // Lets go of the lock (the file stays).
    void release();

private:
    explicit RecoveryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace zx
