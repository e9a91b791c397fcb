/*
 * Runs the installer from its script to the last message. run() finds SETUP.INI beside the
 * program, reads the product names, shows the SETUP dialog and then calls a chain of steps joined
 * by &&: each returns false after showing its own message, and the chain stops there. The steps
 * share state_: checkDirectory fills the drive and directory that the later steps join file names
 * onto, and copying records every folder it created and file it wrote. The Start Menu steps set
 * three flags as each Program Manager resource is acquired, and endConversation releases exactly
 * those, whatever the outcome.
 */
#include "setup/installer.h"

#include <limits>
#include <new>

#include "common/text/utf8.h"
#include "setup/dos_path.h"
#include "setup/progman_commands.h"
#include "setup/setup_script.h"

namespace zx {

namespace {

constexpr std::string_view ErrorCaption = "Error";
constexpr std::string_view StatusCaption = "Setup Status";
constexpr std::string_view NoMemoryText = "Not enough free RAM memory!";

// Lowercase hex without leading zeros, built from the lowest digit forward: 255 gives 'f', then 15
// gives 'f' in front, so "ff". The do-while turns 0 into "0" rather than an empty string.
std::string hex(std::uint32_t value)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), Digits[value % 16u]);
        value /= 16u;
    } while (value != 0);
    return out;
}

// The dialog's buffer holds bytes; a cut never splits a character of the UTF-8 path.
std::string cut(const std::string& text, std::size_t bufferSize) { return std::string(cutUtf8(text, bufferSize - 1)); }

// Shown instead of an error when Program Manager cannot be reached. DestinationPath has no
// trailing backslash, so the "\\" joins it to the program name.
std::string noConnectionText(const InstallerState& s)
{
    return "All files have been successfully copied to the destination directory\n" + s.DestinationPath +
           "\n\nAt the moment it is not possible to create icons in the Start Menu. If you want to create "
           "icons in the Start Menu you have to restart Windows and rerun the Setup program. Otherwise you "
           "can run " +
           s.ProductShortName + " simply by selecting 'Run ...' from the Start Menu. You should then type\n\n" +
           s.DestinationPath + "\\" + s.ProgramFileName +
           "\n\nand click on 'OK'. You can also click on 'Browse ...' and then click on the program's icon "
           "in the Browse window, drag it down and drop it on the Start Menu button in the lower left "
           "corner of the screen. This will also create an icon in the Start Menu.";
}

} // namespace

// Drive-less or directory-less input yields nothing, and checkDirectory turns that into the
// "invalid directory" message.
std::optional<DestinationSplit> splitDestination(std::string_view destinationInput)
{
    std::string path(destinationInput);
    if (path.empty() || path.back() != '\\') path += '\\';
    DosPathParts parts = splitPath(path);
    if (parts.drive.empty() || parts.directory.empty()) return std::nullopt;
    return DestinationSplit{std::move(parts.drive), std::move(parts.directory)};
}

// Any zero factor ends with 0 at once. Before each multiplication, product > Max / f detects
// overflow, and the result sticks at Max rather than wrapping.
std::uint64_t freeBytes(const DiskFree& free)
{
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t factors[] = {free.availableClusters, free.sectorsPerCluster, free.bytesPerSector};
    std::uint64_t product = 1;
    for (const std::uint64_t f : factors) {
        if (f == 0) return 0;
        product = product > Max / f ? Max : product * f;
    }
    return product;
}

// For "C:\A\B" the backslash at index 2 follows a colon and is skipped, and the one at index 4
// gives "C:\A". The path itself is not included unless it ends in a backslash, and the loop
// starting at 1 skips a leading one.
std::vector<std::string> parentDirectories(std::string_view path)
{
    std::vector<std::string> parents;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] == '\\' && path[i - 1] != ':') parents.emplace_back(path.substr(0, i));
    return parents;
}

// ports_ holds references, so the objects behind them must outlive the Installer.
Installer::Installer(InstallerOptions options, InstallerPorts ports) : options_(std::move(options)), ports_(ports) {}

void Installer::showError(std::string_view text) { ports_.messages.notify(text, ErrorCaption, MessageIcon::Stop); }

void Installer::showStatus(std::string_view text)
{
    ports_.messages.notify(text, StatusCaption, MessageIcon::Information);
}

