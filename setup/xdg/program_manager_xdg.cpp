/*
 * Carries out installer command texts on a freedesktop user menu by writing and removing files.
 * fromEnvironment resolves the data and config homes and the switch-off variable. connect succeeds
 * only when the menu is not switched off and directories were found. execute parses the text,
 * dispatches CreateGroup, AddItem and DeleteItem by case-insensitive name, and after any item
 * command rebuilds the current group's merged menu from the item files actually on disk.
 * currentGroup_ is set by CreateGroup, needed by the item commands and cleared by disconnect;
 * writeText creates missing folders, writes atomically and records what it made.
 */
#include "setup/xdg/program_manager_xdg.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <system_error>

#include "common/io/file_writer.h"
#include "setup/progman_commands.h"
#include "setup/xdg/desktop_entry.h"

namespace zx {

namespace {

// Longer names are refused by the file systems we write to.
constexpr std::size_t MaxFileNameBytes = 255;

// Yields a path only when the variable is set, non-empty and absolute; XDG_DATA_HOME=data gives
// nullopt, so the caller falls back to the HOME default.
std::optional<std::filesystem::path> absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    // The base directory rules ignore relative paths.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// Lengths must match and only ASCII letters compare case-insensitively, so "additem" matches
// "AddItem" but "Add Item" does not.
bool sameCommand(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Shifts only A..Z, so the result does not depend on the locale.
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Keeps first-seen order and skips equal paths, so a file rewritten twice is recorded once.
void addOnce(std::vector<std::filesystem::path>& list, const std::filesystem::path& path)
{
    if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
}

// Counts bytes of the whole name including its extension; a 250-byte id plus ".directory" is 260
// bytes and is refused.
bool fitsFileName(const std::string& name) { return name.size() <= MaxFileNameBytes; }

// The program's own icon beside it, the largest we ship.
std::optional<std::filesystem::path> iconBeside(const std::filesystem::path& program)
{
    // Tried largest first and the first existing file wins; for /opt/app/game the first probe is
    // /opt/app/game-256.png.
    constexpr std::array<int, 6> Sizes{256, 128, 64, 48, 32, 16};
    // A relative program gets no icon, so nothing is probed relative to the current directory.
    if (!program.is_absolute()) return std::nullopt;
    for (const int size : Sizes) {
        const std::filesystem::path icon =
            program.parent_path() / (program.filename().string() + "-" + std::to_string(size) + ".png");
        // The error_code overload makes an unreadable location count as no icon instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(icon, ec)) return icon;
    }
    return std::nullopt;
}

} // namespace

std::optional<XdgMenuDirectories> xdgMenuDirectoriesFromEnvironment()
{
    // Without a home there is no session whose menu would show the entries.
    const auto home = absoluteFromEnvironment("HOME");
    if (!home) return std::nullopt;
    auto data = absoluteFromEnvironment("XDG_DATA_HOME");
    auto config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    // Each variable falls back on its own: with HOME=/home/u and only XDG_CONFIG_HOME=/cfg set,
    // data becomes /home/u/.local/share and config stays /cfg.
    if (!data) data = *home / ".local" / "share";
    if (!config) config = *home / ".config";
    return XdgMenuDirectories{*data, *config};
}

bool menuSwitchedOffInEnvironment()
{
    const char* value = std::getenv(NoMenuVariable);
    // Unset, empty or exactly "0" keeps the menu; "false" or "00" switch it off.
    return value && *value && std::string_view(value) != "0";
}

XdgProgramManager::XdgProgramManager(std::optional<XdgMenuDirectories> directories, DriveTable drives, bool switchedOff)
    : directories_(std::move(directories)), drives_(std::move(drives)), switchedOff_(switchedOff)
{
}

XdgProgramManager XdgProgramManager::fromEnvironment(DriveTable drives)
{
    return XdgProgramManager(xdgMenuDirectoriesFromEnvironment(), std::move(drives), menuSwitchedOffInEnvironment());
}

// Only stores the callback and always succeeds; all real work happens in execute.
bool XdgProgramManager::initialize(std::function<void(DdeNotice)> callback)
{
    callback_ = std::move(callback);
    return true;
}

// No string handles are needed here, so this and freeStringHandles succeed without doing anything.
bool XdgProgramManager::createStringHandles() { return true; }

bool XdgProgramManager::connect()
{
    // Remembered because execute refuses every transaction while connected_ is false.
    connected_ = !switchedOff_ && directories_.has_value();
    return connected_;
}

void XdgProgramManager::disconnect()
{
    connected_ = false;
    // A later conversation must send CreateGroup again before item commands can succeed.
    currentGroup_.reset();
}

void XdgProgramManager::freeStringHandles() {}

void XdgProgramManager::uninitialize() { callback_ = nullptr; }

std::filesystem::path XdgProgramManager::applicationsDirectory() const
{
    // Each getter returns an empty path without directories; connect fails then, so execute never
    // writes under an empty path.
    return directories_ ? directories_->dataHome / "applications" : std::filesystem::path();
}

std::filesystem::path XdgProgramManager::desktopDirectoriesDirectory() const
{
    return directories_ ? directories_->dataHome / "desktop-directories" : std::filesystem::path();
}

std::filesystem::path XdgProgramManager::mergedMenusDirectory() const
{
    return directories_ ? directories_->configHome / "menus" / "applications-merged" : std::filesystem::path();
}

DdeResult XdgProgramManager::execute(std::string_view commands)
{
    // A text that fails to parse is rejected before any command runs.
    if (!connected_) return {false, DdeNoConversationError};
    const auto parsed = parseProgmanCommands(commands);
    if (!parsed) return {false, DdeNotProcessedError};

    bool allDone = true;
    bool itemsChanged = false;
    // Commands run in order and a failure does not stop the rest; an unknown name leaves done
    // false and fails the transaction without touching the disk.
    for (const ProgmanCommand& command : *parsed) {
        bool done = false;
        if (sameCommand(command.name, "CreateGroup")) {
            done = createGroup(command.parameters);
        } else if (sameCommand(command.name, "AddItem")) {
            done = addItem(command.parameters);
            // Set whether or not the command succeeded, so the menu is rebuilt after any AddItem
            // or DeleteItem.
            itemsChanged = true;
        } else if (sameCommand(command.name, "DeleteItem")) {
            done = deleteItem(command.parameters);
            itemsChanged = true;
        }
        allDone = allDone && done;
    }
    // The folder lists what is there now, whatever failed on the way.
    if (itemsChanged && currentGroup_ && !writeGroupMenu()) allDone = false;
    // Success reports code 0; any failure, the menu rewrite included, reports
    // DdeNotProcessedError.
    return {allDone, allDone ? 0u : DdeNotProcessedError};
}

bool XdgProgramManager::createGroup(const std::vector<std::string>& parameters)
{
    // A missing or empty name fails and leaves the current group as it was.
    if (parameters.empty() || parameters[0].empty()) return false;
    const std::string& group = parameters[0];
    const std::string id = groupId(group);
    // Checked before currentGroup_ changes, so a too-long name keeps the previous group current.
    if (!fitsFileName(id + ".directory")) return false;
    // Set before the writes, so a group whose files failed still takes later AddItem commands.
    currentGroup_ = group;
    // && skips the menu if the directory entry failed; otherwise the menu lists whatever item
    // files of the group already exist, possibly none.
    return writeText(desktopDirectoriesDirectory() / (id + ".directory"), directoryEntryText(group)) &&
           writeGroupMenu();
}

bool XdgProgramManager::addItem(const std::vector<std::string>& parameters)
{
    // Needs a group from an earlier CreateGroup in this conversation.
    if (!currentGroup_ || parameters.empty()) return false;
    DesktopItem item;
    // The command line is split into arguments using the drive table; the first argument is taken
    // as the program.
    item.arguments = commandLineArguments(parameters[0], drives_);
    if (item.arguments.empty()) return false;
    const std::filesystem::path program(item.arguments[0]);
    // Without a name the item is called after its program, as Program Manager does.
    item.name = parameters.size() > 1 && !parameters[1].empty() ? parameters[1] : program.stem().string();
    // A program with no stem and no given name leaves nothing to call the item, so it fails.
    if (item.name.empty()) return false;
    // Only an absolute program gets its own folder as working directory: /games/x/run gives
    // /games/x.
    if (program.is_absolute()) item.workingDirectory = program.parent_path();
    item.icon = iconBeside(program);
    item.categories = categoriesFor(program);

    // Built from the group and item name, so DeleteItem with the same name in the same group finds
    // this file.
    const std::string file = itemId(*currentGroup_, item.name) + ".desktop";
    if (!fitsFileName(file)) return false;
    return writeText(applicationsDirectory() / file, desktopEntryText(item));
}

bool XdgProgramManager::deleteItem(const std::vector<std::string>& parameters)
{
    if (!currentGroup_ || parameters.empty() || parameters[0].empty()) return false;
    const std::string file = itemId(*currentGroup_, parameters[0]) + ".desktop";
    if (!fitsFileName(file)) return false;
    std::error_code ec;
    // remove returns false for a file that is not there, so deleting an absent item fails the
    // transaction.
    return std::filesystem::remove(applicationsDirectory() / file, ec) && !ec;
}

bool XdgProgramManager::writeText(const std::filesystem::path& path, const std::string& text)
{
    // The folders that are not there yet, from the top, so that what was made can be told.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Walks up until an existing folder or the root, inserting at the front: for a/b/c/file with
    // only a present, missing becomes a/b, then a/b/c.
    for (std::filesystem::path folder = path.parent_path();
         folder.has_relative_path() && !std::filesystem::exists(folder, ec); folder = folder.parent_path())
        missing.insert(missing.begin(), folder);
    for (const std::filesystem::path& folder : missing) {
        // create_directory returns false with no error when the folder already exists; only a real
        // error stops the write.
        if (!std::filesystem::create_directory(folder, ec) && ec) return false;
        addOnce(createdFolders_, folder);
    }
    WriteOptions options;
    options.followLinks = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The file is recorded only after the write succeeds.
    if (writeFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size()), options) != WriteFailure::None)
        return false;
    addOnce(writtenFiles_, path);
    return true;
}

bool XdgProgramManager::writeGroupMenu()
{
    std::vector<std::string> ids;
    std::error_code ec;
    // An iteration error ends the scan, so the menu lists the entries read until then.
    for (std::filesystem::directory_iterator it(applicationsDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Whole file names, extension included, are kept for the menu.
        if (isItemFileOf(name, *currentGroup_)) ids.push_back(name);
    }
    // Sorted so the menu text does not depend on directory iteration order.
    std::sort(ids.begin(), ids.end());
    // Reached only with a current group, which execute and createGroup check first.
    return writeText(mergedMenusDirectory() / (groupId(*currentGroup_) + ".menu"), mergedMenuText(*currentGroup_, ids));
}

} // namespace zx
