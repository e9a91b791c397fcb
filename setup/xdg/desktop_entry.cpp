/*
 * Turns menu data into freedesktop files: desktop ids built from group and item names, desktop
 * entries, directory entries and merged menu text, plus the escaping each needs. Program Manager
 * command lines are split into arguments, with drive paths resolved through the drive table to
 * native paths by trying ever longer runs of words against the disk. Exec values are quoted per
 * argument and then escaped again as desktop string values, the two levels the specification
 * defines.
 */
#include "setup/xdg/desktop_entry.h"

#include "setup/file_system_std.h"

#include <array>
#include <cstdint>
#include <system_error>

namespace zx {

namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Writes "_" and two upper-case hex digits: a blank, 0x20, becomes "_20".
void appendHex(std::string& out, unsigned char byte)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    out += '_';
    out += Digits[byte >> 4];
    out += Digits[byte & 15];
}

bool startsWithDrive(std::string_view word)
{
    return word.size() >= 2 && word[1] == ':' &&
           ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'));
}

// Splits at each single blank, so two blanks in a row leave an empty word and a trailing blank
// leaves an empty last word; tabs stay inside words.
std::vector<std::string_view> splitAtBlanks(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ') {
            words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return words;
}

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // The whole sequence, bytes i to i + extra, must lie inside the text.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // The smallest code point for each length, so overlong forms such as C0 80 are rejected,
        // as are surrogates and values past 0x10FFFF.
        constexpr std::array<std::uint32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
        if (cp < Smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Each Latin-1 byte is its own code point: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Escapes &, <, > and double quotes; other bytes, apostrophes included, pass unchanged.
std::string xmlEscaped(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A path in a desktop file: as text, with the value escapes.
std::string pathValue(const std::filesystem::path& p) { return desktopStringValue(p.string()); }

struct ProgramCategories {
    std::string_view program;
    std::string_view categories;
};

// Matched against the program's whole file name, case and all.
constexpr std::array<ProgramCategories, 2> KnownPrograms{{
    {"zarnix", "Game;ActionGame;LogicGame;"},
    {"zxledit", "Game;"},
}};
constexpr std::string_view OtherCategories = "Game;";

} // namespace

// "Level Editor" gives "Level_20Editor", "2nd" gives "_32nd", and a dot becomes "_2E", so an
// element never holds a dot, which isItemFileOf relies on.
std::string nameElement(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A name element may not start with a digit.
        if (isAlnum(c) && !(i == 0 && isDigit(c))) out += c;
        else appendHex(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string groupId(std::string_view group) { return std::string(DesktopIdPrefix) + nameElement(group); }

std::string itemId(std::string_view group, std::string_view item)
{
    if (item == group) return groupId(group);
    return groupId(group) + "." + nameElement(item);
}

bool isItemFileOf(std::string_view fileName, std::string_view group)
{
    constexpr std::string_view Suffix = ".desktop";
    const std::string own = groupId(group);
    if (!fileName.ends_with(Suffix)) return false;
    const std::string_view id = fileName.substr(0, fileName.size() - Suffix.size());
    if (id == own) return true;
    // The dot after the group id keeps "org.zarnix.ZarnixTwo.desktop" from counting as an item of
    // "Zarnix".
    if (!id.starts_with(own + ".")) return false;
    const std::string_view element = id.substr(own.size() + 1);
    // Exactly one further element: "org.zarnix.Zarnix.Level_20Editor.desktop" belongs to "Zarnix",
    // a name with another dot after the group id does not.
    return !element.empty() && element.find('.') == std::string_view::npos;
}

std::vector<std::string> commandLineArguments(std::string_view commandLine, const DriveTable& drives)
{
    const auto resolved = [&drives](std::string_view dosPath) { return resolveDosPath(drives, dosPath); };
    const std::vector<std::string_view> words = splitAtBlanks(commandLine);
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Empty words from repeated blanks are dropped when they stand alone.
        if (words[i].empty()) continue;
        if (!startsWithDrive(words[i])) {
            arguments.emplace_back(words[i]);
            continue;
        }
        // The longest run of words that names something on the disk; else the word alone.
        std::size_t last = i;
        std::string joined(words[i]);
        std::string longest = joined;
        // Every longer run is tried to the end, not only until the first miss: with "C:\My",
        // "Games\zarnix" and "-x", the two-word join exists and is kept while the three-word one
        // does not. Empty words still add their blank, so double blanks survive inside a joined
        // path.
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            joined += ' ';
            joined += words[j];
            const auto native = resolved(joined);
            std::error_code ec;
            // The error_code form keeps a failing check from throwing; it just counts as not
            // found.
            if (native && std::filesystem::exists(*native, ec)) {
                last = j;
                longest = joined;
            }
        }
        const auto native = resolved(longest);
        // A drive letter the table cannot resolve leaves the text as written.
        arguments.push_back(native ? native->string() : longest);
        // The loop's ++i then moves past the words the run took.
        i = last;
    }
    return arguments;
}

std::string quoteExecArgument(std::string_view argument)
{
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    // Example: My Game is written inside double quotes, 100% becomes 100%%, and an empty argument
    // becomes a pair of quotes so it still counts as an argument.
    const bool quote = argument.empty() || argument.find_first_of(Reserved) != std::string_view::npos;
    if (quote) out += '"';
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        // Doubled whether quoted or not, as a lone "%" starts a field code.
        if (c == '%') out += '%';
        out += c;
    }
    if (quote) out += '"';
    return out;
}

