#include "editor/recovery.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <system_error>
#include <utility>

#include "common/io/file_writer.h"
#include "common/io/user_folders.h"

namespace zx {

namespace {

constexpr const char* CopyExtension = ".zxrec";
constexpr const char* LockExtension = ".lock";
constexpr const char* EditorCaption = "Level Editor for Zarnix";
// Far beyond the largest level the editor can hold: anything longer is not one of our copies.
constexpr std::uint64_t LargestCopy = 256ull << 20;

std::int64_t systemSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A name no other run picks: editors start in the same second, and a crashed run's process id
// comes back.
std::string uniqueRunName()
{
    std::random_device device;
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) | device();
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name = "level-";
    for (int i = 0; i < 16; ++i, bits >>= 4) name += Hex[bits & 15];
    return name;
}

std::filesystem::path lockFileOf(std::filesystem::path copyFile) { return copyFile.replace_extension(LockExtension); }

std::int64_t fileTime(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto when = std::filesystem::last_write_time(file, ec);
    if (ec) return 0;
    const auto system = std::chrono::file_clock::to_sys(when);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

std::string localTimeText(std::int64_t seconds)
{
    const auto t = static_cast<std::time_t>(seconds);
    const std::tm* local = std::localtime(&t);
    char text[32] = "";
    if (local) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
    return text;
}

void removeFile(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::remove(file, ec); // already gone is as good
}

} // namespace

// ---- The folder of copies ---------------------------------------------------------------------------

RecoveryFolder::RecoveryFolder(std::filesystem::path folder, RecoveryClock clock)
    : folder_(std::move(folder)), clock_(clock ? std::move(clock) : RecoveryClock(systemSeconds))
{
    const std::string name = uniqueRunName();
    ownFile_ = folder_ / (name + CopyExtension);
    ownLockFile_ = folder_ / (name + LockExtension);
}

bool RecoveryFolder::write(RecoveryCopy copy)
{
    if (folder_.empty()) return false;
    if (!ownLock_.held()) {
        if (!makeUserFolder(folder_)) return false;
        ownLock_ = RecoveryLock::take(ownLockFile_);
        if (!ownLock_.held()) return false;
    }
    copy.writtenAt = clock_();
    // The user's unsaved work is his alone, like the folder it lies in.
    const WriteOptions privateFile{.followLinks = true, .permissions = 0600};
    if (writeFileAtomically(ownFile_, encodeRecoveryCopy(copy), privateFile) != WriteFailure::None) return false;
    hasCopy_ = true;
    // This copy holds all a restored crashed copy held, and more.
    dropAdopted();
    return true;
}

void RecoveryFolder::remove()
{
    if (hasCopy_) removeFile(ownFile_);
    hasCopy_ = false;
    dropAdopted();
}

void RecoveryFolder::end()
{
    remove();
    if (!ownLock_.held()) return;
    // Removed while still held, so no one takes the name for a crashed run's in between.
    removeFile(ownLockFile_);
    ownLock_.release();
}

void RecoveryFolder::dropAdopted()
{
    for (CrashedCopy& crashed : adopted_) discard(crashed);
    adopted_.clear();
}

std::vector<CrashedCopy> RecoveryFolder::claimCrashed()
{
    std::vector<CrashedCopy> found;
    std::vector<std::filesystem::path> lonelyLocks;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path file = it->path();
        const std::string name = file.filename().string();
        // The writer's temporaries start with a dot; a crashed run's go with its copy (discard).
        if (name.empty() || name.front() == '.' || file == ownFile_ || file == ownLockFile_) continue;
        if (file.extension() == LockExtension) {
            std::error_code missing;
            if (!std::filesystem::exists(std::filesystem::path(file).replace_extension(CopyExtension), missing))
                lonelyLocks.push_back(file);
            continue;
        }
        if (file.extension() != CopyExtension) continue;
        CrashedCopy crashed;
        crashed.file = file;
        crashed.lockFile = lockFileOf(file);
        crashed.claim = RecoveryLock::take(crashed.lockFile);
        if (!crashed.claim.held()) continue; // its editor runs, or another one is offering it
        const WholeFile bytes = readWholeFile(file, LargestCopy);
        if (bytes.status == ReadStatus::Missing) {
            removeFile(crashed.lockFile); // another editor dealt with it in the meantime
            continue;
        }
        if (bytes.status == ReadStatus::Read) crashed.copy = parseRecoveryCopy(bytes.bytes);
        crashed.writtenAt = crashed.copy ? crashed.copy->writtenAt : fileTime(file);
        found.push_back(std::move(crashed));
    }
    for (const std::filesystem::path& lock : lonelyLocks) {
        // A run that crashed before it had a copy, or ended while we looked.
        RecoveryLock claim = RecoveryLock::take(lock);
        std::error_code missing;
        if (claim.held() &&
            !std::filesystem::exists(std::filesystem::path(lock).replace_extension(CopyExtension), missing))
            removeFile(lock);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CrashedCopy& a, const CrashedCopy& b) { return a.writtenAt > b.writtenAt; });
    return found;
}

