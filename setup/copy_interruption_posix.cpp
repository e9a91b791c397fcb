#include "setup/copy_interruption.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace zx {

namespace {

// A handler may only touch what never moves: a fixed buffer, guarded by a flag that is cleared
// before the buffer changes.
constexpr std::size_t MaxPath = 4096;
char inProgress[MaxPath];
std::atomic<bool> inProgressSet{false};
std::atomic<int> interruptedExitCode{0};

extern "C" void onInterruption(int)
{
    if (inProgressSet.load()) ::unlink(inProgress);
    ::_exit(interruptedExitCode.load());
}

} // namespace

void handleCopyInterruption(int exitCode)
{
    interruptedExitCode.store(exitCode);
    struct sigaction action {};
    action.sa_handler = onInterruption;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

void setFileInProgress(const char* temporaryPath)
{
    inProgressSet.store(false);
    if (!temporaryPath || !*temporaryPath || std::strlen(temporaryPath) >= MaxPath) return;
    std::strcpy(inProgress, temporaryPath);
    inProgressSet.store(true);
}

} // namespace zx
