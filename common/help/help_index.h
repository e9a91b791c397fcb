#pragma once
// The help's keyword index: which page, and which place on it, a keyword opens. The index is a
// text file in the help folder, one entry a line:
//
//   keyword<TAB>page.html#anchor
//
// The anchor is optional. Blank lines and lines starting with '#' are skipped. Keywords are found
// without regard to case or to runs of blanks, so "new  game" finds "New Game".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zx {

// The files of the help folder that the programs open by name.
inline constexpr const char* HelpContentsPage = "contents.html";
inline constexpr const char* HelpUsingHelpPage = "using_help.html";
inline constexpr const char* HelpIndexFile = "keywords.txt";

struct HelpTopic {
    std::string page;   // a file name inside the help folder
    std::string anchor; // a place on the page; empty for its top

    bool operator==(const HelpTopic&) const = default;
};

struct HelpIndexEntry {
    std::string keyword;
    HelpTopic topic;
};

class HelpIndex {
public:
    // Lines that do not fit the form (no tab, an empty keyword, a page name that would leave the
    // help folder, a keyword given twice) are left out; badLines() lists their numbers, from 1.
    static HelpIndex parse(std::string_view text);

    std::optional<HelpTopic> find(std::string_view keyword) const;

    // In the order of the file.
    const std::vector<HelpIndexEntry>& entries() const { return entries_; }
    const std::vector<int>& badLines() const { return badLines_; }

private:
    std::vector<HelpIndexEntry> entries_;
    std::unordered_map<std::string, std::size_t> byKeyword_; // folded keyword → its entry
    std::vector<int> badLines_;
};

// The index file read whole; nothing when it cannot be read or is far larger than any index.
std::optional<HelpIndex> loadHelpIndex(const std::filesystem::path& file);

// The help folder of a data directory: its help/ folder, or the directory itself when the pages
// lie beside the other data (an installed copy keeps every file in one folder).
std::filesystem::path helpDirectoryOf(const std::filesystem::path& dataDirectory);

// A plain file name such as "editor.html": letters, digits, '_', '-' and '.', not starting with
// a dot, so a page named in the index can never reach outside the help folder.
bool isHelpPageName(std::string_view name);

// The keyword as the index compares it: blanks at the ends dropped, inner runs of blanks made
// one space, ASCII letters in lower case.
std::string foldHelpKeyword(std::string_view keyword);

} // namespace zx
