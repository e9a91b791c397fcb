#pragma once
// The eighteen sound effects: loaded once, played through a device that is open only while the
// game clock runs, at most one new sound per tick.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/audio/wave_file.h"
#include "game/audio/wave_out.h"

namespace zx {

inline constexpr std::int32_t SoundEffectCount = 18;

inline constexpr std::array<const char*, SoundEffectCount> SoundFileNames{
    "Zxs_Coll.wav", "Zxs_Open.wav", "Zxs_Telp.wav", "Zxs_Fall.wav", "Zxs_Expl.wav", "Zxs_Ener.wav",
    "Zxs_Life.wav", "Zxs_Drbo.wav", "Zxs_Cdia.wav", "Zxs_Cbom.wav", "Zxs_Ddie.wav", "Zxs_Exit.wav",
    "Zxs_Ckey.wav", "Zxs_Disa.wav", "Zxs_Repa.wav", "Zxs_Clos.wav", "Zxs_Crse.wav", "Zxs_Decr.wav"};

struct SoundEntry {
    bool loaded = false;
    WaveSound wave;
    bool interrupts = true;
    bool playing = false;
    std::int32_t followUp = -1;
};

class SoundEffects {
public:
    explicit SoundEffects(WaveOut& device) : device_(device) {}

    // Loads every entry not loaded yet from the directory; files that fail stay silent.
    void LoadSounds(const std::filesystem::path& directory);
    // Loads one entry from bytes (what LoadSounds does per file).
    void loadSound(std::int32_t n, std::span<const std::uint8_t> bytes);

    void OpenSoundDevice(std::int32_t soundEffects);
    void CloseSoundDevice(std::int32_t soundEffects);
    void StopAllSounds(std::int32_t soundEffects);
    void PlayEffect(std::int32_t n, std::int32_t soundEffects, std::int32_t soundEffWhen);

    bool deviceOpen() const { return open_; }
    const SoundEntry& entry(std::int32_t n) const { return table_[static_cast<std::size_t>(n)]; }

private:
    // Loaded, and in the format the device was opened with (sound 0's).
    bool playable(std::int32_t n) const;
    void start(std::int32_t n);

    WaveOut& device_;
    std::array<SoundEntry, SoundEffectCount> table_{};
    bool open_ = false;
};

} // namespace zx
