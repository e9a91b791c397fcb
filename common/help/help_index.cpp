/*
 * Parses the keyword index text into entries kept in file order, plus a map from each folded
 * keyword to that entry's position, and answers lookups by folding the asked keyword the same way.
 * foldHelpKeyword is the one normalisation used by both parse and find, so a stored key and an
 * asked key match exactly when they fold alike. loadHelpIndex reads the file under a size cap
 * before handing its bytes to parse. helpDirectoryOf picks the folder that the index and pages are
 * read from.
 */
#include "common/help/help_index.h"

#include <algorithm>

#include "common/io/file_io.h"

namespace zx {

namespace {

// An index of a few hundred keywords is a few kilobytes; anything this large is not one.
constexpr std::uint64_t MaxIndexBytes = 1u << 20;

// The same six characters std::isspace accepts in the C locale, tested directly.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The characters allowed in an anchor; isHelpPageName also allows '.' for page names.
bool isAnchorChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

bool isHelpPageName(std::string_view name)
{
    // A leading dot rules out "." and "..". Since '/' is never allowed, no accepted name can name
    // another folder.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isAnchorChar(c) || c == '.'; });
}

// Example: "  New \t Game " trims to "New \t Game", the blank run becomes one space, and the
// result is "new game". Bytes outside A–Z pass through unchanged.
std::string foldHelpKeyword(std::string_view keyword)
{
    std::string out;
    bool pendingSpace = false;
    for (const char c : trim(keyword)) {
        if (isBlank(c)) {
            pendingSpace = true;
            continue;
        }
        // The space is written only once a non-blank follows; trim leaves no blanks at the end, so
        // none is ever appended last.
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

HelpIndex HelpIndex::parse(std::string_view text)
{
    HelpIndex index;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte-order mark from an editor
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // When no newline is left, the rest is the last line and the loop ends; a final "\n" gives
        // no extra empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so badLines numbers match the file's
        // own lines.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Judged after trimming, so "  # note" is a comment too.
        if (trim(line).empty() || trim(line).front() == '#') continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            index.badLines_.push_back(lineNumber);
            continue;
        }
        const std::string_view keyword = trim(line.substr(0, tab));
        const std::string_view target = trim(line.substr(tab + 1));
        // Only the first '#' splits: in "a.html#x#y" the anchor "x#y" fails the anchor check and
        // the line is bad.
        const std::size_t hash = target.find('#');
        const std::string_view page = target.substr(0, hash);
        // Without '#' the anchor is empty, which passes all_of.
        const std::string_view anchor = hash == std::string_view::npos ? std::string_view{} : target.substr(hash + 1);
        std::string folded = foldHelpKeyword(keyword);
        const bool anchorOk = std::all_of(anchor.begin(), anchor.end(), isAnchorChar);
        // The earlier checks short-circuit, so a line rejected for its page or anchor never claims
        // its keyword. try_emplace stores entries_.size(), the position the entry gets below. A
        // duplicate inserts nothing and is reported, so the first occurrence wins.
        if (folded.empty() || !isHelpPageName(page) || !anchorOk ||
            !index.byKeyword_.try_emplace(std::move(folded), index.entries_.size()).second) {
            index.badLines_.push_back(lineNumber);
            continue;
        }
        // The keyword is kept as trimmed, not folded.
        index.entries_.push_back({std::string(keyword), {std::string(page), std::string(anchor)}});
    }
    return index;
}

std::optional<HelpTopic> HelpIndex::find(std::string_view keyword) const
{
    const std::string folded = foldHelpKeyword(keyword);
    // An all-blank keyword folds to "", and parse never stores that.
    if (folded.empty()) return std::nullopt;
    const auto it = byKeyword_.find(folded);
    if (it == byKeyword_.end()) return std::nullopt;
    return entries_[it->second].topic;
}

std::optional<HelpIndex> loadHelpIndex(const std::filesystem::path& file)
{
    // Asking for one byte past the cap lets a file of exactly the cap through, while a larger one
    // reads as cap+1 bytes and is refused.
    const std::optional<Bytes> bytes = readFileBytes(file, MaxIndexBytes + 1);
    if (!bytes || bytes->size() > MaxIndexBytes) return std::nullopt;
    // parse only views the bytes, and they outlive the call.
    return HelpIndex::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::filesystem::path helpDirectoryOf(const std::filesystem::path& dataDirectory)
{
    std::error_code ec;
    const std::filesystem::path folder = dataDirectory / "help";
    // ec swallows errors, so a place that cannot be checked counts as not holding the pages. The
    // help/ folder wins when both hold them.
    if (std::filesystem::is_regular_file(folder / HelpContentsPage, ec)) return folder;
    if (std::filesystem::is_regular_file(dataDirectory / HelpContentsPage, ec)) return dataDirectory;
    return folder; // neither: the window says what is missing, naming the usual place
}

} // namespace zx
