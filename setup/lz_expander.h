#pragma once
// Expansion of the files the script marks "CMP" (LZ-compressed with the SZDD header, whose
// header keeps the last character of the original name).

#include <optional>
#include <string>

namespace zx {

enum class LzExpandResult {
    Expanded,
    CannotOpenSource,        // missing, unreadable, or damaged compressed data
    CannotCreateDestination, // includes a write that fails on the way
};

class LzExpander {
public:
    virtual ~LzExpander() = default;
    // The name the file had before compression: the source path with the last character of its
    // name replaced from the header (the path itself when the file is not compressed). Nothing
    // when no name can be formed.
    virtual std::optional<std::string> expandedName(const std::string& source) = 0;
    // Expands source into destination, replacing it (an uncompressed source is copied as it is).
    // The whole source is checked before the destination is touched, and a failure leaves no
    // destination behind that looks complete.
    virtual LzExpandResult expand(const std::string& source, const std::string& destination) = 0;
};

// Serves a build without an expander: no compressed file can be named, so it cannot be installed.
class NullLzExpander final : public LzExpander {
public:
    std::optional<std::string> expandedName(const std::string&) override { return std::nullopt; }
    LzExpandResult expand(const std::string&, const std::string&) override { return LzExpandResult::CannotOpenSource; }
};

} // namespace zx
