/*
 * Tests CdTransport, which keeps a play range over a table of track lengths and hands it out in
 * spans. play sets the range from packed track/minute/second/frame positions. next returns the
 * span to read, capped at a block size and never crossing a track, and advance moves the place and
 * reports when the range has ended. Callers alternate next and advance, as playOut does.
 */
#include <gtest/gtest.h>

#include "game/audio/cd_transport.h"
#include "game/audio/music.h"

namespace zx {
namespace {

// At 75 frames a second one sample frame is one CD frame, so minute/second/frame offsets are
// easy to read.
CdTransport disc() { return CdTransport({{100, 75}, {200, 75}, {50, 75}, {80, 75}}); }

constexpr std::uint32_t tmsf(std::uint32_t track, std::uint32_t minutes = 0, std::uint32_t seconds = 0,
                             std::uint32_t frames = 0)
{
    // Packs the track in the low byte and minutes, seconds and frames in the next three; for
    // example, tmsf(2, 0, 1, 5) = 2 | 1 << 16 | 5 << 24.
    return track | minutes << 8 | seconds << 16 | frames << 24;
}

// Reads in blocks until the range ends; returns the spans read.
std::vector<CdSpan> playOut(CdTransport& t, std::uint64_t block)
{
    std::vector<CdSpan> spans;
    // next gives nothing once nothing is left to read, and advance returns true when the range has
    // ended; either one ends the loop.
    while (auto span = t.next(block)) {
        spans.push_back(*span);
        if (t.advance(span->frames)) break;
    }
    return spans;
}

TEST(CdTransport, PlaysOneTrackUpToTheStartOfTheNext)
{
    CdTransport t = disc();
    ASSERT_TRUE(t.play(PlayFrom | PlayTo, tmsf(3), tmsf(4)));
    // Track 3 has 50 frames, read as a 30-frame span and then a 20-frame span from frame 30; the
    // end at track 4's start stops play.
    const auto spans = playOut(t, 30);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].track, 3u);
    EXPECT_EQ(spans[0].frame, 0u);
    EXPECT_EQ(spans[1].frame, 30u);
    EXPECT_EQ(spans[1].frames, 20u);
    EXPECT_FALSE(t.playing());
    EXPECT_FALSE(t.next(30));
}

TEST(CdTransport, WithoutAnEndPlaysToTheEndOfTheDiscOneTrackAtATime)
{
    CdTransport t = disc();
    // Without PlayTo the range runs to the disc's end, but spans stop at track edges, so a
    // 1000-frame block yields 50 frames from track 3 and then 80 from track 4.
    ASSERT_TRUE(t.play(PlayFrom, tmsf(3), 0));
    const auto spans = playOut(t, 1000);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].track, 3u);
    EXPECT_EQ(spans[0].frames, 50u);
    EXPECT_EQ(spans[1].track, 4u);
    EXPECT_EQ(spans[1].frames, 80u);
}

TEST(CdTransport, APauseKeepsThePlaceAndTheEnd)
{
    CdTransport t = disc();
    ASSERT_TRUE(t.play(PlayFrom | PlayTo, tmsf(2), tmsf(3)));
    // Plays 120 of track 2's 200 frames, which is not yet the end.
    ASSERT_FALSE(t.advance(120));
    t.pause();
    // While paused, next gives nothing.
    EXPECT_FALSE(t.next(10));
    // Playing on without a start position continues where it stood.
    ASSERT_TRUE(t.play(PlayTo, 0, tmsf(3)));
    // Only the remaining 80 frames are left, starting at frame 120.
    const auto spans = playOut(t, 1000);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].track, 2u);
    EXPECT_EQ(spans[0].frame, 120u);
    EXPECT_EQ(spans[0].frames, 80u);
}

TEST(CdTransport, MinutesSecondsAndFramesOffsetAPosition)
{
    CdTransport t = disc();
    // One second at 75 frames a second plus 5 frames is frame 80; the end two seconds in is frame
    // 150, so the span holds 70 frames.
    ASSERT_TRUE(t.play(PlayFrom | PlayTo, tmsf(2, 0, 1, 5), tmsf(2, 0, 2, 0)));
    const auto span = t.next(1000);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->track, 2u);
    EXPECT_EQ(span->frame, 80u);
    EXPECT_EQ(span->frames, 70u);
}

TEST(CdTransport, PositionsOffTheDiscChangeNothing)
{
    CdTransport t = disc();
    // Sets a place, track 1 frame 10, that each refused play below must leave untouched.
    ASSERT_TRUE(t.play(PlayFrom | PlayTo, tmsf(1), tmsf(2)));
    ASSERT_FALSE(t.advance(10));
    const std::pair<std::uint32_t, std::uint32_t> bad[]{
        {tmsf(0), tmsf(2)},    // no track 0
        {tmsf(5), tmsf(5)},    // past the last track
        {tmsf(3), tmsf(2)},    // the end before the start
        {tmsf(3, 1), tmsf(4)}, // a minute into a track of less than one
    };
    for (const auto& [from, to] : bad) {
        SCOPED_TRACE(from);
        // Each bad range is refused, and next still reads from track 1 frame 10.
        EXPECT_FALSE(t.play(PlayFrom | PlayTo, from, to));
        const auto span = t.next(1000);
        ASSERT_TRUE(span);
        EXPECT_EQ(span->track, 1u);
        EXPECT_EQ(span->frame, 10u);
    }
}

TEST(CdTransport, ARangeThatEndsWhereItBeginsEndsAtOnce)
{
    CdTransport t = disc();
    // A range that ends where it begins still counts as playing until advanced: next has nothing,
    // and advance(0) reports the end and stops play.
    ASSERT_TRUE(t.play(PlayFrom | PlayTo, tmsf(2), tmsf(2)));
    EXPECT_TRUE(t.playing());
    EXPECT_FALSE(t.next(10));
    EXPECT_TRUE(t.advance(0));
    EXPECT_FALSE(t.playing());
}

} // namespace
} // namespace zx
