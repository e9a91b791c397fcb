/*
 * Checks unwrapRmi, which returns the MIDI bytes of a RIFF RMID file's data chunk or passes plain
 * MIDI through, and looksLikeStandardMidi. The riff helper builds files from chunks whose size
 * fields may be false, so the cases probe every bound. Each result must match the expected bytes,
 * and its pointer and size are compared against the input buffer so the returned view lies within
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/io/file_io.h"
#include "game/audio/rmi_file.h"

namespace zx {
namespace {

// claimedSize left empty means the size field holds the true body length.
struct Chunk {
    std::string tag;
    Bytes body;
    std::optional<std::uint32_t> claimedSize; // a size field that lies
};

// Writes the form tag, then each chunk's tag, size and body with a pad byte after an odd body; the
// RIFF size is the body length unless claimedFormSize overrides it. For one 26-byte data chunk the
// body is 4 + 8 + 26 = 38 bytes and the file 46.
Bytes riff(const std::string& form, const std::vector<Chunk>& chunks, std::optional<std::uint32_t> claimedFormSize = {})
{
    Bytes body;
    putTag(body, form.c_str(), 4);
    for (const Chunk& c : chunks) {
        putTag(body, c.tag.c_str(), 4);
        putU32(body, c.claimedSize.value_or(static_cast<std::uint32_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2 != 0) body.push_back(0);
    }
    Bytes out;
    putTag(out, "RIFF", 4);
    putU32(out, claimedFormSize.value_or(static_cast<std::uint32_t>(body.size())));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// 26 bytes that looksLikeStandardMidi accepts.
const Bytes Midi{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};

struct UnwrapCase {
    const char* name;
    Bytes file;
    std::optional<Bytes> expected;
};

TEST(UnwrapRmi, FindsTheMidiBytesAndNeverReadsPastTheFile)
{
    const Bytes odd{1, 2, 3};
    // Dropping 5 bytes leaves 21 of the data chunk's 26 claimed bytes.
    Bytes cut = riff("RMID", {{"data", Midi, {}}});
    cut.resize(cut.size() - 5);
    // A form size past the file is tolerated, but a chunk size past it, a LIST chunk claiming
    // 0xFFFFFFFF bytes, and a form size of 12 that covers only the RMID tag and the LIST header
    // are refused.
    const std::vector<UnwrapCase> cases{
        {"plain MIDI passes through", Midi, Midi},
        {"RMID data chunk", riff("RMID", {{"data", Midi, {}}}), Midi},
        {"after an odd-sized chunk with its pad byte", riff("RMID", {{"LIST", odd, {}}, {"data", Midi, {}}}), Midi},
        {"form size larger than the file", riff("RMID", {{"data", Midi, {}}}, 5000), Midi},
        {"not an RMID form", riff("WAVE", {{"data", Midi, {}}}), std::nullopt},
        {"no data chunk", riff("RMID", {{"LIST", odd, {}}}), std::nullopt},
        {"data chunk cut short", cut, std::nullopt},
        {"data chunk claims more than there is", riff("RMID", {{"data", Midi, 4000}}), std::nullopt},
        {"chunk size at the top of the range", riff("RMID", {{"LIST", odd, 0xFFFFFFFFu}, {"data", Midi, {}}}),
         std::nullopt},
        {"form size too small to hold the data chunk", riff("RMID", {{"LIST", odd, {}}, {"data", Midi, {}}}, 12),
         std::nullopt},
        {"header cut short", Bytes{'R', 'I', 'F', 'F', 9, 0}, std::nullopt},
        {"only the RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'R', 'M', 'I', 'D'}, std::nullopt},
    };
    for (const UnwrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = unwrapRmi(c.file);
        // ASSERT stops the case on a mismatch, so the dereference of c.expected below only runs
        // when both are set.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(Bytes(got->begin(), got->end()), *c.expected);
            // The result lies inside the file's own bytes.
            EXPECT_GE(got->data(), c.file.data());
            EXPECT_LE(got->data() + got->size(), c.file.data() + c.file.size());
        }
    }
}

TEST(LooksLikeStandardMidi, WantsAHeaderAndATrackWithinTheBytes)
{
    // Each copy breaks one part of the valid 26 bytes.
    Bytes bigHeader = Midi;
    bigHeader[7] = 200; // header size past the end
    Bytes noTrack = Midi;
    noTrack[14] = 'X';
    // A RIFF-wrapped RMID is not plain MIDI, and the first 16 bytes or an empty buffer are too
    // short.
    const std::vector<std::pair<Bytes, bool>> cases{
        {Midi, true},
        {bigHeader, false},
        {noTrack, false},
        {Bytes(Midi.begin(), Midi.begin() + 16), false},
        {riff("RMID", {{"data", Midi, {}}}), false},
        {Bytes{}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(looksLikeStandardMidi(cases[i].first), cases[i].second);
    }
}

} // namespace
} // namespace zx
