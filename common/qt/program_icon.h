#pragma once
// A program's window icon: the pictures "icons/NAME-SIZE.png" of the data directory, in every
// size that is there.

#include <filesystem>
#include <string_view>

#include <QIcon>

namespace zx {

// A null icon when none of the pictures is there.
QIcon programIcon(const std::filesystem::path& dataDirectory, std::string_view program);

} // namespace zx
