#pragma once
// Recovery copies: while a level has unsaved changes the editor keeps a copy of it in the user's
// state folder, so a crash costs at most the last minute of work. Each running editor has a copy
// of its own and holds its lock (recovery_lock.h) while it runs; a copy whose lock is free was left
// by an editor that crashed, and the next editor to start offers it back.
//
// RecoveryFolder owns the files; EditorRecovery is the editor's part: when to write, when the copy
// goes, and what the user is asked at start.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_host.h"
#include "editor/level_document.h"
#include "editor/recovery_copy.h"
#include "editor/recovery_lock.h"

namespace zx {

// Seconds since 1970; the system clock unless a test sets one.
using RecoveryClock = std::function<std::int64_t()>;

// A copy left by an editor that is no longer running, claimed by this one while it decides.
struct CrashedCopy {
    std::filesystem::path file;
    std::filesystem::path lockFile;
    std::optional<RecoveryCopy> copy; // nothing: the file cannot be read as a copy
    std::int64_t writtenAt = 0;       // the copy's own time, else the file's
    RecoveryLock claim;
};

class RecoveryFolder {
public:
    // `folder` is made when the first copy is written.
    explicit RecoveryFolder(std::filesystem::path folder, RecoveryClock clock = {});
    ~RecoveryFolder() = default; // the lock goes, the copy stays: it is what a crash leaves
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // This editor's copy; its name is unique to this run.
    const std::filesystem::path& ownFile() const { return ownFile_; }
    bool hasCopy() const { return hasCopy_; }

    // Writes this editor's copy (stamped with the clock) atomically, taking this run's lock the
    // first time. Without the lock nothing is written: another editor would take the copy for a
    // crashed one. False when it could not be written; whatever was there before stays.
    bool write(RecoveryCopy copy);
    // This editor's copy goes, and the crashed copies it carries on (adopt).
    void remove();
    // A clean end: the copy goes, and with it this run's lock file.
    void end();

    // The copies of editors that are no longer running, newest first, each claimed so that no
    // other editor offers it at the same time. Lock files left without a copy are cleared away.
    std::vector<CrashedCopy> claimCrashed();
    // Deletes a crashed copy for good.
    void discard(CrashedCopy& crashed);
    // This editor carries a crashed copy's level on: that copy stays (claimed) until this editor's
    // own copy is written or removed.
    void adopt(CrashedCopy crashed);

private:
    void dropAdopted();

    std::filesystem::path folder_;
    RecoveryClock clock_;
    std::filesystem::path ownFile_;
    std::filesystem::path ownLockFile_;
    RecoveryLock ownLock_;
    bool hasCopy_ = false;
    std::vector<CrashedCopy> adopted_;
};

inline constexpr std::int32_t RecoveryTimerId = 1;
inline constexpr std::int32_t RecoveryPeriodMs = 60000;

// The editor's part: it follows the document's flag of unsaved changes.
class EditorRecovery final : public DocumentListener {
public:
    EditorRecovery(EditorHost& host, const LevelDocument& document) : host_(host), document_(document) {}
    EditorRecovery(const EditorRecovery&) = delete;
    EditorRecovery& operator=(const EditorRecovery&) = delete;

    // Where the copies live. Without one (tests, tools) there are no copies; an empty path (no home
    // directory to put them in) fails as an unwritable folder does, which the user hears of once.
    void setFolder(std::optional<std::filesystem::path> folder, RecoveryClock clock = {});
    // How often the copy is written while there are unsaved changes (trying it out needs less
    // than a minute).
    void setPeriod(std::int32_t milliseconds) { periodMs_ = milliseconds; }

    // While the level holds unsaved changes the timer runs; once it holds none (saved, replaced,
    // new) the copy has nothing left to keep and goes.
    void documentChanged(const DocumentChange& change) override
    {
        if (change.modified) follow();
    }
    // The timer fired: the copy is written when the level changed since the last one.
    void onTimer();
    // Writes the copy now when the level has unsaved changes (before a risky command). False when
    // the level has unsaved changes that could not be written.
    bool writeNow();
    // The editor ends cleanly: no copy stays.
    void end();

    // At start: asks about each crashed copy, newest first, until one is restored (returned, and
    // carried on by this editor), the user keeps the rest for later, or none is left.
    std::optional<RecoveryCopy> offer();

    const RecoveryFolder* folder() const { return folder_ ? &*folder_ : nullptr; }

private:
    void follow();
    bool write();

    EditorHost& host_;
    const LevelDocument& document_;
    std::optional<RecoveryFolder> folder_;
    std::int32_t periodMs_ = RecoveryPeriodMs;
    bool timerRunning_ = false;
    bool failureReported_ = false;
    // What the last copy held, so an unchanged level is not written again.
    std::optional<RecoveryCopy> written_;
};

} // namespace zx