void RecoveryFolder::discard(CrashedCopy& crashed)
{
    // The copy first: a lock file without its copy is only clutter, a copy without its lock would
    // be offered again.
    removeFile(crashed.file);
    // A write the crash cut short left its temporary file; no one writes under that name again.
    const std::string temporary = temporaryPrefix(crashed.file);
    std::error_code ec;
    std::vector<std::filesystem::path> cutShort;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(temporary)) cutShort.push_back(it->path());
    for (const std::filesystem::path& file : cutShort) removeFile(file);
    removeFile(crashed.lockFile);
    crashed.claim.release();
}

void RecoveryFolder::adopt(CrashedCopy crashed) { adopted_.push_back(std::move(crashed)); }

// ---- The editor's part -----------------------------------------------------------------------------

void EditorRecovery::setFolder(std::optional<std::filesystem::path> folder, RecoveryClock clock)
{
    folder_.reset();
    if (folder) folder_.emplace(std::move(*folder), std::move(clock));
    follow();
}

void EditorRecovery::follow()
{
    if (!folder_) return;
    if (document_.modified() && !timerRunning_) {
        host_.setTimer(RecoveryTimerId, periodMs_);
        timerRunning_ = true;
    } else if (!document_.modified()) {
        if (timerRunning_) host_.killTimer(RecoveryTimerId);
        timerRunning_ = false;
        folder_->remove();
        written_.reset();
    }
}

void EditorRecovery::onTimer()
{
    if (document_.modified()) write();
}

bool EditorRecovery::writeNow()
{
    if (!folder_ || !document_.modified()) return true;
    return write();
}

bool EditorRecovery::write()
{
    if (!folder_) return false;
    const bool saveEnabled = document_.saveEnabled();
    if (written_ && written_->level == document_.level() && written_->path == document_.path() &&
        written_->fileTitle == document_.fileTitle() && written_->saveEnabled == saveEnabled)
        return true;
    RecoveryCopy copy{document_.path(), document_.fileTitle(), saveEnabled, 0, document_.level()};
    if (folder_->write(copy)) {
        written_ = std::move(copy);
        return true;
    }
    // Once: the user cannot mend it from here, and a box every minute would stop the work.
    if (!failureReported_) {
        failureReported_ = true;
        const std::string where =
            folder_->folder().empty() ? std::string("(no home folder)") : folder_->folder().string();
        host_.notify("The recovery copy of the level cannot be written to\n" + where +
                         "\n\nThe editor goes on; save the level to keep your changes.",
                     EditorCaption, MessageIcon::Warning);
    }
    return false;
}

void EditorRecovery::end()
{
    if (!folder_) return;
    if (timerRunning_) host_.killTimer(RecoveryTimerId);
    timerRunning_ = false;
    folder_->end();
    written_.reset();
}

std::optional<RecoveryCopy> EditorRecovery::offer()
{
    if (!folder_) return std::nullopt;
    std::vector<CrashedCopy> crashed = folder_->claimCrashed();
    for (CrashedCopy& c : crashed) {
        if (!c.copy) {
            const MessageAnswer answer = host_.messageBox("A recovery copy left by the editor cannot be read:\n" +
                                                              c.file.string() + "\n\nDelete it?",
                                                          EditorCaption, MessageIcon::Warning, MessageButtons::YesNo);
            if (answer == MessageAnswer::Yes) folder_->discard(c);
            continue;
        }
        const std::string level =
            c.copy->fileTitle.empty() ? std::string("an untitled level") : "the level \"" + c.copy->fileTitle + "\"";
        const MessageAnswer answer =
            host_.messageBox("The editor did not end properly. It kept a recovery copy of " + level +
                                 " with changes that were not saved (" + localTimeText(c.writtenAt) +
                                 ").\n\nRestore it?\nYes opens it, No deletes it, Cancel keeps it for the next start.",
                             EditorCaption, MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) break;
        if (answer == MessageAnswer::No) {
            folder_->discard(c);
            continue;
        }
        std::optional<RecoveryCopy> restored = std::move(c.copy);
        folder_->adopt(std::move(c));
        return restored;
    }
    return std::nullopt; // the claims of the rest end here: they are offered again next time
}

} // namespace zx
