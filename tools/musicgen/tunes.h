#pragma once
// The game's own background tunes. Each ends on a bar line with every note released and leads
// back into its opening, since the game starts a piece over when it has played to its end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"
#include "tools/musicgen/notation.h"

namespace zx::musicgen {

struct Tune {
    std::string_view fileName;
    Bytes midi;
};

// Every tune, the default one ("Canyon.mid", which the settings offer at the first start) first.
// Nothing, with the reason in `error`, when a tune's written parts do not parse.
std::optional<std::vector<Tune>> composeTunes(std::string& error);

std::optional<Bytes> composeCanyonRun(std::string& error);
std::optional<Bytes> composeDeepVaults(std::string& error);

// Reads a tune's written parts, keeping the first error; the results are empty after one.
class Sheet {
public:
    explicit Sheet(std::string& error) : error_(error) {}
    Melody melody(std::string_view text);
    std::vector<Chord> chords(std::string_view text);
    bool ok() const { return ok_; }

private:
    std::string& error_;
    bool ok_ = true;
};

} // namespace zx::musicgen
