#pragma once
// Paths as the installer's script and its user write them ("C:\Games\Zarnix\"): split the way the
// C runtime splits them, and the test that keeps a file name inside its directory.

#include <string>
#include <string_view>

namespace zx {

struct DosPathParts {
    std::string drive;     // "C:" when the path starts with a letter and a colon, else empty
    std::string directory; // up to and including the last backslash or slash
    std::string name;      // file name and extension
};

DosPathParts splitPath(std::string_view path);

// True for a name that stays in the directory it is appended to: not empty, not "." or "..", and
// without a backslash, slash, drive colon or zero byte.
bool isPlainFileName(std::string_view name);

// True for a name below a directory: plain file names joined by backslashes ("Media\\Canyon.mi_"),
// so it can name a file in a sub-folder but never leave the directory.
bool isRelativeFileName(std::string_view name);

char asciiUpper(char c);

} // namespace zx
