#include "game/audio/sdl/wave_out_sdl.h"

#include <SDL.h>

#include "game/audio/volume.h"
#include "game/audio/wave_file.h"

namespace zx {

namespace {

// About 12 ms at 44.1 kHz: a sound starts in the tick that asked for it.
constexpr Uint16 DeviceBufferFrames = 512;

bool sdlFormat(std::uint16_t bits, SDL_AudioFormat& format)
{
    switch (bits) {
    case 8: format = AUDIO_U8; return true;
    case 16: format = AUDIO_S16LSB; return true;
    case 32: format = AUDIO_S32LSB; return true;
    default: return false;
    }
}

} // namespace

WaveOutSdl::~WaveOutSdl() { close(); }

bool WaveOutSdl::open(const Bytes& format)
{
    if (device_ != 0 || !sdl_.audio() || format.size() < 16) return false;
    if (waveFormatTag(format) != WaveFormatPcm) return false;
    const std::uint16_t channels = waveChannels(format);
    const std::uint32_t rate = waveSamplesPerSec(format);
    const std::uint16_t bits = waveBitsPerSample(format);
    SDL_AudioSpec want{};
    if (!sdlFormat(bits, want.format) || channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
    want.freq = static_cast<int>(rate);
    want.channels = static_cast<Uint8>(channels);
    want.samples = DeviceBufferFrames;
    want.callback = nullptr; // queued audio
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    frameBytes_ = static_cast<std::size_t>(channels) * (bits / 8u);
    bitsPerSample_ = bits;
    queuedTotal_ = 0;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WaveOutSdl::close()
{
    if (device_ == 0) return;
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    headers_.clear();
}

void WaveOutSdl::prepare(std::int32_t sound, std::span<const std::uint8_t> samples)
{
    if (device_ == 0) return;
    // A part frame at the end would shift every sound queued after it by some bytes.
    headers_[sound] = Header{samples.first(samples.size() - samples.size() % frameBytes_), 0};
}

void WaveOutSdl::unprepare(std::int32_t sound) { headers_.erase(sound); }

std::uint64_t WaveOutSdl::playedBytes() const { return queuedTotal_ - SDL_GetQueuedAudioSize(device_); }

bool WaveOutSdl::write(std::int32_t sound)
{
    if (device_ == 0) return false;
    const auto found = headers_.find(sound);
    if (found == headers_.end()) return false;
    Header& header = found->second;
    // A buffer still in the queue cannot be queued a second time.
    if (header.end > playedBytes()) return false;
    if (header.samples.size() > UINT32_MAX) return false;
    // The queue keeps a copy, so the sound is scaled on its way in and the loaded one stays whole.
    std::span<const std::uint8_t> samples = header.samples;
    if (gain_ != 1.0f) {
        scalePcmSamples(samples, bitsPerSample_, gain_, scaled_);
        samples = scaled_;
    }
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) return false;
    queuedTotal_ += header.samples.size();
    header.end = queuedTotal_;
    return true;
}

bool WaveOutSdl::isDone(std::int32_t sound)
{
    if (device_ == 0) return true;
    const auto found = headers_.find(sound);
    return found == headers_.end() || found->second.end <= playedBytes();
}

void WaveOutSdl::reset()
{
    // What leaves the queue counts as played, so every queued sound is done at once.
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void WaveOutSdl::setVolume(std::int32_t percent) { gain_ = volumeGain(percent); }

} // namespace zx
