#pragma once
// The record setup keeps of an installation, in the installation folder, so that it can be
// removed again: every file it wrote and every folder it created (program files, menu entries
// and the folders above them), as native paths. A text file, one entry a line:
//
//   folder /home/pelko/Games
//   file /home/pelko/Games/Zarnix/zarnix
//
// Backslashes and line breaks in a path are written "\\" and "\n".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

inline constexpr std::string_view ManifestFileName = "setup-manifest.txt";

struct InstallManifest {
    std::vector<std::string> folders; // parents before their children
    std::vector<std::string> files;

    void addFolder(std::string_view path);
    void addFile(std::string_view path);
    // Everything of the other record this one does not hold yet (a second installation into the
    // same folder keeps what the first one made).
    void merge(const InstallManifest& other);
};

std::string manifestText(const InstallManifest& manifest);
// Nothing when a line is neither a comment, empty, nor an entry with an absolute path.
std::optional<InstallManifest> parseManifest(std::string_view text);

} // namespace zx
