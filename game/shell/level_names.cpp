/*
 * Works out the captions and window titles of levels whose file names end in digits before ".zxl".
 * stepName moves both the path and the file name on to the next level, keeping the number's width.
 * SetLevelCaption and SetLevelText record the first and the current level number, and build "Cave
 * 3", "Cave 3-5" or "Cave 3-Exit" style text from them.
 */
#include "game/shell/level_names.h"

#include <cstdio>
#include <limits>

#include "common/level/parse_digits.h"

namespace zx {

namespace {

constexpr std::int32_t MaxNumber = std::numeric_limits<std::int32_t>::max();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Steps the digits directly before ".zxl" in place; false when there are none or no ".zxl".
bool stepName(std::string& name)
{
    // At least one character must come before ".zxl".
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".zxl") != 0) return false;
    const std::size_t end = name.size() - 4;
    std::size_t start = end;
    while (start > 0 && isDigit(name[start - 1])) --start;
    const std::size_t digits = end - start;
    if (digits == 0) return false;
    // In 64 bits: a name ending in 2147483647 must step to ...2147483648, not wrap.
    const std::int64_t next = std::int64_t{ParseDigits(name.substr(start, digits), 0, MaxNumber)} + 1;
    char padded[32];
    // The number is zero-padded to 20 digits and its last `digits` characters replace the old
    // digits, so "level009.zxl" becomes "level010.zxl".
    std::snprintf(padded, sizeof padded, "%020lld", static_cast<long long>(next));
    const std::string text = padded;
    const std::size_t take = std::min(digits, text.size());
    name.replace(end - take, take, text.substr(text.size() - take));
    return true;
}

} // namespace

LevelNameParts splitLevelName(const std::string& fileName)
{
    LevelNameParts parts;
    // The last four characters are dropped whatever they are. A name of four characters or fewer
    // gives an empty stem, and so an empty number.
    parts.stem = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
    std::size_t start = parts.stem.size();
    while (start > 0 && isDigit(parts.stem[start - 1])) --start;
    parts.trailingNumber = parts.stem.substr(start);
    parts.prefix = parts.stem.substr(0, start);
    return parts;
}

void SetLevelCaption(LevelNames& names, bool recordFirst)
{
    const LevelNameParts parts = splitLevelName(names.LevelFileName);
    if (!parts.trailingNumber.empty()) {
        const std::int32_t n = ParseDigits(parts.trailingNumber, 0, MaxNumber);
        // Leading zeros are lost here: "Cave007.zxl" gives the caption "Cave 7" and number 7.
        names.LevelCaption = parts.prefix + " " + std::to_string(n);
        if (recordFirst) names.FirstLevelNumber = n;
        names.CurrentLevelNumber = n;
    } else {
        names.LevelCaption = parts.stem;
        // -1 marks a level without a number. SetLevelText then falls back to the bare stem.
        if (recordFirst) names.FirstLevelNumber = -1;
        names.CurrentLevelNumber = -1;
    }
}

bool NextLevelNames(LevelNames& names)
{
    // The path is stepped first, and the file name is stepped only when the path was.
    if (!stepName(names.LevelPath)) return false;
    return stepName(names.LevelFileName);
}

void SetLevelText(LevelNames& names, bool finished)
{
    const LevelNameParts parts = splitLevelName(names.LevelFileName);
    if (!parts.trailingNumber.empty() && names.FirstLevelNumber != -1) {
        const std::string first = parts.prefix + " " + std::to_string(names.FirstLevelNumber);
        const bool same = names.FirstLevelNumber == names.CurrentLevelNumber;
        // With first level 3 and current level 5, a finished run reads "Cave 3-Exit". When the
        // first and current levels are both 3, it reads "Cave 3 finished".
        if (finished) names.LevelCaption = first + (same ? " finished" : "-Exit");
        else
            names.LevelCaption = same ? parts.prefix + " " + std::to_string(names.CurrentLevelNumber)
                                      : first + "-" + std::to_string(names.CurrentLevelNumber);
    } else {
        names.LevelCaption = finished ? parts.stem + " finished" : parts.stem;
    }
}

std::string levelTitle(const LevelNames& names) { return "Zarnix - " + names.LevelCaption; }
std::string demoTitle(const LevelNames& names) { return "Zarnix - " + names.LevelCaption + " (Demo Mode)"; }

} // namespace zx
