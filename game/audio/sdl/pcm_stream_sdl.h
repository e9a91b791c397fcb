#pragma once
// Music output on an SDL audio device whose callback pulls the frames.

#include "game/audio/pcm_stream.h"
#include "game/sdl/sdl_session.h"

namespace zx {

class PcmStreamSdl final : public PcmStream {
public:
    explicit PcmStreamSdl(const SdlSession& sdl) : sdl_(sdl) {}
    ~PcmStreamSdl() override;
    PcmStreamSdl(const PcmStreamSdl&) = delete;
    PcmStreamSdl& operator=(const PcmStreamSdl&) = delete;

    bool open(std::int32_t rate, std::int32_t channels, Pull pull) override;
    void close() override;
    bool isOpen() const override { return device_ != 0; }
    void run(bool running) override;
    void lock() override;
    void unlock() override;

private:
    static void callback(void* self, std::uint8_t* stream, int length);

    const SdlSession& sdl_;
    std::uint32_t device_ = 0;
    std::uint32_t lockedDevice_ = 0; // opening or closing is never done under the lock
    std::int32_t channels_ = 0;
    Pull pull_;
};

} // namespace zx
