#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zx::soundgen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Square, triangle and saw are summed from their harmonics up to a little below half the
// sample rate, fading the top ones out: at our low rate the plain shapes would fold their
// upper harmonics back as harsh whistles that run against the pitch.
double harmonicWeight(double harmonicFrequency)
{
    constexpr double fadeFrom = 0.35 * SampleRate;
    constexpr double fadeTo = 0.45 * SampleRate;
    if (harmonicFrequency <= fadeFrom) return 1.0;
    if (harmonicFrequency >= fadeTo) return 0.0;
    return (fadeTo - harmonicFrequency) / (fadeTo - fadeFrom);
}

// 2 * phase - 1, without its harmonics above the limit.
double saw(double phase, double frequency)
{
    double sum = 0.0;
    for (int k = 1; k * frequency < 0.45 * SampleRate; ++k) {
        sum += harmonicWeight(k * frequency) * std::sin(TwoPi * k * phase) / k;
    }
    return -2.0 / std::numbers::pi * sum;
}

double oscillator(Wave wave, double phase, double frequency, double duty)
{
    switch (wave) {
    case Wave::Sine: return std::sin(TwoPi * phase);
    case Wave::Square: {
        // A pulse is the difference of two saws a duty apart (less its constant offset).
        const double shifted = phase - duty < 0.0 ? phase - duty + 1.0 : phase - duty;
        return saw(shifted, frequency) - saw(phase, frequency);
    }
    case Wave::Triangle: {
        // Starts at -1 and peaks at half a period; odd harmonics falling with their square.
        double sum = 0.0;
        for (int k = 1; k * frequency < 0.45 * SampleRate; k += 2) {
            sum += harmonicWeight(k * frequency) * std::cos(TwoPi * k * phase) / (k * k);
        }
        return -8.0 / (std::numbers::pi * std::numbers::pi) * sum;
    }
    case Wave::Saw: return saw(phase, frequency);
    }
    return 0.0;
}

void growTo(Signal& out, std::size_t size)
{
    if (out.size() < size) out.resize(size, 0.0f);
}

// xorshift32: small, fast and the same on every machine.
struct NoiseSource {
    std::uint32_t state;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

} // namespace

std::size_t samplesFor(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SampleRate));
}

Signal silence(double seconds) { return Signal(samplesFor(seconds), 0.0f); }

double Sweep::at(double fraction) const
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (shape == Shape::Exponential && from > 0.0 && to > 0.0) return from * std::pow(to / from, fraction);
    return from + (to - from) * fraction;
}

double Envelope::at(double t, double length) const
{
    if (t < 0.0 || t >= length) return 0.0;
    double level = attack > 0.0 && t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    if (release > 0.0 && untilEnd < release) level *= untilEnd / release;
    return level;
}

void addTone(Signal& out, double start, double length, const Tone& tone)
{
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(length);
    growTo(out, first + count);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double frequency = tone.pitch.at(t / length);
        if (tone.vibratoDepth > 0.0) frequency *= 1.0 + tone.vibratoDepth * std::sin(TwoPi * tone.vibratoHz * t);
        const double step = frequency / SampleRate;
        double level = tone.gain * tone.envelope.at(t, length);
        if (tone.tremoloHz > 0.0) level *= 0.5 + 0.5 * std::cos(TwoPi * tone.tremoloHz * t);
        out[first + i] += static_cast<float>(level * oscillator(tone.wave, phase, frequency, tone.duty));
        phase += step;
        phase -= std::floor(phase);
    }
}

void addNoise(Signal& out, double start, double length, const Noise& noise)
{
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(length);
    growTo(out, first + count);
    NoiseSource source{noise.seed == 0 ? 1u : noise.seed};
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double cutoff = std::min(noise.cutoff.at(t / length), 0.45 * SampleRate);
        const double alpha = 1.0 - std::exp(-TwoPi * cutoff / SampleRate);
        const double white = source.next();
        low += alpha * (white - low);
        double v = noise.highPass ? white - low : low;
        // The generator is drawn for the gate on every sample so the noise itself stays the same
        // whatever the crackle.
        const double gate = (source.next() + 1.0) * 0.5;
        if (gate < noise.crackle) v = 0.0;
        out[first + i] += static_cast<float>(noise.gain * noise.envelope.at(t, length) * v);
    }
}

void addBell(Signal& out, double start, double length, double frequency, double gain, double decay)
{
    struct Partial {
        double ratio, gain, decayShare;
    };
    // Ratios of a free bar's modes, rounded; the upper ones give the metallic shimmer.
    constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.5}, {5.40, 0.22, 0.3}, {8.93, 0.10, 0.2}};
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        if (f >= 0.45 * SampleRate) continue;
        Tone tone;
        tone.pitch = steady(f);
        tone.envelope = {0.002, decay * p.decayShare, 0.02};
        tone.gain = gain * p.gain;
        addTone(out, start, length, tone);
    }
}

void normalise(Signal& signal, double peak)
{
    float loudest = 0.0f;
    for (float v : signal) loudest = std::max(loudest, std::fabs(v));
    if (loudest <= 0.0f) return;
    const float scale = static_cast<float>(peak) / loudest;
    for (float& v : signal) v *= scale;
}

} // namespace zx::soundgen
