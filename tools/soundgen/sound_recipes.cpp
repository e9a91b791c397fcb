#include "tools/soundgen/sound_recipes.h"

#include <array>

#include "game/audio/sound_effects.h"

namespace zx::soundgen {

namespace {

using Shape = Sweep::Shape;

Tone tone(Wave wave, Sweep pitch, Envelope envelope, double gain)
{
    Tone t;
    t.wave = wave;
    t.pitch = pitch;
    t.envelope = envelope;
    t.gain = gain;
    return t;
}

Noise noise(Sweep cutoff, Envelope envelope, double gain, std::uint32_t seed)
{
    Noise n;
    n.cutoff = cutoff;
    n.envelope = envelope;
    n.gain = gain;
    n.seed = seed;
    return n;
}

// A robot bumps into Pelko: a dull body blow with an electric sting on top.
Signal collision()
{
    Signal s;
    addTone(s, 0.0, 0.30, tone(Wave::Sine, {95, 50}, {0.002, 0.10, 0.03}, 0.8));
    addTone(s, 0.0, 0.25, tone(Wave::Square, {180, 70}, {0.002, 0.06, 0.03}, 0.4));
    addNoise(s, 0.0, 0.12, noise({3000, 400}, {0.001, 0.03, 0.02}, 0.7, 11));
    Tone sting = tone(Wave::Square, {640, 380}, {0.002, 0.05, 0.02}, 0.18);
    sting.duty = 0.3;
    addTone(s, 0.01, 0.14, sting);
    normalise(s, 0.8);
    return s;
}

// A padlock opens: the key turns (two clicks), then a small rising chime.
Signal padlockOpen()
{
    Signal s;
    Noise click = noise(steady(2500), {0.0005, 0.008, 0.01}, 0.7, 21);
    click.highPass = true;
    addNoise(s, 0.0, 0.04, click);
    addNoise(s, 0.09, 0.05, noise(steady(1800), {0.0005, 0.015, 0.01}, 0.8, 22));
    addTone(s, 0.09, 0.05, tone(Wave::Square, steady(300), {0.001, 0.02, 0.01}, 0.25));
    addBell(s, 0.13, 0.40, 784.0, 0.35, 0.16);
    addBell(s, 0.23, 0.45, 1175.0, 0.35, 0.18);
    normalise(s, 0.8);
    return s;
}

// A teleport: a warbling climb with a fifth above it and a thin shimmer of hiss.
Signal teleport()
{
    Signal s;
    Tone climb = tone(Wave::Sine, {220, 1760}, {0.05, 1.0e9, 0.15}, 0.5);
    climb.vibratoHz = 18.0;
    climb.vibratoDepth = 0.06;
    addTone(s, 0.0, 0.70, climb);
    Tone fifth = tone(Wave::Triangle, {330, 2640}, {0.08, 1.0e9, 0.15}, 0.2);
    fifth.tremoloHz = 12.0;
    addTone(s, 0.0, 0.70, fifth);
    Noise shimmer = noise({1000, 6000}, {0.1, 1.0e9, 0.2}, 0.05, 23);
    shimmer.highPass = true;
    addNoise(s, 0.0, 0.70, shimmer);
    normalise(s, 0.5);
    return s;
}

// Pelko falls into the void: the long falling whistle of the cartoons.
Signal fall()
{
    Signal s;
    Tone whistle = tone(Wave::Sine, {1500, 140}, {0.01, 1.0e9, 0.2}, 0.6);
    whistle.vibratoHz = 6.0;
    whistle.vibratoDepth = 0.015;
    addTone(s, 0.0, 0.90, whistle);
    addTone(s, 0.0, 0.90, tone(Wave::Triangle, {750, 70}, {0.02, 1.0e9, 0.2}, 0.15));
    normalise(s, 0.45);
    return s;
}

// A robot blown up on a bomb: a rumble that darkens as it dies, debris, and a low boom.
Signal explosion()
{
    Signal s;
    addNoise(s, 0.0, 0.95, noise({5000, 200}, {0.003, 0.25, 0.1}, 0.9, 41));
    Noise debris = noise(steady(1500), {0.01, 0.12, 0.05}, 0.35, 42);
    debris.highPass = true;
    debris.crackle = 0.6;
    addNoise(s, 0.02, 0.50, debris);
    addTone(s, 0.0, 0.90, tone(Wave::Sine, {90, 35}, {0.005, 0.30, 0.1}, 0.8));
    normalise(s, 0.9);
    return s;
}

// A heart: two soft upward bloops.
Signal energy()
{
    Signal s;
    Tone first = tone(Wave::Sine, {523, 659}, {0.005, 0.12, 0.02}, 0.6);
    first.vibratoHz = 9.0;
    first.vibratoDepth = 0.01;
    addTone(s, 0.0, 0.14, first);
    addTone(s, 0.0, 0.14, tone(Wave::Triangle, {1046, 1318}, {0.005, 0.08, 0.02}, 0.15));
    Tone second = tone(Wave::Sine, {784, 1047}, {0.005, 0.15, 0.04}, 0.6);
    second.vibratoHz = 9.0;
    second.vibratoDepth = 0.01;
    addTone(s, 0.14, 0.22, second);
    addTone(s, 0.14, 0.22, tone(Wave::Triangle, {1568, 2094}, {0.005, 0.10, 0.04}, 0.15));
    normalise(s, 0.75);
    return s;
}

// An extra life or a mission done: a ringing major arpeggio of bells, topped by a bright pulse.
Signal extraLife()
{
    Signal s;
    constexpr std::array<double, 4> notes{523.25, 659.25, 783.99, 1046.5};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.08 * static_cast<double>(i);
        addBell(s, at, 0.90 - at, notes[i], 0.4, 0.25);
        Tone pulse = tone(Wave::Square, steady(notes[i] * 2.0), {0.002, 0.04, 0.01}, 0.08);
        pulse.duty = 0.25;
        addTone(s, at, 0.08, pulse);
    }
    normalise(s, 0.8);
    return s;
}

// Pelko drops a bomb: it lands with a thud and its fuse starts to fizz.
Signal dropBomb()
{
    Signal s;
    addTone(s, 0.0, 0.20, tone(Wave::Sine, {150, 60}, {0.002, 0.06, 0.03}, 0.8));
    addNoise(s, 0.0, 0.10, noise({800, 200}, {0.001, 0.04, 0.02}, 0.6, 71));
    Noise fuse = noise(steady(4000), {0.02, 0.15, 0.06}, 0.3, 72);
    fuse.highPass = true;
    fuse.crackle = 0.5;
    addNoise(s, 0.12, 0.30, fuse);
    normalise(s, 0.8);
    return s;
}

// A diamond: three quick sparkling high notes.
Signal diamond()
{
    Signal s;
    constexpr std::array<double, 3> notes{1568.0, 2093.0, 2637.0};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.06 * static_cast<double>(i);
        addTone(s, at, 0.20, tone(Wave::Triangle, steady(notes[i]), {0.002, 0.06, 0.03}, 0.5));
        addTone(s, at, 0.20, tone(Wave::Sine, steady(notes[i] * 2.0), {0.002, 0.03, 0.03}, 0.15));
    }
    normalise(s, 0.7);
    return s;
}