int Installer::run()
{
    // The script is looked for in the installer's own directory, so SourceDirectory ends in a
    // separator and file keys are appended to it directly.
    const DosPathParts own = splitPath(options_.programPath);
    state_.SourceDirectory = own.drive + own.directory;
    state_.ScriptPath = state_.SourceDirectory + "SETUP" + "." + "INI";
    if (!ports_.files.fileExists(state_.ScriptPath)) {
        showError("Can't find SETUP.INI file!\n\nSetup not possible!");
        return SetupNotStartedExitCode;
    }
    // A script that exists but cannot be read holds nothing, like an empty one.
    script_ = ProfileFile::parse(ports_.files.readFile(state_.ScriptPath).value_or(std::string()));

    ProductInfo product = readProductInfo(script_);
    if (!product.complete()) {
        showError("SETUP.INI does not contain enough information!\n\nSetup not possible!");
        return SetupNotStartedExitCode;
    }
    state_.ProductName = std::move(product.ProductName);
    state_.ProductName2 = std::move(product.ProductName2);
    state_.ProductShortName = std::move(product.ProductShortName);
    state_.ProgramFileName = std::move(product.ProgramFileName);
    state_.DestinationInput = std::move(product.DestinationInput);

    SetupDialogModel dialog = makeSetupDialog(state_.ProductName2, state_.DestinationInput);
    if (!ports_.ui.runSetupDialog(dialog)) {
        showStatus("Setup did not install " + state_.ProductName2 + ".");
        return SetupNotStartedExitCode;
    }
    // One byte of the dialog buffer is kept for the terminator, and cutUtf8 keeps the cut on a
    // character boundary.
    state_.DestinationInput = cut(dialog.destination, DialogPathBuffer);

    progress_ = makeProgressDialog(state_.ProductName);
    ports_.ui.openProgressDialog(progress_);

    // The order matters: checkFreeSpace uses the drive that checkDirectory set, and the
    // no-connection text uses the DestinationPath set by createDirectory.
    const bool installed =
        checkDirectory() && checkFreeSpace() && createDirectory() && copyFiles() && createStartMenuEntries();

    // Runs after failures too; only resources whose flags were set are released.
    endConversation();
    ports_.ui.closeProgressDialog();

    // A failed Program Manager connection has already shown its own explanation, so the generic
    // failure message is held back then.
    if (installed)
        showStatus("Setup has installed " + state_.ProductName2 + ". A new entry in the Start Menu has been created.");
    else if (!state_.StartMenuMessageShown)
        showStatus("Setup has not been able to install " + state_.ProductName2 + " completely!");
    // 0 even when a step failed, as the header states.
    return SetupRanExitCode;
}

bool Installer::checkDirectory()
{
    // The trailing backslash guarantees that DestinationDirectory ends in one, which every later
    // join of directory and key relies on.
    if (state_.DestinationInput.empty() || state_.DestinationInput.back() != '\\') state_.DestinationInput += '\\';
    auto split = splitDestination(state_.DestinationInput);
    if (!split) {
        showError("You have entered an invalid directory!");
        return false;
    }
    state_.DestinationDrive = std::move(split->drive);
    state_.DestinationDirectory = std::move(split->directory);
    return true;
}

bool Installer::checkFreeSpace()
{
    // Only zero is refused; a negative count skips the comparison below.
    const std::int64_t needed = readNeededBytes(script_);
    if (needed == 0) {
        showError("Space on harddisk is zero - Setup not possible!");
        return false;
    }
    // splitDestination guarantees a non-empty drive. The drive number is 1-based: 'C' - 'A' + 1 =
    // 3.
    const char letter = asciiUpper(state_.DestinationDrive[0]);
    const auto answer = ports_.files.diskFree(letter - 'A' + 1, state_.DestinationDrive + state_.DestinationDirectory);
    if (!answer) {
        showError("Error executing getdfree()!");
        return false;
    }
    const std::uint64_t free = freeBytes(*answer);
    if (needed > 0 && static_cast<std::uint64_t>(needed) > free) {
        showError(std::to_string(needed) + " bytes needed.\n\n Only " + std::to_string(free) + " free bytes on drive " +
                  std::string(1, letter) + ":!");
        return false;
    }
    return true;
}

