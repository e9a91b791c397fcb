#include "game/audio/sdl/pcm_stream_sdl.h"

#include <SDL.h>

namespace zx {

namespace {

// About 46 ms at 44.1 kHz: music needs no quick start, and a larger buffer rides out a busy
// moment of the renderer.
constexpr Uint16 DeviceBufferFrames = 2048;

} // namespace

PcmStreamSdl::~PcmStreamSdl() { close(); }

bool PcmStreamSdl::open(std::int32_t rate, std::int32_t channels, Pull pull)
{
    close();
    if (!sdl_.audio() || rate <= 0 || channels < 1 || channels > 8) return false;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = DeviceBufferFrames;
    want.callback = &PcmStreamSdl::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    pull_ = std::move(pull);
    channels_ = channels;
    // Opened paused; SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) pull_ = nullptr;
    return device_ != 0;
}

void PcmStreamSdl::close()
{
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_); // waits for a running callback
    device_ = 0;
    pull_ = nullptr;
}

void PcmStreamSdl::run(bool running)
{
    if (device_ != 0) SDL_PauseAudioDevice(device_, running ? 0 : 1);
}

void PcmStreamSdl::lock()
{
    lockedDevice_ = device_;
    if (lockedDevice_ != 0) SDL_LockAudioDevice(lockedDevice_);
}

void PcmStreamSdl::unlock()
{
    if (lockedDevice_ != 0) SDL_UnlockAudioDevice(lockedDevice_);
    lockedDevice_ = 0;
}

void PcmStreamSdl::callback(void* self, std::uint8_t* stream, int length)
{
    auto* me = static_cast<PcmStreamSdl*>(self);
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(me->channels_);
    const std::size_t frames = static_cast<std::size_t>(length) / frameBytes;
    SDL_memset(stream, 0, static_cast<std::size_t>(length));
    if (me->pull_) me->pull_(reinterpret_cast<float*>(stream), frames);
}

} // namespace zx
