#pragma once
// The installation's record (install_manifest.h) on the disk: written into the installation folder
// after setup ran, and used to remove the installation again.
//
// Removal takes away exactly what the record names and nothing else: a listed file only when it
// is still a plain file inside the installation folder or one of our menu files ("org.zarnix.*"),
// a listed folder only when it is empty once those files are gone. So the user's own files (saved
// games put into the folder, a file that replaced one of ours by a link) stay, and so do the
// folders that hold them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/message_box.h"
#include "setup/install_manifest.h"

namespace zx {

std::optional<InstallManifest> readManifest(const std::filesystem::path& installationFolder);

// Adds to the record in the folder (kept from an earlier installation into it) and writes it.
bool writeManifest(const std::filesystem::path& installationFolder, const InstallManifest& made);

struct RemovalReport {
    bool recordFound = false;
    std::vector<std::filesystem::path> removed;
    // Folders that still hold files setup did not make, and listed files it did not remove
    // because they are no longer its own.
    std::vector<std::filesystem::path> kept;
};

RemovalReport removeInstallation(const std::filesystem::path& installationFolder);

// For the user: what was removed, what was kept and why.
std::string removalReportText(const std::filesystem::path& installationFolder, const RemovalReport& report);

// The menu's "Uninstall" item: asks first, then removes and says what it kept. 0 when the
// installation was removed, 99 when there was none or the user said no.
int removeAfterAsking(const std::filesystem::path& installationFolder, MessageBoxPort& messages);

} // namespace zx