bool Installer::createDirectory()
{
    std::string path = state_.DestinationDrive + state_.DestinationDirectory;
    // Drops the trailing backslash: "C:" and "\Games\Zarnix\" give "C:\Games\Zarnix".
    path.pop_back();

    // The full path is tried first. Only on ParentMissing is every ancestor created from the top
    // down, and then the path is tried again. A parent that reports Failed, such as one that
    // exists, does not stop the loop.
    MakeDirectoryResult last = makeDirectory(path);
    if (last == MakeDirectoryResult::ParentMissing) {
        for (const std::string& parent : parentDirectories(path)) {
            last = makeDirectory(parent);
            if (last == MakeDirectoryResult::ParentMissing) break;
        }
        if (last != MakeDirectoryResult::ParentMissing) last = makeDirectory(path);
    }
    // An existing directory is as good as a new one.
    state_.DestinationPath = path;
    // Only ParentMissing counts as failure; Failed, which covers an existing directory, lets the
    // installation continue.
    if (last == MakeDirectoryResult::ParentMissing) {
        showError("Cannot create the directory!");
        return false;
    }
    return true;
}

MakeDirectoryResult Installer::makeDirectory(const std::string& path)
{
    const MakeDirectoryResult result = ports_.files.makeDirectory(path);
    // Only directories this run created are listed, parents before children, so removal never
    // touches folders that were already there.
    if (result == MakeDirectoryResult::Created) state_.CreatedDirectories.push_back(path);
    return result;
}

// A file of a sub-folder ("Media\Canyon.mi_") goes into the same sub-folder of the destination,
// made when it is not there yet.
bool Installer::createSubfolders(const std::string& key)
{
    const std::string base = state_.DestinationDrive + state_.DestinationDirectory;
    // For "Media\Sub\X.mi_" this makes base + "Media", then base + "Media\Sub". An existing folder
    // is accepted; a missing ancestor is not.
    for (std::size_t end = key.find('\\'); end != std::string::npos; end = key.find('\\', end + 1))
        if (makeDirectory(base + key.substr(0, end)) == MakeDirectoryResult::ParentMissing) return false;
    return true;
}

bool Installer::copyFiles()
{
    std::vector<std::string> keys;
    // The key list is read before the wait cursor is set, so an allocation failure here leaves the
    // cursor untouched.
    try {
        keys = readKeyList(script_, FilesSection);
    } catch (const std::bad_alloc&) {
        showError(NoMemoryText);
        return false;
    }
    ports_.ui.setWaitCursor(true);
    bool copied = true;
    try {
        const auto count = static_cast<std::int32_t>(keys.size());
        // The index is 1-based so the last file puts the progress bar at its maximum. The loop
        // stops at the first file that fails.
        for (std::int32_t i = 1; copied && i <= count; ++i)
            copied = copyOrExpand(keys[static_cast<std::size_t>(i - 1)], i, count);
    } catch (const std::bad_alloc&) {
        showError(NoMemoryText);
        copied = false;
    }
    // The catch above is inside, so the cursor is restored after an allocation failure as well.
    ports_.ui.setWaitCursor(false);
    return copied;
}

bool Installer::copyOrExpand(const std::string& key, std::int32_t index, std::int32_t count)
{
    progress_.rangeMinimum = 0;
    progress_.rangeMaximum = count;
    progress_.position = index;
    ports_.ui.updateProgressDialog(progress_);
    // Exactly "CMP": "cmp" and the like are copied as they are.
    if (readEntryValue(script_, FilesSection, key) == "CMP") return expandFile(key);
    return copyFile(key);
}

bool Installer::copyFile(const std::string& key)
{
    const std::string source = state_.SourceDirectory + key;
    const std::string destination = state_.DestinationDrive + state_.DestinationDirectory + key;
    progress_.sourceFile = source;
    progress_.destinationFile = destination;
    ports_.ui.updateProgressDialog(progress_);
    // A name that climbs out of the directory would put the file somewhere else than the user chose.
    if (!isRelativeFileName(key) || !createSubfolders(key) || !ports_.files.copyFile(source, destination)) {
        showError("Error copying file!");
        return false;
    }
    // Only a completed copy is recorded as written.
    state_.WrittenFiles.push_back(destination);
    return true;
}

// Keeps only the name part of the expander's answer and puts it in the key's own subfolder of the
// destination. For "Media\Canyon.mi_" the file goes under "Media" with the name read from the
// header.
bool Installer::expandFile(const std::string& key)
{
    const std::string source = state_.SourceDirectory + key;
    progress_.sourceFile = source;
    ports_.ui.updateProgressDialog(progress_);

    std::optional<std::string> name;
    if (isRelativeFileName(key))
        if (const auto expanded = ports_.expander.expandedName(source)) name = splitPath(*expanded).name;
    // The header's last character might be a separator or a colon: such a name leaves the directory.
    if (!name || !isPlainFileName(*name)) {
        showError("Can't get name for uncompressed version of source file!");
        return false;
    }
    const std::string destination =
        state_.DestinationDrive + state_.DestinationDirectory + splitPath(key).directory + *name;
    progress_.destinationFile = destination;
    ports_.ui.updateProgressDialog(progress_);

    if (!createSubfolders(key)) {
        showError("Can't create destination file!");
        return false;
    }
    switch (ports_.expander.expand(source, destination)) {
    case LzExpandResult::Expanded: state_.WrittenFiles.push_back(destination); return true;
    case LzExpandResult::CannotOpenSource: showError("Can't open source file!"); return false;
    case LzExpandResult::CannotCreateDestination: showError("Can't create destination file!"); return false;
    }
    // Reached only for a result outside the three listed cases.
    return false;
}

