#pragma once
// A tiny additive synthesiser for the game's sound effects: oscillators whose pitch follows a
// sweep, filtered noise, and envelopes, all mixed into one mono buffer of floats in -1..1.
// Everything is deterministic: noise comes from a seeded generator of our own.

#include <cstdint>
#include <vector>

namespace zx::soundgen {

inline constexpr std::int32_t SampleRate = 22050;

using Signal = std::vector<float>;

std::size_t samplesFor(double seconds);
Signal silence(double seconds);

// A value that moves from one end to the other over a note's length.
struct Sweep {
    enum class Shape { Linear, Exponential };
    double from = 440.0;
    double to = 440.0;
    Shape shape = Shape::Exponential; // pitches glide evenly in musical steps when exponential

    double at(double fraction) const;
};

constexpr Sweep steady(double value) { return {value, value, Sweep::Shape::Linear}; }

// Linear attack to full level, exponential fall with the given time constant, and a short
// linear release so that no note ends in a click.
struct Envelope {
    double attack = 0.004;
    double decay = 1.0e9; // seconds for the level to fall to 1/e; huge = sustained
    double release = 0.012;

    double at(double t, double length) const;
};

enum class Wave { Sine, Square, Triangle, Saw };

struct Tone {
    Wave wave = Wave::Sine;
    Sweep pitch; // Hz
    Envelope envelope;
    double gain = 0.5;
    double duty = 0.5; // pulse width of the square wave
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // relative pitch deviation, 0.02 = 2 %
    double tremoloHz = 0.0;    // amplitude wobble, full depth
};

struct Noise {
    Sweep cutoff{8000.0, 8000.0}; // Hz of a one-pole low-pass; the sweep makes rumbles and hisses
    bool highPass = false;        // keep what lies above the cutoff instead
    Envelope envelope;
    double gain = 0.5;
    double crackle = 0.0; // 0..1: share of samples muted at random, for grainy sounds
    std::uint32_t seed = 1;
};

// Mix into out from `start` seconds for `length` seconds; out grows as needed.
void addTone(Signal& out, double start, double length, const Tone& tone);
void addNoise(Signal& out, double start, double length, const Noise& noise);

// A struck metal bar: inharmonic partials that die away faster the higher they lie.
void addBell(Signal& out, double start, double length, double frequency, double gain, double decay);

// Scales the whole sound so its loudest sample reaches `peak`, keeping every sound within range.
void normalise(Signal& signal, double peak);

} // namespace zx::soundgen
