/*
 * Keeps the record of created folders and written files as two lists without duplicates, in the
 * order they were added, and turns it to and from text. manifestText writes the heading and then
 * one tagged, escaped line per entry, folders first. parseManifest reads it back, skipping blank
 * and '#' lines, and refuses the whole text if any other line is not a valid entry.
 */
#include "setup/install_manifest.h"

#include <algorithm>

namespace zx {

namespace {

constexpr std::string_view FolderTag = "folder ";
constexpr std::string_view FileTag = "file ";
constexpr std::string_view Heading =
    "# What Zarnix's setup made. \"setup --uninstall <this folder>\" removes it again.\n";

void addOnce(std::vector<std::string>& list, std::string_view path)
{
    // The linear search keeps each path at its first position, so merging keeps the order in which
    // folders were first added.
    if (std::find(list.begin(), list.end(), path) == list.end()) list.emplace_back(path);
}

std::string escaped(std::string_view path)
{
    std::string out;
    for (const char c : path) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the end, or before anything but a backslash or 'n', makes the whole
        // record unreadable.
        if (++i == text.size()) return std::nullopt;
        if (text[i] == '\\') out += '\\';
        else if (text[i] == 'n') out += '\n';
        else return std::nullopt;
    }
    return out;
}

} // namespace

void InstallManifest::addFolder(std::string_view path) { addOnce(folders, path); }
void InstallManifest::addFile(std::string_view path) { addOnce(files, path); }

void InstallManifest::merge(const InstallManifest& other)
{
    for (const std::string& folder : other.folders) addFolder(folder);
    for (const std::string& file : other.files) addFile(file);
}

std::string manifestText(const InstallManifest& manifest)
{
    std::string text(Heading);
    for (const std::string& folder : manifest.folders) text += std::string(FolderTag) + escaped(folder) + "\n";
    for (const std::string& file : manifest.files) text += std::string(FileTag) + escaped(file) + "\n";
    return text;
}

std::optional<InstallManifest> parseManifest(std::string_view text)
{
    InstallManifest manifest;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line[0] == '#') continue;
        const bool folder = line.starts_with(FolderTag);
        if (!folder && !line.starts_with(FileTag)) return std::nullopt;
        const auto path = unescaped(line.substr(folder ? FolderTag.size() : FileTag.size()));
        // The check is made after unescaping, and a single entry such as "file relative/x" rejects
        // the whole record.
        if (!path || path->empty() || (*path)[0] != '/') return std::nullopt;
        if (folder) manifest.addFolder(*path);
        else manifest.addFile(*path);
    }
    return manifest;
}

} // namespace zx
