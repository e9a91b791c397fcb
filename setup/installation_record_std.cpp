/*
 * Reads, writes and carries out the installation record kept in the installation folder.
 * writeManifest merges new entries into whatever record already parses there and rewrites it
 * atomically. removeInstallation first removes the recorded files, but only those that are plain
 * absolute paths inside the folder or menu files of setup's own naming. It then deletes the record
 * and tries the recorded folders deepest first, and only empty ones go. Each path ends up removed,
 * kept, or skipped when already gone. removeAfterAsking checks for a record, asks the user, and
 * reports the outcome in a message box.
 */
#include "setup/installation_record_std.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <system_error>

#include "common/io/file_io.h"
#include "common/io/file_writer.h"

namespace zx {

namespace {

constexpr std::uint64_t MaxManifestBytes = 4u * 1024u * 1024u;
constexpr std::string_view MenuFilePrefix = "org.zarnix.";
constexpr std::string_view MenuFileSuffixes[] = {".desktop", ".directory", ".menu"};

bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path relative = path.lexically_relative(folder);
    // Both the folder itself and anything reached through ".." count as outside: with folder /g,
    // /g/z is inside, but /g and /h are not.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

bool isOurMenuFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    // The name must carry both the prefix and one of the suffixes, as "org.zarnix.game.desktop"
    // does. The folder it lies in is not checked.
    if (!name.starts_with(MenuFilePrefix)) return false;
    return std::any_of(std::begin(MenuFileSuffixes), std::end(MenuFileSuffixes),
                       [&name](std::string_view suffix) { return name.ends_with(suffix); });
}

// Only a path written the plain way: a record edited to say "/a/../etc" removes nothing.
bool isPlainAbsolute(const std::filesystem::path& path)
{
    return path.is_absolute() && path.lexically_normal() == path && path.has_filename();
}

enum class Gone { Removed, Missing, Kept };

// Setup makes plain files and folders only: anything else standing there now is someone else's.
// remove() takes a folder only when it is empty, so the user's files inside keep it.
Gone removeMade(const std::filesystem::path& path, std::filesystem::file_type made)
{
    std::error_code ec;
    // symlink_status looks at a link itself, so a link standing where a file was recorded has the
    // symlink type and is kept.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (!std::filesystem::exists(status)) return Gone::Missing;
    if (status.type() != made) return Gone::Kept;
    // A failed removal, as of a folder that still holds something, counts as kept.
    return std::filesystem::remove(path, ec) ? Gone::Removed : Gone::Kept;
}

} // namespace

std::optional<InstallManifest> readManifest(const std::filesystem::path& installationFolder)
{
    const WholeFile file = readWholeFile(installationFolder / ManifestFileName, MaxManifestBytes);
    // A missing, unreadable or oversized record gives nothing, as does text that parseManifest
    // refuses.
    if (file.status != ReadStatus::Read) return std::nullopt;
    return parseManifest(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

bool writeManifest(const std::filesystem::path& installationFolder, const InstallManifest& made)
{
    // A record that cannot be read or parsed is replaced by one that holds only the new entries.
    InstallManifest record = readManifest(installationFolder).value_or(InstallManifest{});
    record.merge(made);
    const std::string text = manifestText(record);
    WriteOptions options;
    options.followLinks = false;
    return writeFileAtomically(installationFolder / ManifestFileName,
                               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                               options) == WriteFailure::None;
}

RemovalReport removeInstallation(const std::filesystem::path& installationFolder)
{
    RemovalReport report;
    // Containment is tested against this normalised form, and the record's paths must already be
    // in normal form to pass isPlainAbsolute.
    const std::filesystem::path folder = installationFolder.lexically_normal();
    const auto record = readManifest(folder);
    if (!record) return report;
    report.recordFound = true;

    // What the record may not name is kept, whatever it is.
    const auto take = [&report](const std::filesystem::path& path, bool mayBeOurs, std::filesystem::file_type made) {
        switch (mayBeOurs ? removeMade(path, made) : Gone::Kept) {
        case Gone::Removed: report.removed.push_back(path); break;
        case Gone::Kept: report.kept.push_back(path); break;
        case Gone::Missing: break;
        }
    };
    for (const std::string& entry : record->files) {
        const std::filesystem::path file(entry);
        take(file, isPlainAbsolute(file) && (isInside(file, folder) || isOurMenuFile(file)),
             std::filesystem::file_type::regular);
    }
    std::error_code ec;
    // The record goes after the files and before the folders, so the installation folder can be
    // empty when its turn comes. An error here is ignored.
    std::filesystem::remove(folder / ManifestFileName, ec);

    // The deepest first, so that a folder's own sub-folders are gone before it is tried.
    std::vector<std::filesystem::path> folders(record->folders.begin(), record->folders.end());
    std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        // Depth is the count of path components, so /a/b/c sorts before /a/b. The stable sort
        // keeps record order among folders of equal depth.
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const std::filesystem::path& made : folders)
        take(made, isPlainAbsolute(made), std::filesystem::file_type::directory);
    return report;
}

std::string removalReportText(const std::filesystem::path& installationFolder, const RemovalReport& report)
{
    if (!report.recordFound)
        return "Setup finds no record of an installation in\n" + installationFolder.string() +
               "\n\nNothing has been removed.";
    std::string text = "Zarnix has been removed from\n" + installationFolder.string() + ".";
    if (!report.kept.empty()) {
        text += "\n\nKept, because they hold or are files that Setup did not make:";
        for (const std::filesystem::path& kept : report.kept) text += "\n" + kept.string();
    }
    return text;
}

} // namespace zx

namespace zx {

int removeAfterAsking(const std::filesystem::path& installationFolder, MessageBoxPort& messages)
{
    constexpr std::string_view Caption = "Uninstall Zarnix";
    // Returned whenever nothing was removed, while 0 follows a removal that found its record.
    constexpr int NotRemoved = 99;
    // Without a readable record the user is told so and is not asked the question.
    if (!readManifest(installationFolder)) {
        messages.notify(removalReportText(installationFolder, RemovalReport{}), Caption, MessageIcon::Stop);
        return NotRemoved;
    }
    const std::string question = "Do you want to remove Zarnix from\n" + installationFolder.string() +
                                 "\nand its entries from the menu?\n\nYour settings, high scores, levels and "
                                 "saved games are kept.";
    if (messages.messageBox(question, Caption, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return NotRemoved;
    const RemovalReport report = removeInstallation(installationFolder);
    messages.notify(removalReportText(installationFolder, report), Caption, MessageIcon::Information);
    // removeInstallation reads the record again, so it can still find none if the record went away
    // after the question.
    return report.recordFound ? 0 : NotRemoved;
}

} // namespace zx
