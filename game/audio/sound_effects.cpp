/*
 * Keeps a table of eighteen effects, each loaded once from its WAVE file, and plays them through a
 * WaveOut opened with sound 0's format record. Only sounds whose format record equals sound 0's
 * are prepared, written and unprepared. Each entry's playing flag lets PlayEffect choose whether a
 * new sound starts at once, cuts in with a reset, is queued behind the one sound still playing, or
 * is dropped. Playing, stopping and closing do nothing while the device is closed.
 */
#include "game/audio/sound_effects.h"

namespace zx {

namespace {

// A sound file is short; anything larger than this is not one of ours.
constexpr std::uint64_t MaxSoundFileBytes = 64u * 1024u * 1024u;

} // namespace

void SoundEffects::loadSound(std::int32_t n, std::span<const std::uint8_t> bytes)
{
    // An out-of-range number is ignored, and an entry already loaded keeps its first sound. Bytes
    // that are not a PCM wave leave the entry unloaded.
    if (n < 0 || n >= SoundEffectCount) return;
    SoundEntry& e = table_[static_cast<std::size_t>(n)];
    if (e.loaded) return;
    if (auto wave = parseWave(bytes)) {
        e.wave = std::move(*wave);
        e.loaded = true;
    }
}

void SoundEffects::LoadSounds(const std::filesystem::path& directory)
{
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        // Skipping loaded entries lets sounds given earlier through loadSound take precedence over
        // the files.
        if (table_[static_cast<std::size_t>(n)].loaded) continue;
        const auto bytes = readFileBytes(directory / SoundFileNames[static_cast<std::size_t>(n)], MaxSoundFileBytes);
        if (bytes) loadSound(n, *bytes);
    }
}

bool SoundEffects::playable(std::int32_t n) const
{
    const SoundEntry& e = table_[static_cast<std::size_t>(n)];
    // Matching sound 0's format record keeps the device, opened for that format, from being handed
    // samples laid out differently.
    return e.loaded && table_[0].loaded && e.wave.format == table_[0].wave.format;
}

void SoundEffects::OpenSoundDevice(std::int32_t soundEffects)
{
    // The device opens only once sound 0 is loaded, because its format record decides the device's
    // format.
    if (soundEffects == 0 || open_ || !table_[0].loaded) return;
    if (!device_.open(table_[0].wave.format)) return;
    open_ = true;
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        SoundEntry& e = table_[static_cast<std::size_t>(n)];
        if (playable(n)) device_.prepare(n, e.wave.samples);
        // Flags are cleared for every entry, so nothing from an earlier open still counts as
        // playing.
        e.playing = false;
    }
}

void SoundEffects::StopAllSounds(std::int32_t soundEffects)
{
    if (soundEffects != 0 && open_) device_.reset();
}

void SoundEffects::CloseSoundDevice(std::int32_t soundEffects)
{
    if (!open_) return;
    StopAllSounds(soundEffects);
    // Whatever the setting, nothing may play on past the close.
    if (soundEffects == 0) device_.reset();
    for (std::int32_t n = 0; n < SoundEffectCount; ++n)
        if (playable(n)) device_.unprepare(n);
    device_.close();
    open_ = false;
}

void SoundEffects::start(std::int32_t n)
{
    if (!playable(n)) return;
    // The entry counts as playing only when the device accepted the write.
    if (device_.write(n)) table_[static_cast<std::size_t>(n)].playing = true;
}

void SoundEffects::PlayEffect(std::int32_t n, std::int32_t soundEffects, std::int32_t soundEffWhen)
{
    if (soundEffects == 0 || !open_ || n < 0 || n >= SoundEffectCount) return;

    // Finished sounds have their flags cleared here, so inProgress counts only those still
    // sounding.
    std::int32_t inProgress = 0;
    for (std::int32_t i = 0; i < SoundEffectCount; ++i) {
        SoundEntry& e = table_[static_cast<std::size_t>(i)];
        if (!e.playing) continue;
        if (device_.isDone(i)) e.playing = false;
        else ++inProgress;
    }
    if (inProgress == 0) {
        start(n);
        return;
    }

    const SoundEntry& wanted = table_[static_cast<std::size_t>(n)];
    auto queueRule = [&] {
        // Queuing happens only behind exactly one sound; with two or more in progress the request
        // is dropped. A wanted sound that is already playing queues its followUp instead, when
        // that is a valid number.
        if (inProgress != 1) return;
        if (!wanted.playing) start(n);
        else if (wanted.followUp >= 0 && wanted.followUp < SoundEffectCount) start(wanted.followUp);
    };
    // A soundEffWhen of 0 always cuts in. For 1 and 2, a sound that interrupts cuts in; otherwise
    // 1 queues and 2 drops. A value of 3 only queues, and larger values drop. For example, with
    // soundEffWhen 1, a non-interrupting sound and one sound playing, the new sound is written
    // behind the current one.
    if (soundEffWhen == 0) {
        device_.reset();
        start(n);
    } else if (soundEffWhen <= 2) {
        if (wanted.interrupts) {
            device_.reset();
            start(n);
        } else if (soundEffWhen == 1) {
            queueRule();
        }
    } else if (soundEffWhen == 3) {
        queueRule();
    }
}

} // namespace zx
