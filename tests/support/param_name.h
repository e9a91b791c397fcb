#pragma once
// Names for parameterised cases, so a failing case is named in the test list rather than shown
// as the bytes of its parameter.

#include <cctype>
#include <string>
#include <string_view>

namespace zx::test {

// Any text as a test name: letters and digits stay, everything else becomes '_'.
inline std::string paramName(std::string_view text)
{
    std::string name;
    for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name.empty() ? std::string("_") : name;
}

} // namespace zx::test
