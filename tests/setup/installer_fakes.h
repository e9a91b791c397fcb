/*
 * Provides test implementations of the installer's message box, setup windows, file system, LZ
 * expander and Program Manager DDE connection, plus native read and write helpers. Each object
 * holds a reference to one shared EventLog and appends a line for most calls, so a test can assert
 * the order of events; the log must outlive them. Public fields set before a call steer the
 * answers (pressOk, typed, answer, the fail flags, reachable, failing). Other public fields keep
 * what was shown or built (shown, setupDialog, progress, groups).
 */
#pragma once
// Stand-ins for the installer's windows, expander and Program Manager. They all write into one
// log so a test can check the order of what happened.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/message_box.h"
#include "setup/drive_table.h"
#include "setup/file_system_std.h"
#include "setup/installer_ui.h"
#include "setup/lz_expander.h"
#include "setup/progman_commands.h"
#include "setup/program_manager.h"
#include "tests/support/temp_dir.h"

namespace zx::test {

using EventLog = std::vector<std::string>;

// nullopt means the file could not be opened, which keeps a missing file apart from an empty one.
inline std::optional<std::string> readNative(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates any existing file. The result reflects the stream state after the write, so a file
// that could not be opened gives false.
inline bool writeNative(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

// Records each message and always answers Ok whatever buttons were asked for, so a Yes/No question
// never gets a yes.
class LoggedMessages final : public MessageBoxPort {
public:
    explicit LoggedMessages(EventLog& log) : log_(log) {}
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override
    {
        shown.push_back({std::string(text), std::string(caption), icon, buttons});
        log_.push_back("message " + std::string(text));
        return MessageAnswer::Ok;
    }
    std::vector<ShownMessage> shown;

private:
    EventLog& log_;
};

// Answers SETUP with OK (optionally typing a directory first) or Cancel.
class ScriptedUi final : public InstallerUi {
public:
    explicit ScriptedUi(EventLog& log) : log_(log) {}

    // The model is copied before typed is applied, so setupDialog keeps what the installer
    // offered, while the caller's model receives the typed destination.
    bool runSetupDialog(SetupDialogModel& model) override
    {
        setupDialog = model;
        log_.push_back("setup dialog");
        if (typed) model.destination = *typed;
        return pressOk;
    }
    void openProgressDialog(const SetupProgressModel& model) override
    {
        log_.push_back("progress open");
        // Every state is kept in progress, but only opening and closing are logged, so the log's
        // order does not depend on how often the progress is updated.
        progress.push_back(model);
    }
    void updateProgressDialog(const SetupProgressModel& model) override { progress.push_back(model); }
    void closeProgressDialog() override { log_.push_back("progress close"); }
    void setWaitCursor(bool waiting) override { log_.push_back(waiting ? "wait cursor" : "arrow cursor"); }

    bool pressOk = true;
    std::optional<std::string> typed;
    std::optional<SetupDialogModel> setupDialog;
    std::vector<SetupProgressModel> progress; // every state the dialog was shown in

private:
    EventLog& log_;
};

// Answers the free-space query from the test; everything else goes to the real file system.
class ScriptedDiskFree final : public InstallerFileSystem {
public:
    // The drive table is moved into a real StdInstallerFileSystem, which does all the work except
    // answering a scripted free-space query.
    ScriptedDiskFree(DriveTable drives, EventLog& log) : real_(std::move(drives)), log_(log) {}

    bool fileExists(const std::string& path) override { return real_.fileExists(path); }
    std::optional<std::string> readFile(const std::string& path) override { return real_.readFile(path); }
    bool copyFile(const std::string& source, const std::string& destination) override
    {
        log_.push_back("copy " + source + " -> " + destination);
        return real_.copyFile(source, destination);
    }
    MakeDirectoryResult makeDirectory(const std::string& path) override
    {
        log_.push_back("mkdir " + path);
        return real_.makeDirectory(path);
    }
    std::optional<DiskFree> diskFree(int drive, const std::string& destination) override
    {
        log_.push_back("diskfree " + std::to_string(drive));
        // answer is doubly optional: unset asks the real file system, while set to nullopt reports
        // the query as failed.
        return answer ? *answer : real_.diskFree(drive, destination);
    }

    std::optional<std::optional<DiskFree>> answer; // unset: ask the real file system

private:
    StdInstallerFileSystem real_;
    EventLog& log_;
};

// A stand-in compression: "SZDD-FAKE", the original name's last character, then the data as is.
inline std::string fakeCompressed(char lastCharacter, const std::string& data)
{
    // The data follows the nine-character magic and the single name character unchanged, so expand
    // strips the first ten characters.
    return std::string("SZDD-FAKE") + lastCharacter + data;
}

class FakeExpander final : public LzExpander {
public:
    FakeExpander(DriveTable drives, EventLog& log) : drives_(std::move(drives)), log_(log) {}

    // Logs before any failure. An unreadable source, one without the magic, or one holding only
    // the magic keeps its own name. Otherwise the last character is replaced by the stored one, so
    // C:\ZARNIX.EX_ with a stored E becomes C:\ZARNIX.EXE.
    std::optional<std::string> expandedName(const std::string& source) override
    {
        log_.push_back("expanded name " + source);
        if (nameFails) return std::nullopt;
        const auto bytes = read(source);
        // rfind from position 0 only matches at the start, so this tests whether the bytes begin
        // with the magic.
        if (!bytes || bytes->rfind(Magic, 0) != 0 || bytes->size() <= Magic.size()) return source;
        return source.substr(0, source.size() - 1) + (*bytes)[Magic.size()];
    }

    // A plain source is copied as it is, and a source with the magic has the header stripped.
    // Failures are checked in order: an unreadable source or openFails gives CannotOpenSource. An
    // unmapped destination, createFails or a failed write gives CannotCreateDestination.
    LzExpandResult expand(const std::string& source, const std::string& destination) override
    {
        log_.push_back("expand " + source + " -> " + destination);
        auto bytes = read(source);
        if (!bytes || openFails) return LzExpandResult::CannotOpenSource;
        if (bytes->rfind(Magic, 0) == 0) {
            // Only the magic with no name character counts as a damaged file.
            if (bytes->size() <= Magic.size()) return LzExpandResult::CannotOpenSource; // damaged
            bytes->erase(0, Magic.size() + 1);
        }
        const auto target = drives_.toNative(destination);
        if (!target || createFails || !writeNative(*target, *bytes)) return LzExpandResult::CannotCreateDestination;
        return LzExpandResult::Expanded;
    }

    bool nameFails = false;
    bool openFails = false;
    bool createFails = false;

private:
    static constexpr std::string_view Magic = "SZDD-FAKE";

    // A DOS path on an unmapped drive reads as nullopt, the same as a missing file.
    std::optional<std::string> read(const std::string& path) const
    {
        const auto native = drives_.toNative(path);
        return native ? readNative(*native) : std::nullopt;
    }

    DriveTable drives_;
    EventLog& log_;
};

// Keeps a menu of groups and items the way the Program Manager does: AddItem adds another item
// even when one of that name is there; DeleteItem removes it from the current group.
class FakeProgramManager final : public ProgramManager {
public:
    // The defaulted equality lets tests compare whole groups with expected item lists.
    struct Item {
        std::string name;
        std::string commandLine;
        bool operator==(const Item&) const = default;
    };

    explicit FakeProgramManager(EventLog& log) : log_(log) {}

    // The callback is kept even when initialize reports failure, and it is cleared again only by
    // uninitialize.
    bool initialize(std::function<void(DdeNotice)> callback) override
    {
        log_.push_back("dde initialize");
        callback_ = std::move(callback);
        return !initializeFails;
    }
    bool createStringHandles() override
    {
        log_.push_back("dde string handles");
        return !stringHandlesFail;
    }
    bool connect() override
    {
        log_.push_back("dde connect");
        return reachable;
    }
    DdeResult execute(std::string_view text) override
    {
        log_.push_back("dde execute " + std::string(text));
        // The scripted notice is delivered synchronously inside execute, before the text is
        // parsed.
        if (noticeDuringExecute && callback_) callback_(*noticeDuringExecute);
        const auto commands = parseProgmanCommands(text);
        if (!commands) return {false, 0x4006};
        // Commands run in turn; the first that fails ends the transaction.
        for (const ProgmanCommand& c : *commands) {
            // A scripted failure is checked before the command runs. Commands earlier in the same
            // text stay applied, because nothing is rolled back.
            if (const auto failure = failing.find(c.name); failure != failing.end()) return {false, failure->second};
            if (!apply(c)) return {false, NotProcessed};
        }
        return {true, 0};
    }
    void disconnect() override { log_.push_back("dde disconnect"); }
    void freeStringHandles() override { log_.push_back("dde free string handles"); }
    void uninitialize() override
    {
        log_.push_back("dde uninitialize");
        // Clearing the callback stops later executes from delivering notices.
        callback_ = nullptr;
    }

    bool initializeFails = false;
    bool stringHandlesFail = false;
    bool reachable = true;
    // Keyed by command name; a listed command fails with its mapped code every time it is reached.
    std::map<std::string, std::uint32_t> failing; // command name → DDE error
    std::optional<DdeNotice> noticeDuringExecute;
    // Group name to items in insertion order; duplicates are allowed.
    std::map<std::string, std::vector<Item>> groups;

private:
    static constexpr std::uint32_t NotProcessed = 0x4009;

    // Any other command, wrong parameter count, or item command before a current group exists
    // returns false. execute then reports NotProcessed for it.
    bool apply(const ProgmanCommand& c)
    {
        if (c.name == "CreateGroup" && c.parameters.size() == 1) {
            current_ = c.parameters[0];
            // operator[] creates the group only if it is absent, so recreating an existing group
            // keeps its items.
            groups[current_];
            return true;
        }
        if (c.name == "DeleteItem" && c.parameters.size() == 1 && groups.count(current_)) {
            // Like the real one: deleting an item that is not there fails.
            return std::erase_if(groups[current_], [&](const Item& i) { return i.name == c.parameters[0]; }) > 0;
        }
        if (c.name == "AddItem" && c.parameters.size() == 2 && groups.count(current_)) {
            // AddItem's first parameter is the command line and its second the item name; an item
            // with the same name is added again rather than replaced.
            groups[current_].push_back({c.parameters[1], c.parameters[0]});
            return true;
        }
        return false;
    }

    EventLog& log_;
    std::function<void(DdeNotice)> callback_;
    // Empty until the first CreateGroup, so item commands before it fail unless a group with an
    // empty name was created.
    std::string current_;
};

} // namespace zx::test