std::string desktopStringValue(std::string_view text)
{
    // One invalid byte sends the whole text through Latin-1, valid multibyte parts included.
    const std::string utf8 = validUtf8(text) ? std::string(text) : latin1ToUtf8(text);
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\') out += "\\\\";
        else if (i == 0 && c == ' ') out += "\\s";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) out += ' ';
        else out += c;
    }
    return out;
}

std::string categoriesFor(const std::filesystem::path& program)
{
    const std::string name = program.filename().string();
    for (const ProgramCategories& known : KnownPrograms)
        if (name == known.program) return std::string(known.categories);
    return std::string(OtherCategories);
}

std::string desktopEntryText(const DesktopItem& item)
{
    std::string exec;
    // Desktops look the program up before they undo the "%%" of the field codes, so a program
    // whose path holds "%" would be taken for missing and its entry hidden; env, found on every
    // system, starts it instead, from an argument where the "%%" has been undone.
    if (!item.arguments.empty() && item.arguments[0].find('%') != std::string::npos) exec = "env";
    for (const std::string& argument : item.arguments) {
        if (!exec.empty()) exec += ' ';
        exec += quoteExecArgument(argument);
    }
    // Exec goes through desktopStringValue, so each backslash the quoting added is doubled again.
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.4\n"
                       "Name=" +
                       desktopStringValue(item.name) +
                       "\n"
                       "Exec=" +
                       desktopStringValue(exec) + "\n";
    // Path and Icon appear only when set.
    if (item.workingDirectory) text += "Path=" + pathValue(*item.workingDirectory) + "\n";
    if (item.icon) text += "Icon=" + pathValue(*item.icon) + "\n";
    text += "Terminal=false\n";
    // Categories are written as given, without value escapes.
    text += "Categories=" + item.categories + "\n";
    return text;
}

std::string directoryEntryText(std::string_view group)
{
    return "[Desktop Entry]\n"
           "Type=Directory\n"
           "Version=1.4\n"
           "Name=" +
           desktopStringValue(group) + "\n";
}

// Puts a submenu named by the group id, with its ".directory" file, inside the Applications menu,
// including each given desktop id by file name.
std::string mergedMenuText(std::string_view group, const std::vector<std::string>& desktopIds)
{
    const std::string id = groupId(group);
    std::string text = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>" +
                       xmlEscaped(id) +
                       "</Name>\n"
                       "    <Directory>" +
                       xmlEscaped(id) +
                       ".directory</Directory>\n"
                       "    <Include>\n";
    for (const std::string& desktopId : desktopIds)
        text += "      <Filename>" + xmlEscaped(desktopId) + "</Filename>\n";
    text += "    </Include>\n"
            "  </Menu>\n"
            "</Menu>\n";
    return text;
}

} // namespace zx
