#pragma once
// The game's options, kept in one section of the settings file, read once at start and written
// once at exit.

#include <cstdint>
#include <string>

#include "common/profile/profile.h"
#include "game/shell/audio_options.h"
#include "game/shell/display_options.h"
#include "game/shell/high_scores.h"
#include "game/sim/sim_settings.h"

namespace zx {

inline constexpr const char* SettingsFileName = "QuorvelSoft.ini";
inline constexpr const char* SettingsSection = "Zarnix English";

// The rules' settings, which the rules are handed by reference, and the program's own.
struct Settings : SimSettings {
    std::int32_t PerfDisplay = 0;
    std::int32_t SizeMessage = 1;
    std::int32_t ColorMessage = 1;
    std::int32_t QuickHelp = 1;
    std::int32_t SoundEffects = 1;
    std::int32_t SoundEffWhen = 0;
    std::int32_t Music = -1;
    std::string MidiFile;
    std::int32_t StartTrack = 1;
    std::int32_t EndTrack = 25;
    DisplayOptions display; // in a section of its own
    AudioOptions audio;     // and so is this
};

inline constexpr std::size_t MidiFileBuffer = 1024;
// The slowest speeds a settings file may ask for; beyond them play would stand still.
inline constexpr std::int32_t MaxGameSpeed = 10000;
inline constexpr std::int32_t MaxGameSpeedMS = 1000;

// Is this a MIDI file the music can play? Asked once, for the default tune on the first start.
class MidiFileProbe {
public:
    virtual ~MidiFileProbe() = default;
    virtual bool canOpen(const std::string& path) = 0;
};

// Fills the settings and the high-score table from the profile. Values are kept as read, except
// those that would divide by zero, stop the clock or freeze play, which take their defaults:
// GameSpeed outside 1..10000, GameSpeedUT outside 1..GameSpeed, GameSpeedMS outside 1..1000,
// DispFrames below 1; a display scale outside Automatic..4 is Automatic; a volume is kept within
// 0..100. On the first start (no Music key and no MidiFile) the default tune in the
// Windows directory is offered and Music becomes 0.
void LoadSettings(const ProfileFile& profile, const std::string& windowsDirectory, MidiFileProbe& probe,
                  Settings& settings, HighScoreTable& scores);

// Writes every key, in the game's order, keeping the rest of the file; the display options go to
// their own section after it, and the volumes to theirs.
void SaveSettings(ProfileFile& profile, const Settings& settings, const HighScoreTable& scores);

} // namespace zx
