/*
 * Tests MusicEndNotice, which carries the end of a piece from a player thread to the main thread.
 * arm returns a ticket for the current play, and reached with that ticket posts a delivery through
 * the poster. That delivery runs on drain only if the ticket is still current, so a cancel or a
 * newer arm drops it. Ticket 0 delivers nothing, and a delivery posted before the notice is
 * destroyed does nothing when drained.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/audio/music_end_notice.h"
#include "tests/support/main_queue.h"

namespace zx {
namespace {

using test::MainQueue;

struct Fixture : ::testing::Test {
    MainQueue queue;
    MusicEndNotice notice;
    int delivered = 0;
    // Posting and delivery are set up before any test arms the notice.
    Fixture()
    {
        notice.setPost(queue.poster());
        notice.setDeliver([this] { ++delivered; });
    }
};

using MusicEndNoticeTest = Fixture;

TEST_F(MusicEndNoticeTest, AnEndReachedOnAnotherThreadArrivesOnceOnTheMainThread)
{
    const std::uint64_t ticket = notice.arm();
    // Reached from another thread; join orders that call before the check.
    std::thread player([&] { notice.reached(ticket); });
    player.join();
    EXPECT_EQ(delivered, 0); // nothing runs before the main thread gets to it
    queue.drain();
    EXPECT_EQ(delivered, 1);
    // Reaching with the same ticket a second time delivers nothing more.
    notice.reached(ticket);
    queue.drain();
    EXPECT_EQ(delivered, 1);
}

TEST_F(MusicEndNoticeTest, APauseOrANewPlayOvertakesANoticeOnItsWay)
{
    std::uint64_t ticket = notice.arm();
    notice.reached(ticket);
    notice.cancel(); // paused before the notice arrived
    queue.drain();
    EXPECT_EQ(delivered, 0);

    ticket = notice.arm();
    notice.reached(ticket);
    const std::uint64_t next = notice.arm(); // played again from the start
    queue.drain();
    EXPECT_EQ(delivered, 0);
    // Only the newest ticket delivers.
    notice.reached(next);
    queue.drain();
    EXPECT_EQ(delivered, 1);
}

TEST_F(MusicEndNoticeTest, APlayWithoutNotificationNeverDelivers)
{
    // No ticket was armed, and reached(0) leads to no delivery.
    notice.reached(0);
    queue.drain();
    EXPECT_EQ(delivered, 0);
}

TEST(MusicEndNotice, ANoticeArrivingAfterItsOwnerIsGoneDoesNothing)
{
    MainQueue queue;
    int delivered = 0;
    {
        MusicEndNotice notice;
        notice.setPost(queue.poster());
        notice.setDeliver([&] { ++delivered; });
        // Posted while the notice lives; the notice is destroyed before the drain, so the posted
        // delivery must not call into it.
        notice.reached(notice.arm());
    }
    queue.drain();
    EXPECT_EQ(delivered, 0);
}

} // namespace
} // namespace zx
