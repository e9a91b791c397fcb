#pragma once
// Where zxsim finds the graphics file it draws with.

#include <filesystem>
#include <optional>
#include <string>

namespace zx {

// --gfx when given, else "Zarnix.gfx" in the data directory: $ZARNIX_DATA_DIR, else the installed
// data beside bin/ or the build's own.
std::filesystem::path graphicsFileFor(const std::optional<std::string>& gfxOption);

} // namespace zx
