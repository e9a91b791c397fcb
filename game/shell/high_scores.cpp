/*
 * Keeps the table best first. The defaults fall from 10000 to 1000, a new score's place is found
 * by scanning upward from the bottom, and an insert pushes the lower entries down and drops the
 * last. Each place is stored as four keys in the settings section, and every key that is not found
 * reads back as the place's default.
 */
#include "game/shell/high_scores.h"

#include <cstdio>

#include "common/text/utf8.h"
#include "game/shell/settings.h"

namespace zx {

namespace {

std::string cut(const std::string& text, std::size_t length) { return std::string(cutUtf8(text, length)); }

} // namespace

// Place p scores (11 - p) * 1000, so place 1 scores 10000 and place 10 scores 1000.
HighScoreEntry defaultHighScore(std::int32_t place) { return {"---", "---", (11 - place) * 1000, "---"}; }

void eraseHighScores(HighScoreTable& table)
{
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) table[static_cast<std::size_t>(p - 1)] = defaultHighScore(p);
}

std::int32_t highScorePlace(const HighScoreTable& table, std::int32_t score)
{
    // A score equal to place 10's score does not enter the table.
    if (score <= table.back().Score) return 0;
    // Directly below the lowest entry that is not lower, scanning from place 10 upwards.
    std::int32_t place = HighScorePlaces;
    while (place > 1 && table[static_cast<std::size_t>(place - 2)].Score < score) --place;
    return place;
}

void insertHighScore(HighScoreTable& table, std::int32_t place, const std::string& name, const std::string& date,
                     std::int32_t score, const std::string& levelText)
{
    // The 0 that highScorePlace returns for no place leaves the table untouched.
    if (place < 1 || place > HighScorePlaces) return;
    const auto at = static_cast<std::size_t>(place - 1);
    // Copying from the bottom up moves each entry before it is overwritten, and the old place 10
    // falls off.
    for (std::size_t i = table.size() - 1; i > at; --i) table[i] = table[i - 1];
    table[at] = {cut(name, HighScoreNameLength), cut(date, HighScoreDateLength), score,
                 cut(levelText, HighScoreLevelLength)};
}

std::string highScoreKey(std::int32_t place, const char* field)
{
    char key[32];
    // For example, place 3 with field "Name" gives "HS03Name".
    std::snprintf(key, sizeof key, "HS%02d%s", place, field);
    return key;
}

void readHighScores(const ProfileFile& profile, HighScoreTable& table)
{
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
        const HighScoreEntry d = defaultHighScore(p);
        HighScoreEntry& e = table[static_cast<std::size_t>(p - 1)];
        e.Name = profile.getString(SettingsSection, highScoreKey(p, "Name"), d.Name, HighScoreNameLength + 1);
        e.Date = profile.getString(SettingsSection, highScoreKey(p, "Date"), d.Date, HighScoreDateLength + 1);
        e.Score = profile.getInt(SettingsSection, highScoreKey(p, "Score"), d.Score);
        e.LevelText =
            profile.getString(SettingsSection, highScoreKey(p, "Level"), d.LevelText, HighScoreLevelLength + 1);
    }
}

void writeHighScores(ProfileFile& profile, const HighScoreTable& table)
{
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
        const HighScoreEntry& e = table[static_cast<std::size_t>(p - 1)];
        profile.writeString(SettingsSection, highScoreKey(p, "Name"), e.Name);
        profile.writeString(SettingsSection, highScoreKey(p, "Date"), e.Date);
        // The score is stored as decimal text and read back by getInt.
        profile.writeString(SettingsSection, highScoreKey(p, "Score"), std::to_string(e.Score));
        profile.writeString(SettingsSection, highScoreKey(p, "Level"), e.LevelText);
    }
}

} // namespace zx