bool Installer::createStartMenuEntries()
{
    ProgramManager& progman = ports_.programManager;
    // Each flag records its step's result immediately, so endConversation undoes exactly what
    // succeeded, even after a later failure.
    ddeInitialized_ = progman.initialize([this](DdeNotice notice) {
        showError(notice == DdeNotice::Error ? "Connection with PROGMAN failed!" : "No connection with PROGMAN!");
    });
    if (!ddeInitialized_) {
        showError("DdeInitialize() error!");
        return false;
    }
    stringHandlesCreated_ = progman.createStringHandles();
    if (!stringHandlesCreated_) {
        showError("DdeCreateStringHandle() error!");
        return false;
    }
    // Only the connection failure sets StartMenuMessageShown, which run() checks.
    conversationOpen_ = progman.connect();
    if (!conversationOpen_) {
        // Not an error: the files are there, the user is told how to start the program instead.
        showStatus(noConnectionText(state_));
        state_.StartMenuMessageShown = true;
        return false;
    }
    // An allocation failure while building commands becomes the usual low-memory message.
    try {
        return createGroupAndItems();
    } catch (const std::bad_alloc&) {
        showError(NoMemoryText);
        return false;
    }
}

bool Installer::createGroupAndItems()
{
    ProgramManager& progman = ports_.programManager;
    const std::string group = readGroupName(script_);
    if (group.empty()) {
        showError("No name for Start Menu entry in SETUP.INI!");
        return false;
    }
    const DdeResult created = progman.execute(createGroupCommand(group));
    if (!created.ok) {
        showError("Can't create entry in Start Menu\n\nErrorcode: " + hex(created.errorCode) + "!");
        return false;
    }

    std::string windows = options_.windowsDirectory;
    if (windows.empty() || windows.back() != '\\') windows += '\\';
    const std::string destination = state_.DestinationDrive + state_.DestinationDirectory;
    // A flag starting with '1' gives the command line only the destination; any other flag gives
    // the Windows directory first, then the destination. Both end in a backslash.
    const std::string destinationOnly[] = {destination};
    const std::string windowsAndDestination[] = {windows, destination};

    // Built whole before anything is sent, so a bad entry changes nothing in the menu.
    std::string deleteCommands;
    std::string addCommands;
    for (const std::string& key : readKeyList(script_, ProgramItemsSection)) {
        const ProgramItem item = splitProgramItem(readEntryValue(script_, ProgramItemsSection, key));
        const bool destinationFormat = !item.flag.empty() && item.flag[0] == '1';
        const auto commandLine =
            destinationFormat ? formatCommandLine(key, destinationOnly) : formatCommandLine(key, windowsAndDestination);
        if (!commandLine) {
            // A command line that cannot be formatted is reported with the invalid-parameter code.
            // Nothing has been sent for the items yet.
            showError("Error creating entries in Start Menu\n\nErrorcode: " + hex(DdeInvalidParameterError) + "!");
            return false;
        }
        deleteCommands += deleteItemCommand(item.name);
        addCommands += addItemCommand(*commandLine, item.name);
    }

    // Items that are not there yet make the deletion fail; that does no harm.
    (void)progman.execute(deleteCommands);
    // Only a failure of the additions is reported, with the code hex-formatted.
    const DdeResult added = progman.execute(addCommands);
    if (!added.ok) {
        showError("Error creating entries in Start Menu\n\nErrorcode: " + hex(added.errorCode) + "!");
        return false;
    }
    return true;
}

// Releases in the reverse order of acquisition. Clearing the flags makes a second call do nothing.
void Installer::endConversation()
{
    ProgramManager& progman = ports_.programManager;
    if (conversationOpen_) progman.disconnect();
    if (stringHandlesCreated_) progman.freeStringHandles();
    if (ddeInitialized_) progman.uninitialize();
    conversationOpen_ = stringHandlesCreated_ = ddeInitialized_ = false;
}

} // namespace zx
