#pragma once
// The table of the ten best games, stored with the settings.

#include <array>
#include <cstdint>
#include <string>

#include "common/profile/profile.h"

namespace zx {

struct HighScoreEntry {
    std::string Name; // at most 49 bytes of UTF-8, never a character cut in two
    std::string Date; // at most 19 bytes
    std::int32_t Score = 0;
    std::string LevelText; // at most 49 bytes

    bool operator==(const HighScoreEntry&) const = default;
};

inline constexpr std::int32_t HighScorePlaces = 10;
inline constexpr std::size_t HighScoreNameLength = 49;
inline constexpr std::size_t HighScoreDateLength = 19;
inline constexpr std::size_t HighScoreLevelLength = 49;

using HighScoreTable = std::array<HighScoreEntry, HighScorePlaces>; // place 1 first

HighScoreEntry defaultHighScore(std::int32_t place);
void eraseHighScores(HighScoreTable& table);

// Place (1..10) a score would take, or 0 when it is not above place 10. Equal scores go below.
std::int32_t highScorePlace(const HighScoreTable& table, std::int32_t score);

// Moves the entries from `place` down one and fills the place; texts are cut to their lengths.
void insertHighScore(HighScoreTable& table, std::int32_t place, const std::string& name, const std::string& date,
                     std::int32_t score, const std::string& levelText);

// Key names "HS%02ldName" and so on, for place 1..10.
std::string highScoreKey(std::int32_t place, const char* field);

void readHighScores(const ProfileFile& profile, HighScoreTable& table);
void writeHighScores(ProfileFile& profile, const HighScoreTable& table);

} // namespace zx
