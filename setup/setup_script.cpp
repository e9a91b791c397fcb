/*
 * Reads the installer script's values through fixed buffer sizes and parses them: product names
 * and path, the needed space as a saturating integer, the group name, a section's key list cut as
 * a fixed buffer would cut it, and program item values split at commas.
 */
#include "setup/setup_script.h"

#include <limits>

namespace zx {

namespace {

// The six characters the C locale counts as blanks, tested without depending on the locale.
bool isCBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

} // namespace

bool ProductInfo::complete() const
{
    return !ProductName.empty() && !ProductName2.empty() && !ProductShortName.empty() && !ProgramFileName.empty() &&
           !DestinationInput.empty();
}

ProductInfo readProductInfo(const ProfileFile& script)
{
    ProductInfo info;
    info.ProductName = script.getString(ApplicationSection, "Name", "", ProductNameBuffer);
    info.ProductName2 = script.getString(ApplicationSection, "Name2", "", ProductNameBuffer);
    info.ProductShortName = script.getString(ApplicationSection, "NameShort", "", ProductNameBuffer);
    info.ProgramFileName = script.getString(ApplicationSection, "NameExe", "", ProductNameBuffer);
    info.DestinationInput = script.getString(ApplicationSection, "Pfad", "", ScriptPathBuffer);
    return info;
}

std::int64_t readNeededBytes(const ProfileFile& script)
{
    // An absent key comes back as the empty default, which parses to 0.
    return parseNeededBytes(script.getString(ApplicationSection, "Benoetigter Speicherplatz", "", NeededBytesBuffer));
}

std::int64_t parseNeededBytes(std::string_view text)
{
    // Example: "  -42kB" skips two blanks, takes the sign, reads 42 and returns -42.
    std::size_t i = 0;
    while (i < text.size() && isCBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Stops before n * 10 + digit would pass the maximum, so twenty nines after a minus sign
        // give the negated maximum.
        if (n > (Max - digit) / 10) {
            n = Max;
            break;
        }
        n = n * 10 + digit;
    }
    return negative ? -n : n;
}

std::string readGroupName(const ProfileFile& script)
{
    return script.getString(ApplicationSection, "Gruppenname", "", GroupNameBuffer);
}

std::vector<std::string> readKeyList(const ProfileFile& script, std::string_view section, std::size_t bufferSize)
{
    // Below two bytes there is no room for the two closing zero bytes, so the list is empty.
    if (bufferSize < 2) return {};
    std::string buffer;
    for (const std::string& key : script.keys(section, bufferSize)) {
        buffer += key;
        buffer += '\0';
    }
    // Example with bufferSize 8 and keys "abc" and "defg": the nine bytes "abc\0defg\0" plus one
    // do not fit, so they are cut to "abc\0de" and ended with two zeros, giving the keys "abc" and
    // "de".
    if (buffer.size() + 1 > bufferSize) buffer.resize(bufferSize - 2);
    buffer += '\0';
    buffer += '\0';

    // Walk it as a reader of the buffer does: names up to each zero byte, until an empty one.
    std::vector<std::string> keys;
    std::size_t pos = 0;
    // An empty key name would also end the walk, like the final zero byte.
    while (pos < buffer.size() && buffer[pos] != '\0') {
        const std::size_t end = buffer.find('\0', pos);
        keys.emplace_back(buffer, pos, end - pos);
        pos = end + 1;
    }
    return keys;
}

std::string readEntryValue(const ProfileFile& script, std::string_view section, std::string_view key)
{
    return script.getString(section, key, "", EntryValueBuffer);
}

ProgramItem splitProgramItem(std::string_view value)
{
    // Example: "Zarnix,1,x" gives name "Zarnix" and flag "1"; "Zarnix," gives an empty flag.
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) return {std::string(value), {}};
    std::string_view flag = value.substr(comma + 1);
    flag = flag.substr(0, flag.find(','));
    return {std::string(value.substr(0, comma)), std::string(flag)};
}

} // namespace zx
