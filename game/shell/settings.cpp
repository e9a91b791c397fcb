#include "game/shell/settings.h"

#include <filesystem>
#include <limits>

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
}

} // namespace zx