// A bomb picked up: something heavy goes into the bag, bonk-bonk.
Signal collectBomb()
{
    Signal s;
    addTone(s, 0.0, 0.09, tone(Wave::Sine, {110, 160}, {0.002, 0.05, 0.02}, 0.7));
    addTone(s, 0.0, 0.09, tone(Wave::Square, steady(220), {0.002, 0.04, 0.02}, 0.25));
    addTone(s, 0.09, 0.13, tone(Wave::Sine, {165, 240}, {0.002, 0.06, 0.03}, 0.7));
    addTone(s, 0.09, 0.13, tone(Wave::Square, steady(330), {0.002, 0.05, 0.03}, 0.25));
    addNoise(s, 0.0, 0.03, noise(steady(2000), {0.0005, 0.01, 0.01}, 0.3, 91));
    normalise(s, 0.8);
    return s;
}

// A life lost: the sad descending "wah, wah, wah, waaah".
Signal loseLife()
{
    Signal s;
    constexpr std::array<double, 4> notes{392.0, 370.0, 349.2, 329.6};
    for (std::size_t i = 0; i < 3; ++i) {
        Tone wah = tone(Wave::Saw, {notes[i], notes[i] * 0.98}, {0.03, 0.25, 0.04}, 0.45);
        addTone(s, 0.18 * static_cast<double>(i), 0.17, wah);
    }
    Tone last = tone(Wave::Saw, {notes[3], 300.0}, {0.03, 0.5, 0.12}, 0.45);
    last.vibratoHz = 7.0;
    last.vibratoDepth = 0.03;
    addTone(s, 0.54, 0.40, last);
    normalise(s, 0.7);
    return s;
}

