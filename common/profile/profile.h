#pragma once
// Profile (INI) files with the behaviour Windows programs expect: sections and keys match without
// regard to case, values come back trimmed, and writing a key keeps every other line of the file
// as it was (other sections, unknown keys, comments).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"

namespace zx {

class ProfileFile {
public:
    // Parses profile text. Any bytes are accepted; lines that are neither a section header nor a
    // key are kept as they are and otherwise ignored.
    static ProfileFile parse(std::string_view text);

    std::string text() const;

    // The value as written (surrounding blanks removed, one pair of matching quotes removed),
    // or nothing when the section or key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // GetPrivateProfileString: the value or the default, cut to bufferSize − 1 bytes, never
    // inside a UTF-8 character.
    std::string getString(std::string_view section, std::string_view key, std::string_view fallback,
                          std::size_t bufferSize) const;

    // GetPrivateProfileInt: leading blanks, an optional sign and the decimal digits that follow;
    // the default when the key is absent, 0 when it holds no number.
    std::int32_t getInt(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // The section's keys in file order (the first of duplicates only), as a program enumerating
    // them sees them. With a byteLimit the list stops once the names, each with the zero byte
    // that ends it in a key-list buffer, fill that many bytes (the last name may go past it).
    std::vector<std::string> keys(std::string_view section, std::size_t byteLimit = SIZE_MAX) const;

    bool hasSection(std::string_view section) const;

    // WritePrivateProfileString: replaces the key's line, or adds the key at the end of its
    // section, or adds the section at the end of the file. The value is cut at its first CR, LF
    // or NUL.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string raw;
        std::string key; // for key lines: the key as written, trimmed
        bool isKey = false;
    };
    struct Section {
        std::string name; // as written; empty with no header for lines before the first section
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);
    static const Line* findKey(const Section& section, std::string_view key);

    std::vector<Section> sections_;
};

// Reads a profile file; a missing or unreadable file is an empty profile.
ProfileFile loadProfile(const std::filesystem::path& path);

struct ProfileRead {
    ReadStatus status = ReadStatus::Missing;
    ProfileFile profile; // the whole file when status is Read, else empty
};

// The whole profile file, or why it could not be read whole: a caller that writes the file back
// must not write over one it has seen only part of.
ProfileRead readProfile(const std::filesystem::path& path);

// Writes through a temporary file and a rename; false (old file untouched) on failure.
bool saveProfile(const std::filesystem::path& path, const ProfileFile& profile);

} // namespace zx
