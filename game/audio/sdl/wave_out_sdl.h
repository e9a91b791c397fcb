#pragma once
// The sound effects' wave output on an SDL queued-audio device: a write appends the sound's
// samples to the queue, a reset empties it. A sound is done once everything queued up to its
// end has left the queue.

#include <cstdint>
#include <map>
#include <vector>

#include "game/audio/wave_out.h"
#include "game/sdl/sdl_session.h"

namespace zx {

class WaveOutSdl final : public WaveOut {
public:
    explicit WaveOutSdl(const SdlSession& sdl) : sdl_(sdl) {}
    ~WaveOutSdl() override;
    WaveOutSdl(const WaveOutSdl&) = delete;
    WaveOutSdl& operator=(const WaveOutSdl&) = delete;

    bool open(const Bytes& format) override;
    void close() override;
    void prepare(std::int32_t sound, std::span<const std::uint8_t> samples) override;
    void unprepare(std::int32_t sound) override;
    bool write(std::int32_t sound) override;
    bool isDone(std::int32_t sound) override;
    void reset() override;
    void setVolume(std::int32_t percent) override;

    bool isOpen() const { return device_ != 0; }

private:
    struct Header {
        std::span<const std::uint8_t> samples;
        std::uint64_t end = 0; // queue total just after its last write; 0: never written
    };
    std::uint64_t playedBytes() const;

    const SdlSession& sdl_;
    std::uint32_t device_ = 0;
    std::size_t frameBytes_ = 1;
    std::uint16_t bitsPerSample_ = 8;
    float gain_ = 1.0f;
    std::vector<std::uint8_t> scaled_; // a sound's samples at the set loudness, as queued
    std::uint64_t queuedTotal_ = 0;    // every byte ever queued since open
    std::map<std::int32_t, Header> headers_;
};

} // namespace zx
