#include "game/shell/settings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

#include "game/audio/volume.h"

namespace zx {

namespace {

struct IntKey {
    const char* name;
    std::int32_t Settings::*field;
};

// The integer keys before the high scores, in the order they are read and written.
constexpr IntKey LeadingKeys[] = {
    {"GameSpeed", &Settings::GameSpeed},
    {"GameSpeedUT", &Settings::GameSpeedUT},
    {"GameSpeedMS", &Settings::GameSpeedMS},
    {"DispFrames", &Settings::DispFrames},
    {"PerfDisplay", &Settings::PerfDisplay},
    {"SizeMessage", &Settings::SizeMessage},
    {"ColorMessage", &Settings::ColorMessage},
    {"Joystick", &Settings::Joystick},
    {"MissionenEinAus", &Settings::MissionenEinAus},
    {"ZeitlimitEinAus", &Settings::ZeitlimitEinAus},
};
constexpr IntKey SoundKeys[] = {
    {"QuickHelp", &Settings::QuickHelp},
    {"SoundEffects", &Settings::SoundEffects},
    {"SoundEffWhen", &Settings::SoundEffWhen},
    {"Music", &Settings::Music},
};
constexpr IntKey TrackKeys[] = {
    {"StartTrack", &Settings::StartTrack},
    {"EndTrack", &Settings::EndTrack},
};

template <std::size_t N>
void readKeys(const ProfileFile& profile, const IntKey (&keys)[N], Settings& s)
{
    const Settings defaults;
    for (const IntKey& k : keys) s.*k.field = profile.getInt(SettingsSection, k.name, defaults.*k.field);
}

template <std::size_t N>
void writeKeys(ProfileFile& profile, const IntKey (&keys)[N], const Settings& s)
{
    for (const IntKey& k : keys) profile.writeString(SettingsSection, k.name, std::to_string(s.*k.field));
}

// A volume that is not a number keeps its default, full volume: a slip of the pen in the file
// must not make the game silent. One beyond 0..100 is taken as the nearest end.
std::int32_t readVolume(const ProfileFile& profile, const char* key)
{
    const auto text = profile.value(AudioSection, key);
    if (!text) return MaxVolume;
    const std::string_view s = *text; // values come back trimmed
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error == std::errc::result_out_of_range) return s.starts_with('-') ? MinVolume : MaxVolume;
    if (error != std::errc{} || end != s.data() + s.size()) return MaxVolume;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, MinVolume, MaxVolume));
}

} // namespace

void LoadSettings(const ProfileFile& profile, const std::string& windowsDirectory, MidiFileProbe& probe,
                  Settings& settings, HighScoreTable& scores)
{
    readKeys(profile, LeadingKeys, settings);
    readKeys(profile, SoundKeys, settings);
    settings.MidiFile = profile.getString(SettingsSection, "MidiFile", "", MidiFileBuffer);
    readKeys(profile, TrackKeys, settings);

    // Values the clock and the speed dialog divide by, or that would stop the clock or freeze
    // play: a timer the system refuses (0 ms), a tick every few hours, more timer events per
    // tick than the tick has milliseconds.
    const Settings defaults;
    const auto keepWithin = [&](std::int32_t Settings::*field, std::int32_t low, std::int32_t high) {
        if (settings.*field < low || settings.*field > high) settings.*field = defaults.*field;
    };
    keepWithin(&Settings::GameSpeed, 1, MaxGameSpeed);
    keepWithin(&Settings::GameSpeedUT, 1, settings.GameSpeed);
    keepWithin(&Settings::GameSpeedMS, 1, MaxGameSpeedMS);
    keepWithin(&Settings::DispFrames, 1, std::numeric_limits<std::int32_t>::max());

    if (settings.Music == -1 && settings.MidiFile.empty()) {
        settings.MidiFile = (std::filesystem::path(windowsDirectory) / "Media" / "Canyon.mid").string();
        if (!probe.canOpen(settings.MidiFile)) settings.MidiFile.clear();
        settings.Music = 0;
    }

    readHighScores(profile, scores);

    settings.display.Scale = profile.getInt(DisplaySection, "Scale", AutomaticScale);
    if (settings.display.Scale < AutomaticScale || settings.display.Scale > MaxDisplayScale)
        settings.display.Scale = AutomaticScale;
    settings.display.FullScreen = profile.getInt(DisplaySection, "FullScreen", 0) != 0 ? 1 : 0;

    settings.audio.EffectsVolume = readVolume(profile, "EffectsVolume");
    settings.audio.MusicVolume = readVolume(profile, "MusicVolume");
}

void SaveSettings(ProfileFile& profile, const Settings& settings, const HighScoreTable& scores)
{
    writeKeys(profile, LeadingKeys, settings);
    writeHighScores(profile, scores);
    writeKeys(profile, SoundKeys, settings);
    profile.writeString(SettingsSection, "MidiFile", settings.MidiFile);
    writeKeys(profile, TrackKeys, settings);
    profile.writeString(DisplaySection, "Scale", std::to_string(settings.display.Scale));
    profile.writeString(DisplaySection, "FullScreen", std::to_string(settings.display.FullScreen));
    profile.writeString(AudioSection, "EffectsVolume", std::to_string(settings.audio.EffectsVolume));
    profile.writeString(AudioSection, "MusicVolume", std::to_string(settings.audio.MusicVolume));
}

} // namespace zx
