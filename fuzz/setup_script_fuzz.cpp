// Any bytes as the installer's script: every value stays within its buffer, the key lists within
// theirs, and a whole installation run over in-memory stand-ins ends with one of its exit codes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/installer.h"
#include "setup/progman_commands.h"
#include "setup/setup_script.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

// Answers for D:\SETUP.INI alone and returns the fuzz input as its text, so the installer reads
// its script from there and finds every other path absent.
class ScriptOnlyFiles final : public zx::InstallerFileSystem {
public:
    explicit ScriptOnlyFiles(std::string script) : script_(std::move(script)) {}
    bool fileExists(const std::string& path) override { return path == "D:\\SETUP.INI"; }
    std::optional<std::string> readFile(const std::string& path) override
    {
        return fileExists(path) ? std::optional<std::string>(script_) : std::nullopt;
    }
    bool copyFile(const std::string& source, const std::string& destination) override
    {
        // A copy succeeds only from drive D: to a nonempty destination, so any other source takes
        // the installer's failure path.
        return source.starts_with("D:\\") && !destination.empty();
    }
    zx::MakeDirectoryResult makeDirectory(const std::string& path) override
    {
        // The path length chooses the result: "C:\ZX" has 5 characters and is created, while
        // "C:\ZXY" has 6 and reports a missing parent.
        return path.size() % 3 == 0 ? zx::MakeDirectoryResult::ParentMissing : zx::MakeDirectoryResult::Created;
    }
    std::optional<zx::DiskFree> diskFree(int drive, const std::string&) override
    {
        // Only drive 3 reports free space; any other drive gets no answer.
        if (drive != 3) return std::nullopt;
        return zx::DiskFree{1u << 20, 8, 512};
    }

private:
    std::string script_;
};

// Names stay as given, and every expansion reports success without touching a file.
class SameNameExpander final : public zx::LzExpander {
public:
    std::optional<std::string> expandedName(const std::string& source) override { return source; }
    zx::LzExpandResult expand(const std::string&, const std::string&) override { return zx::LzExpandResult::Expanded; }
};

class CheckingProgramManager final : public zx::ProgramManager {
public:
    bool initialize(std::function<void(zx::DdeNotice)>) override { return true; }
    bool createStringHandles() override { return true; }
    bool connect() override { return true; }
    // Each command text the installer sends also goes through the command parser, and every call
    // reports success.
    zx::DdeResult execute(std::string_view text) override
    {
        (void)zx::parseProgmanCommands(text);
        return {true, 0};
    }
    void disconnect() override {}
    void freeStringHandles() override {}
    void uninitialize() override {}
};

class OkUi final : public zx::InstallerUi {
public:
    bool runSetupDialog(zx::SetupDialogModel&) override { return true; }
    void openProgressDialog(const zx::SetupProgressModel&) override {}
    void updateProgressDialog(const zx::SetupProgressModel& model) override
    {
        // Every progress update must lie between zero and the range maximum, inclusive.
        check(model.position >= 0 && model.position <= model.rangeMaximum);
    }
    void closeProgressDialog() override {}
    void setWaitCursor(bool) override {}
};

// A key list must fit its buffer: every key is nonempty and has no NUL, and it takes one byte more
// for its terminator, plus one byte for the list's end. Keys "A" and "BC" need 2 + 3 + 1 = 6
// bytes, which must not exceed KeyListBuffer.
void checkKeyList(const std::vector<std::string>& keys)
{
    std::size_t bytes = 0;
    for (const std::string& key : keys) {
        check(!key.empty() && key.find('\0') == std::string::npos);
        bytes += key.size() + 1;
    }
    check(bytes + 1 <= zx::KeyListBuffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const zx::ProfileFile script = zx::ProfileFile::parse(text);

    const zx::ProductInfo info = zx::readProductInfo(script);
    check(info.ProductName.size() <= 253 && info.ProductName2.size() <= 253 && info.ProductShortName.size() <= 253 &&
          info.ProgramFileName.size() <= 253 && info.DestinationInput.size() <= 258);
    check(zx::readGroupName(script).size() <= 78);
    (void)zx::readNeededBytes(script);
    (void)zx::parseNeededBytes(text);
    (void)zx::splitDestination(info.DestinationInput);

    checkKeyList(zx::readKeyList(script, zx::FilesSection));
    const auto items = zx::readKeyList(script, zx::ProgramItemsSection);
    checkKeyList(items);
    const std::string texts[] = {"Z:\\usr\\bin\\", "C:\\Games\\Zarnix\\"};
    for (const std::string& key : items) {
        // Every program item value has the same cap as the product fields, and splitting it must
        // not yield more text than it holds.
        const std::string value = zx::readEntryValue(script, zx::ProgramItemsSection, key);
        check(value.size() <= 253);
        const zx::ProgramItem item = zx::splitProgramItem(value);
        check(item.name.size() + item.flag.size() <= value.size());
        // A formatted command line may be absent; when present, it is no longer than the key and
        // both directory texts together.
        if (const auto line = zx::formatCommandLine(key, texts))
            check(line->size() <= key.size() + texts[0].size() + texts[1].size());
    }
    (void)zx::parseProgmanCommands(text);

    ScriptOnlyFiles files(text);
    SameNameExpander expander;
    CheckingProgramManager programManager;
    OkUi ui;
    zx::SilentMessageBox messages;
    // The whole installer runs with drive D: as its source, and its exit code must be one of the
    // two it defines.
    const int exitCode = zx::runInstaller({"D:\\setup"}, {files, expander, programManager, ui, messages});
    check(exitCode == zx::SetupRanExitCode || exitCode == zx::SetupNotStartedExitCode);
    return 0;
}
