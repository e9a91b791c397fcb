#pragma once
// The command texts the installer sends to the Program Manager ("[CreateGroup(Zarnix)]"), the
// command line of a Start Menu item formed from its script key, and a reader for such texts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// The DDE error for an invalid parameter; reported when a script key is no usable command line.
inline constexpr std::uint32_t DdeInvalidParameterError = 0x4006;

// The key of a "Programmsymbole" entry is a pattern for the command line: each "%s" takes the
// next of the given texts, "%%" is one "%", everything else is copied. Any other "%" sequence, or
// a "%s" beyond the texts given, makes it no command line at all. Nothing in the key is ever used
// as a printf format.
std::optional<std::string> formatCommandLine(std::string_view key, std::span<const std::string> texts);

std::string createGroupCommand(std::string_view group);
std::string deleteItemCommand(std::string_view item);
std::string addItemCommand(std::string_view commandLine, std::string_view item);

struct ProgmanCommand {
    std::string name;
    std::vector<std::string> parameters;

    bool operator==(const ProgmanCommand&) const = default;
};

// Reads "[Name(p1,p2)][Name2]...": blanks between commands are allowed, a parameter in double
// quotes may hold commas and brackets, and an unquoted one may hold balanced parentheses (item
// names such as "Zarnix (Demo)"). Nothing when the text is not a command list.
std::optional<std::vector<ProgmanCommand>> parseProgmanCommands(std::string_view text);

} // namespace zx
