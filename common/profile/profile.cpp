/*
 * Keeps a profile as sections of lines, each holding its raw text, so text() writes back
 * everything parse read. parse sorts lines into a headerless leading section and one section per
 * bracketed header, and marks key lines. Lookups find the first section and the first key whose
 * names match regardless of ASCII case. writeString edits or inserts lines in place. The file
 * functions read at most 16 MiB.
 */
#include "common/profile/profile.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "common/io/file_io.h"
#include "common/text/utf8.h"

namespace zx {

namespace {

// Profiles are far smaller than this; a bigger file is read only up to here.
constexpr std::uint64_t MaxProfileBytes = 16u * 1024u * 1024u;

// The explicit length puts the NUL into the set; the literal alone would end before it.
constexpr std::string_view LineEnds("\r\n\0", 3);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; other bytes, UTF-8 included, compare exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Hashes the lower-cased bytes, so names that sameName treats as equal always hash alike, as the
// set in keys needs.
struct FoldedHash {
    std::size_t operator()(std::string_view s) const
    {
        std::uint64_t h = 0xCBF29CE484222325u; // FNV-1a over the lower-case letters
        for (const char c : s) h = (h ^ static_cast<std::uint8_t>(lower(c))) * 0x100000001B3u;
        return static_cast<std::size_t>(h);
    }
};

struct SameName {
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

std::string_view unquote(std::string_view v)
{
    // Removes only a matching pair: "a b" gives a b, while "x' stays as written.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

} // namespace

ProfileFile ProfileFile::parse(std::string_view text)
{
    ProfileFile profile;
    // This section has no header, so findSection never returns it and no key is ever written into
    // it.
    profile.sections_.push_back({}); // lines before the first header
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        // After the last line pos passes the end, so text ending in '\n' yields no empty line
        // after it.
        pos = end + 1;
        // One CR before the LF is dropped, so text() writes CRLF files back with LF endings.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        const std::string_view content = trim(raw);
        // A header is any trimmed line starting with '['. The name runs to the first ']', or to
        // the end of the line if there is none, and is trimmed: "[ Game ] x" names Game.
        if (!content.empty() && content.front() == '[') {
            std::string_view name = content.substr(1);
            const std::size_t close = name.find(']');
            if (close != std::string_view::npos) name = name.substr(0, close);
            profile.sections_.push_back({std::string(trim(name)), true, {}});
            profile.sections_.back().lines.push_back({std::string(raw), {}, false});
            continue;
        }
        Line line{std::string(raw), {}, false};
        const std::size_t eq = content.find('=');
        // Lines starting with ';' are comments. A line like "=5" has an empty key and is not a key
        // line.
        if (!content.empty() && content.front() != ';' && eq != std::string_view::npos) {
            line.key = std::string(trim(content.substr(0, eq)));
            line.isKey = !line.key.empty();
        }
        profile.sections_.back().lines.push_back(std::move(line));
    }
    return profile;
}

std::string ProfileFile::text() const
{
    std::string out;
    for (const Section& s : sections_)
        for (const Line& l : s.lines) {
            out += l.raw;
            // Every line ends in '\n', the last one too: "a=1" comes back as "a=1\n".
            out += '\n';
        }
    return out;
}

const ProfileFile::Section* ProfileFile::findSection(std::string_view name) const
{
    for (const Section& s : sections_)
        if (s.hasHeader && sameName(s.name, name)) return &s;
    return nullptr;
}

ProfileFile::Section* ProfileFile::findSection(std::string_view name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const ProfileFile::Line* ProfileFile::findKey(const Section& section, std::string_view key)
{
    for (const Line& l : section.lines)
        if (l.isKey && sameName(l.key, key)) return &l;
    return nullptr;
}

bool ProfileFile::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const Line* l = findKey(*s, key);
    if (!l) return std::nullopt;
    const std::string_view raw = l->raw;
    // Every key line holds '=', and the value is everything after the first one: "k = a=b" gives
    // a=b.
    return std::string(unquote(trim(raw.substr(raw.find('=') + 1))));
}

std::string ProfileFile::getString(std::string_view section, std::string_view key, std::string_view fallback,
                                   std::size_t bufferSize) const
{
    // A missing key gives the fallback, trimmed but not unquoted.
    const std::string v = value(section, key).value_or(std::string(trim(fallback)));
    if (bufferSize == 0) return {};
    // Keeps at most bufferSize − 1 bytes, leaving room for a terminator: a size of 4 keeps 3.
    return std::string(cutUtf8(v, bufferSize - 1));
}

std::int32_t ProfileFile::getInt(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    const auto v = value(section, key);
    if (!v) return fallback;
    std::string_view s = trim(*v);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Wraps like the 32-bit conversion does; the cast keeps it defined.
    std::uint32_t n = 0;
    for (const char c : s) {
        // Stops at the first non-digit, so "12ab" gives 12 and "x" gives 0.
        if (c < '0' || c > '9') break;
        n = n * 10u + static_cast<std::uint32_t>(c - '0');
    }
    // Unsigned arithmetic makes overflow and negation wrap modulo 2^32: "4294967297" gives 1 and
    // "-1" gives −1.
    if (negative) n = 0u - n;
    return static_cast<std::int32_t>(n);
}

std::vector<std::string> ProfileFile::keys(std::string_view section, std::size_t byteLimit) const
{
    std::vector<std::string> out;
    const Section* s = findSection(section);
    if (!s) return out;
    // The names seen so far, compared as sameName() does, so a long section stays linear.
    std::unordered_set<std::string_view, FoldedHash, SameName> seen;
    std::size_t bytes = 0;
    for (const Line& l : s->lines) {
        // The limit is checked before each name, so the name that crosses it is still returned.
        if (bytes >= byteLimit) break;
        // seen holds views into the section's own key strings, which do not change during this
        // call.
        if (!l.isKey || !seen.insert(l.key).second) continue;
        out.push_back(l.key);
        // Adds one for the zero byte that ends each name in a key list.
        bytes += l.key.size() + 1;
    }
    return out;
}

void ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    Section* s = findSection(section);
    // A missing section is added at the end of the file, under the header "[" + name + "]".
    if (!s) {
        Section added{std::string(section), true, {}};
        added.lines.push_back({"[" + std::string(section) + "]", {}, false});
        sections_.push_back(std::move(added));
        s = &sections_.back();
    }
    // A value is one line: a line break in it would start keys or sections of its own.
    const std::string raw = std::string(key) + "=" + std::string(value.substr(0, value.find_first_of(LineEnds)));
    for (Line& l : s->lines) {
        if (l.isKey && sameName(l.key, key)) {
            l.raw = raw;
            return;
        }
    }
    // After the section's last non-blank line, so blank lines keep separating sections.
    auto insertAt = s->lines.end();
    while (insertAt != s->lines.begin() && trim(std::prev(insertAt)->raw).empty()) --insertAt;
    s->lines.insert(insertAt, Line{raw, std::string(key), true});
}

ProfileFile loadProfile(const std::filesystem::path& path)
{
    const auto bytes = readFileBytes(path, MaxProfileBytes);
    // An unreadable file gives the same result as empty text: one headerless section and no keys.
    if (!bytes) return ProfileFile::parse({});
    return ProfileFile::parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

ProfileRead readProfile(const std::filesystem::path& path)
{
    const WholeFile file = readWholeFile(path, MaxProfileBytes);
    ProfileRead read;
    read.status = file.status;
    // Any other status leaves the profile empty, so a caller can tell a partial or failed read
    // from an empty file.
    if (file.status == ReadStatus::Read)
        read.profile = ProfileFile::parse({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
    return read;
}

bool saveProfile(const std::filesystem::path& path, const ProfileFile& profile)
{
    const std::string text = profile.text();
    return writeFileReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace zx
