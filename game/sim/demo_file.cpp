/*
 * Reads and writes demonstration files laid out as a magic tag, a recorded length L, a seed, then
 * one input byte per tick. loadDemonstration derives the ".dmo" path from the level path and
 * passes it to loadDemonstrationFile, which reads the file, parses it into DemoInput and seeds the
 * random generator only when the parse succeeds. encodeDemonstration builds the layout that
 * parseDemonstration reads back, and writeDemonstration stores it.
 */
#include "game/sim/demo_file.h"

#include <algorithm>
#include <string>

namespace zx {

namespace {

constexpr const char DemoMagic[] = "ZXDMO1";
constexpr std::size_t DemoMagicLength = 6;

// The input is cleared so that a failed open leaves no bytes of an earlier demonstration to play;
// the message shows only when reportOpenFailure is set.
LevelLoadResult cannotOpen(bool reportOpenFailure, MessageBoxPort& messages, DemoInput& input)
{
    if (reportOpenFailure) messages.notify("Error on opening a file!", "Error", MessageIcon::Warning);
    input.bytes.fill(0);
    input.length = 0;
    return LevelLoadResult::CannotOpen;
}

} // namespace

std::optional<std::filesystem::path> demonstrationPathFor(const std::filesystem::path& levelPath)
{
    std::string path = levelPath.string();
    // Any last four characters are replaced, not only ".zxl": "a.zxl" becomes "a.dmo", and a path
    // of three characters or fewer gives nothing.
    if (path.size() < 4) return std::nullopt;
    path.replace(path.size() - 4, 4, ".dmo");
    return std::filesystem::path(path);
}

DemoParse parseDemonstration(std::span<const std::uint8_t> bytes, DemoInput& input)
{
    // Clearing first means every early return leaves the input empty, and on success every byte
    // past the length stays 0.
    input.bytes.fill(0);
    input.length = 0;

    DemoParse out;
    ByteReader in(bytes);
    if (!in.expect(DemoMagic, DemoMagicLength)) return out;
    std::uint32_t seed = 0;
    // A file that ends after the magic but before L and the seed fails here, with ok still false.
    if (!in.i32(out.recorded) || !in.u32(seed)) return out;
    out.seed = seed;

    // A file may claim more than it holds or than the buffer takes; play what is really there.
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(std::max(out.recorded, 0)),
                                                     static_cast<std::size_t>(DemoInputSize));
    // Example: L = 30000 with 500 bytes after the header gives wanted 20000 and present 500; a
    // negative L gives 0, an empty playback that still counts as ok.
    const std::size_t present = std::min(wanted, in.remaining());
    std::span<const std::uint8_t> recorded;
    in.take(present, recorded);
    std::copy(recorded.begin(), recorded.end(), input.bytes.begin());
    input.length = static_cast<std::int32_t>(present);
    out.ok = true;
    return out;
}

LevelLoadResult loadDemonstrationFile(const std::filesystem::path& demoPath, bool reportOpenFailure,
                                      MessageBoxPort& messages, DemoInput& input, RandomState& random)
{
    // The size passed is the header plus DemoInputSize, the most that parseDemonstration can use.
    const auto bytes = readFileBytes(demoPath, DemoHeaderLength + static_cast<std::size_t>(DemoInputSize));
    if (!bytes) return cannotOpen(reportOpenFailure, messages, input);
    const DemoParse parsed = parseDemonstration(*bytes, input);
    // On WrongData the generator is left unseeded and the input stays cleared by the parse.
    if (!parsed.ok) return LevelLoadResult::WrongData;
    seedRandom(random, parsed.seed);
    return LevelLoadResult::Loaded;
}

LevelLoadResult loadDemonstration(const std::filesystem::path& levelPath, bool reportOpenFailure,
                                  MessageBoxPort& messages, DemoInput& input, RandomState& random)
{
    const auto demoPath = demonstrationPathFor(levelPath);
    if (!demoPath) return cannotOpen(reportOpenFailure, messages, input);
    return loadDemonstrationFile(*demoPath, reportOpenFailure, messages, input, random);
}

Bytes encodeDemonstration(std::uint32_t seed, std::span<const std::uint8_t> input)
{
    // Input longer than 20000 bytes is cut and L records the cut count, so the file parses back to
    // exactly the bytes written.
    const std::size_t length = std::min(input.size(), static_cast<std::size_t>(DemoInputSize));
    Bytes out;
    out.reserve(DemoHeaderLength + length);
    putTag(out, DemoMagic, DemoMagicLength);
    putU32(out, static_cast<std::uint32_t>(length));
    putU32(out, seed);
    out.insert(out.end(), input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length));
    return out;
}

bool writeDemonstration(const std::filesystem::path& path, std::uint32_t seed, std::span<const std::uint8_t> input)
{
    return writeFileReplacing(path, encodeDemonstration(seed, input));
}

} // namespace zx