// The exit: a two-note call and a held major chord as the door swooshes open.
Signal reachExit()
{
    Signal s;
    Tone call = tone(Wave::Square, steady(392.0), {0.003, 1.0e9, 0.02}, 0.25);
    call.duty = 0.25;
    addTone(s, 0.0, 0.10, call);
    call.pitch = steady(523.25);
    addTone(s, 0.10, 0.10, call);
    for (double f : {523.25, 659.25, 783.99}) {
        Tone chord = tone(Wave::Triangle, steady(f), {0.01, 0.6, 0.15}, 0.3);
        chord.vibratoHz = 5.5;
        chord.vibratoDepth = 0.008;
        addTone(s, 0.20, 0.65, chord);
    }
    addNoise(s, 0.15, 0.55, noise({300, 4000}, {0.2, 1.0e9, 0.2}, 0.25, 111));
    normalise(s, 0.8);
    return s;
}

// A key: a bunch of keys jingling, two high bells in turn.
Signal collectKey()
{
    Signal s;
    for (int i = 0; i < 4; ++i) {
        const double f = i % 2 == 0 ? 1318.5 : 1760.0;
        addBell(s, 0.05 * i, 0.25, f, 0.3, 0.07);
    }
    normalise(s, 0.7);
    return s;
}

// A field vanishes: it crumbles away into the void.
Signal fieldVanishes()
{
    Signal s;
    Noise crumble = noise({2500, 150}, {0.01, 0.25, 0.1}, 0.9, 131);
    crumble.crackle = 0.75;
    addNoise(s, 0.0, 0.60, crumble);
    addTone(s, 0.0, 0.60, tone(Wave::Sine, {300, 80}, {0.02, 0.3, 0.1}, 0.35));
    normalise(s, 0.8);
    return s;
}

// A hole repaired: three hammer taps climbing in pitch, then a bright "done".
Signal repair()
{
    Signal s;
    constexpr std::array<double, 3> taps{330.0, 440.0, 587.3};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const double at = 0.12 * static_cast<double>(i);
        addNoise(s, at, 0.06, noise(steady(3500), {0.0005, 0.02, 0.01}, 0.6, 141 + static_cast<std::uint32_t>(i)));
        addTone(s, at, 0.08, tone(Wave::Square, steady(taps[i]), {0.001, 0.03, 0.02}, 0.3));
    }
    addTone(s, 0.36, 0.15, tone(Wave::Triangle, steady(880.0), {0.005, 0.08, 0.04}, 0.5));
    normalise(s, 0.8);
    return s;
}

// A padlock tried without its key: a low, beating "denied" buzz, twice.
Signal padlockClosed()
{
    Signal s;
    for (double at : {0.0, 0.18}) {
        addTone(s, at, 0.14, tone(Wave::Square, steady(116.0), {0.004, 1.0e9, 0.02}, 0.35));
        addTone(s, at, 0.14, tone(Wave::Square, steady(123.0), {0.004, 1.0e9, 0.02}, 0.35));
    }
    normalise(s, 0.5);
    return s;
}

// A repair set picked up: the toolbox clanks, then a short upward blip.
Signal collectRepairSet()
{
    Signal s;
    addNoise(s, 0.0, 0.03, noise(steady(5000), {0.0005, 0.008, 0.01}, 0.5, 161));
    addBell(s, 0.0, 0.15, 420.0, 0.4, 0.05);
    addBell(s, 0.04, 0.15, 610.0, 0.35, 0.05);
    addTone(s, 0.12, 0.12, tone(Wave::Triangle, {660, 990}, {0.003, 0.08, 0.03}, 0.45));
    normalise(s, 0.75);
    return s;
}

// A number field counts down: one short tick that steps down in pitch.
Signal countDown()
{
    Signal s;
    addTone(s, 0.0, 0.07, tone(Wave::Sine, {1046.5, 880.0}, {0.002, 0.03, 0.02}, 0.6));
    Noise click = noise(steady(6000), {0.0005, 0.004, 0.005}, 0.4, 171);
    click.highPass = true;
    addNoise(s, 0.0, 0.012, click);
    normalise(s, 0.55);
    return s;
}

using Recipe = Signal (*)();

// In sound-number order, matching SoundFileNames.
constexpr std::array<Recipe, SoundEffectCount> Recipes{
    collision,   padlockOpen, teleport,  fall,       explosion,     energy, extraLife,     dropBomb,         diamond,
    collectBomb, loseLife,    reachExit, collectKey, fieldVanishes, repair, padlockClosed, collectRepairSet, countDown};

} // namespace

Signal renderSoundEffect(std::int32_t n)
{
    if (n < 0 || n >= SoundEffectCount) return {};
    return Recipes[static_cast<std::size_t>(n)]();
}

} // namespace zx::soundgen
