#pragma once
// The wave output device the sound effects play through.

#include <cstdint>
#include <span>

#include "common/io/file_io.h"

namespace zx {

class WaveOut {
public:
    virtual ~WaveOut() = default;
    // Opens the device for this format record; false when there is no device for it.
    virtual bool open(const Bytes& format) = 0;
    virtual void close() = 0;
    // Registers a sound's samples with the open device (its buffer header).
    virtual void prepare(std::int32_t sound, std::span<const std::uint8_t> samples) = 0;
    virtual void unprepare(std::int32_t sound) = 0;
    // Queues the sound's buffer; it plays after what is queued already.
    virtual bool write(std::int32_t sound) = 0;
    // Whether the sound's buffer was played to its end or reset since it was written.
    virtual bool isDone(std::int32_t sound) = 0;
    // Stops at once; every queued buffer is marked done.
    virtual void reset() = 0;
    // The effects' loudness, 0..100 %, for what is written from now on; it outlives a close.
    // A device that cannot change its loudness plays everything at full volume.
    virtual void setVolume(std::int32_t /*percent*/) {}
};

class NullWaveOut final : public WaveOut {
public:
    bool open(const Bytes&) override { return false; }
    void close() override {}
    void prepare(std::int32_t, std::span<const std::uint8_t>) override {}
    void unprepare(std::int32_t) override {}
    bool write(std::int32_t) override { return false; }
    bool isDone(std::int32_t) override { return true; }
    void reset() override {}
};

} // namespace zx
