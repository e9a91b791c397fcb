#pragma once
// The installer's script "SETUP.INI", read the way the installer reads it: each value through a
// buffer of a fixed size, the key names of a section all at once into one buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/profile/profile.h"

namespace zx {

inline constexpr std::string_view ApplicationSection = "Applikation";
inline constexpr std::string_view FilesSection = "Dateien";
inline constexpr std::string_view ProgramItemsSection = "Programmsymbole";

// Buffer sizes, terminator included.
inline constexpr std::size_t ProductNameBuffer = 254; // "Name", "Name2", "NameShort", "NameExe"
inline constexpr std::size_t ScriptPathBuffer = 259;  // "Pfad"
inline constexpr std::size_t DialogPathBuffer = 260;  // what the user types in SETUP
inline constexpr std::size_t NeededBytesBuffer = 19;  // "Benoetigter Speicherplatz"
inline constexpr std::size_t GroupNameBuffer = 79;    // "Gruppenname"
inline constexpr std::size_t EntryValueBuffer = 254;  // values of "Dateien" and "Programmsymbole"
inline constexpr std::size_t KeyListBuffer = 9999;    // all key names of a section

struct ProductInfo {
    std::string ProductName;      // "Name"
    std::string ProductName2;     // "Name2"
    std::string ProductShortName; // "NameShort"
    std::string ProgramFileName;  // "NameExe"
    std::string DestinationInput; // "Pfad"

    // All five are needed before anything is shown.
    bool complete() const;
};

ProductInfo readProductInfo(const ProfileFile& script);

// "Benoetigter Speicherplatz": absent reads as 0.
std::int64_t readNeededBytes(const ProfileFile& script);

// Leading blanks, an optional sign, then decimal digits up to the first other character; no
// digits give 0. Saturates rather than overflows (the script's 18 characters never get there).
std::int64_t parseNeededBytes(std::string_view text);

std::string readGroupName(const ProfileFile& script);

// The section's key names in file order as they come out of a KeyListBuffer-byte buffer: names
// follow each other with a zero byte after each and one more at the end. When they do not fit,
// the list is cut so that it still ends with two zero bytes, and the last name that is left
// may be cut short.
std::vector<std::string> readKeyList(const ProfileFile& script, std::string_view section,
                                     std::size_t bufferSize = KeyListBuffer);

std::string readEntryValue(const ProfileFile& script, std::string_view section, std::string_view key);

// A "Programmsymbole" value: the item name before the first comma, the flag up to the next comma.
// A value without a comma is all item name, with an empty flag (so its command line takes the
// Windows directory and the destination directory, like any flag other than "1").
struct ProgramItem {
    std::string name;
    std::string flag;
};

ProgramItem splitProgramItem(std::string_view value);

} // namespace zx
