/*
 * Sheet turns a tune's melody and chord text into parsed parts and keeps only the first error.
 * composeTunes builds each tune in turn and gives up at the first one that fails.
 */
#include "tools/musicgen/tunes.h"

#include "tools/musicgen/arranger.h"

namespace zx::musicgen {

Melody Sheet::melody(std::string_view text)
{
    // After a failure, later parts are not parsed, so error_ keeps the first reason.
    if (!ok_) return {};
    std::string why;
    // Sixteen sixteenths make one bar.
    auto m = parseMelody(text, 16, why);
    if (!m) {
        ok_ = false;
        error_ = "melody: " + why;
        return {};
    }
    return *m;
}

std::vector<Chord> Sheet::chords(std::string_view text)
{
    if (!ok_) return {};
    std::string why;
    auto c = parseChords(text, why);
    if (!c) {
        ok_ = false;
        error_ = "chords: " + why;
        return {};
    }
    return *c;
}

std::optional<std::vector<Tune>> composeTunes(std::string& error)
{
    auto canyon = composeCanyonRun(error);
    if (!canyon) return std::nullopt;
    auto vaults = composeDeepVaults(error);
    if (!vaults) return std::nullopt;
    return std::vector<Tune>{{"Canyon.mid", std::move(*canyon)}, {"Zarnix2.mid", std::move(*vaults)}};
}

} // namespace zx::musicgen
