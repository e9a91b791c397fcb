#pragma once
// Music output: a stream of interleaved float sample frames that the output pulls from its own
// thread. What the pull reads may change only while the stream is locked.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace zx {

class PcmStream {
public:
    // Fills `count` frames (count × channels floats).
    using Pull = std::function<void(float* frames, std::size_t count)>;

    virtual ~PcmStream() = default;
    // Opens the output stopped; false when there is none.
    virtual bool open(std::int32_t rate, std::int32_t channels, Pull pull) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void run(bool running) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

class PcmStreamLock {
public:
    explicit PcmStreamLock(PcmStream& stream) : stream_(stream) { stream_.lock(); }
    ~PcmStreamLock() { stream_.unlock(); }
    PcmStreamLock(const PcmStreamLock&) = delete;
    PcmStreamLock& operator=(const PcmStreamLock&) = delete;

private:
    PcmStream& stream_;
};

// A stream its owner pulls by hand: rendering without a sound card, and tests.
class PulledPcmStream final : public PcmStream {
public:
    bool open(std::int32_t rate, std::int32_t channels, Pull pull) override
    {
        std::lock_guard guard(mutex_);
        rate_ = rate;
        channels_ = channels;
        pull_ = std::move(pull);
        running_ = false;
        return true;
    }
    void close() override
    {
        std::lock_guard guard(mutex_);
        pull_ = nullptr;
        running_ = false;
    }
    bool isOpen() const override { return pull_ != nullptr; }
    void run(bool running) override { running_ = running; }
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

    // Pulls `count` frames when open and running; returns how many were pulled.
    std::size_t pump(std::size_t count, std::vector<float>* out = nullptr)
    {
        std::lock_guard guard(mutex_);
        if (!pull_ || !running_ || channels_ <= 0) return 0;
        buffer_.assign(count * static_cast<std::size_t>(channels_), 0.0f);
        pull_(buffer_.data(), count);
        if (out) out->insert(out->end(), buffer_.begin(), buffer_.end());
        return count;
    }
    std::int32_t rate() const { return rate_; }
    std::int32_t channels() const { return channels_; }
    bool running() const { return running_; }

private:
    std::mutex mutex_;
    Pull pull_;
    std::vector<float> buffer_;
    std::int32_t rate_ = 0;
    std::int32_t channels_ = 0;
    std::atomic<bool> running_ = false;
};

} // namespace zx
