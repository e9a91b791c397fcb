/*
 * Finds the tracks of the virtual CD. parseCdTrackName turns a file name into a track number and a
 * rank taken from its extension. findCdTracks keeps, for each number, the file of lowest rank and
 * lists numbers from 1 up to the first gap. Case is ignored through an ASCII-only lower, which
 * does not depend on the locale.
 */
#include "game/audio/cd_track_folder.h"

#include <array>
#include <map>
#include <system_error>

namespace zx {

namespace {

constexpr std::int32_t MaxTrackNumber = 99;
constexpr std::array<std::string_view, 3> TrackKinds{".wav", ".flac", ".ogg"};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

} // namespace

std::filesystem::path virtualCdFolder(const char* cdDirVariable, const std::filesystem::path& dataDirectory)
{
    // An empty value counts as unset.
    if (cdDirVariable != nullptr && *cdDirVariable != '\0') return std::filesystem::path(cdDirVariable);
    return dataDirectory / "cd";
}

std::optional<CdTrackName> parseCdTrackName(std::string_view fileName)
{
    constexpr std::string_view word = "track";
    if (fileName.size() < word.size() || !equalsIgnoringCase(fileName.substr(0, word.size()), word))
        return std::nullopt;
    std::size_t pos = word.size();
    std::int32_t number = 0;
    std::size_t digits = 0;
    // Reading up to four digits lets a fourth one be seen and rejected: "Track007.wav" is track 7,
    // while "Track0001.wav", "Track00.wav" and "Track100.wav" are refused.
    while (pos < fileName.size() && fileName[pos] >= '0' && fileName[pos] <= '9' && digits < 4) {
        number = number * 10 + (fileName[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || digits > 3 || number < 1 || number > MaxTrackNumber) return std::nullopt;
    // The extension must be the whole rest of the name, so "Track01.wav.bak" is refused; the rank
    // is its index in TrackKinds.
    const std::string_view kind = fileName.substr(pos);
    for (std::size_t k = 0; k < TrackKinds.size(); ++k)
        if (equalsIgnoringCase(kind, TrackKinds[k])) return CdTrackName{number, static_cast<std::int32_t>(k)};
    return std::nullopt;
}

std::vector<std::filesystem::path> findCdTracks(const std::filesystem::path& folder)
{
    std::map<std::int32_t, std::pair<std::int32_t, std::filesystem::path>> best;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return {};
    for (const std::filesystem::directory_entry& entry : it) {
        if (!entry.is_regular_file(error)) continue;
        const auto name = parseCdTrackName(entry.path().filename().string());
        if (!name) continue;
        auto found = best.find(name->number);
        // On equal rank, the file the directory listed first stays.
        if (found == best.end() || name->rank < found->second.first) best[name->number] = {name->rank, entry.path()};
    }
    std::vector<std::filesystem::path> tracks;
    // Files numbered 1, 2 and 4 give a disc of two tracks.
    for (std::int32_t n = 1; best.count(n) != 0; ++n) tracks.push_back(best[n].second);
    return tracks;
}

} // namespace zx
