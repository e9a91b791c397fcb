#pragma once
// The programs' text is UTF-8: file names as the system hands them over, and everything the
// programs write. Limits the file formats give in bytes stay byte limits, but a cut never splits
// a character. Text stored elsewhere that is not UTF-8 is taken as Windows-1252, the code page
// such files were written in, so it shows readably instead of being dropped.

#include <cstddef>
#include <string>
#include <string_view>

namespace zx {

bool isValidUtf8(std::string_view text);

// At most maxBytes bytes of the text, ending before the character that would not fit whole.
// Text that is not valid UTF-8 is cut at maxBytes.
std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);

// Every byte of the text as its Windows-1252 character (bytes that code page leaves undefined
// become the control character of the same number), in UTF-8.
std::string windows1252ToUtf8(std::string_view text);

// The text as UTF-8 for showing: itself when it is valid, else read as Windows-1252.
std::string displayUtf8(std::string_view text);

} // namespace zx
