#pragma once
// The installer's LZ expansion on libmspack's SZDD decompressor. Paths are the installer's own
// ("D:\Zarnix.gf_"), mapped to this system by a DriveTable.

#include <optional>
#include <string>
#include <string_view>

#include "setup/drive_table.h"
#include "setup/lz_expander.h"

namespace zx {

class MspackLzExpander final : public LzExpander {
public:
    explicit MspackLzExpander(DriveTable drives) : drives_(std::move(drives)) {}

    // For a compressed file, the rule of the LZ functions: when the name (after the last "\", "/"
    // or ":") has a dot, a final "_" becomes the header's character, in the case of the name's last
    // letter ("ZARNIX.GF_" with "x" gives "ZARNIX.GFX"); a header without a character (0) drops the
    // "_" ("Hello.txt_" gives "Hello.txt"); a name ending in "." loses the dot; a name without a dot
    // stays as it is. A file that is not compressed, or that cannot be opened, keeps its name: the
    // expansion then says why it failed. Nothing when the name is empty.
    std::optional<std::string> expandedName(const std::string& source) override;

    // Expands into a temporary file beside the destination (a link standing there is replaced,
    // never followed) and renames it over the destination only when the data gave exactly the
    // length its header promised. A file without the SZDD signature is copied as it is.
    LzExpandResult expand(const std::string& source, const std::string& destination) override;

private:
    DriveTable drives_;
};

// The naming rule above on its own: the name `compressedPath` gets when the header holds
// `missingChar`.
std::string expandedNameFromHeader(std::string_view compressedPath, char missingChar);

} // namespace zx
