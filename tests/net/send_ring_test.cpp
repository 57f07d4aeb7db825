/*
 * Checks order, stamping, overrun and reset of the client's outgoing frame ring. QueueFrame writes
 * the current net.KeptPair into the caller's frame and adds that frame to the ring; TakeSendFrame
 * puts the oldest waiting frame into net.SendBuffer and returns false when none waits. The tests
 * compare what comes out with the frames as they stood after queueing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "net_fixture.h"
#include "wire/frame.h"
#include "wire/net_state.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

using SendRingTest = NetTest;

// A frame as a caller fills it, with the kept pair's bytes still as the numbering left them.
Frame Queued(Client& client, std::size_t index) {
    // QueueFrame stamps through its argument, so the returned copy already holds the kept pair and
    // can be compared directly with what leaves the ring.
    Frame frame = NumberedFrame(index);
    frame[offset::kType] = msg::kBet;
    QueueFrame(client.transport.out, frame);
    return frame;
}

TEST_F(SendRingTest, QueuedFramesLeaveInOrderWithTheKeptPair) {
    client->transport.net.KeptPair = {7, 9};
    std::vector<Frame> queued;
    for (std::size_t i = 0; i < 3; ++i) queued.push_back(Queued(*client, i));
    for (std::size_t i = 0; i < 3; ++i) {
        Frame expected = NumberedFrame(i);
        expected[offset::kType] = msg::kBet;
        expected[offset::kKeptPair] = 7;
        expected[offset::kKeptPair + 1] = 9;
        EXPECT_EQ(queued[i], expected) << "the caller's frame is stamped in place";
    }
    EXPECT_EQ(TakeAll(), queued);
}

TEST_F(SendRingTest, TheNextFrameCarriesTheKeptPairOfThatMoment) {
    Frame first = KeepAliveFrame(2);
    QueueFrame(client->transport.out, first);
    client->transport.net.KeptPair = {7, 9};
    Frame second = KeepAliveFrame(2);
    // A leftover value in the first byte shows that stamping overwrites what the caller put there:
    // 0xEE must leave as 7.
    second[offset::kKeptPair] = 0xEE;
    QueueFrame(client->transport.out, second);

    const std::vector<Frame> sent = TakeAll();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][offset::kKeptPair], 0);
    EXPECT_EQ(sent[0][offset::kKeptPair + 1], 0);
    EXPECT_EQ(sent[1][offset::kKeptPair], 7);
    EXPECT_EQ(sent[1][offset::kKeptPair + 1], 9);
}

TEST_F(SendRingTest, QueueingWakesTheSendSchedule) {
    // Starting from a nonzero tick makes its return to 0 visible.
    client->transport.pump.SendTick = 5;
    Frame frame = ReadyFrame(1);
    QueueFrame(client->transport.out, frame);
    EXPECT_TRUE(client->transport.pump.SendPending);
    EXPECT_EQ(client->transport.pump.SendTick, 0);
    EXPECT_EQ(FillLevel(client->transport.net.SendRead, client->transport.net.SendWrite), kFrameSize);
}

TEST_F(SendRingTest, NothingToTakeLeavesTheSendBufferAlone) {
    client->transport.net.SendBuffer.fill(0x5A);
    EXPECT_FALSE(TakeSendFrame(client->transport.net));
    EXPECT_EQ(client->transport.net.SendBuffer[0], 0x5A);
}

TEST_F(SendRingTest, FramesSurviveManyTurnsOfTheRing) {
    std::vector<Frame> queued;
    std::vector<Frame> taken;
    // Five in and four out leaves a backlog that grows by one a round, to 100 frames at the end.
    // That stays below the 127 that can wait, so nothing is dropped, while 500 frames in total
    // pass the end of the 128-frame ring three times.
    for (std::size_t round = 0; round < 100; ++round) {
        for (std::size_t i = 0; i < 5; ++i) queued.push_back(Queued(*client, queued.size()));
        for (std::size_t i = 0; i < 4 && TakeSendFrame(client->transport.net); ++i)
            taken.push_back(client->transport.net.SendBuffer);
    }
    for (const Frame& frame : TakeAll()) taken.push_back(frame);
    EXPECT_EQ(taken, queued);
}

// The ring holds 128 frames, but a full ring cannot be told from an empty one: an overrun drops the oldest
// unsent frame instead of all of them, so 127 frames stay waiting and the newest is among them.
TEST_F(SendRingTest, AnOverrunDropsOnlyTheOldestUnsentFrames) {
    std::vector<Frame> queued;
    for (std::size_t i = 0; i < 130; ++i) queued.push_back(Queued(*client, i));
    // Of the frames numbered 0 to 129, the first three are overwritten and 3 to 129 remain.
    const std::vector<Frame> expected(queued.end() - 127, queued.end());
    EXPECT_EQ(TakeAll(), expected);
}

TEST_F(SendRingTest, ResetDropsUnsentFrames) {
    Queued(*client, 0);
    Queued(*client, 1);
    // Taking one of the two frames moves the read position off zero with one frame still waiting,
    // so the reset has both positions to clear.
    ASSERT_TRUE(TakeSendFrame(client->transport.net));
    ResetRings(client->transport.net);
    EXPECT_EQ(client->transport.net.SendRead, 0u);
    EXPECT_EQ(client->transport.net.SendWrite, 0u);
    EXPECT_TRUE(TakeAll().empty());
    const Frame after = Queued(*client, 2);
    EXPECT_EQ(TakeAll(), std::vector<Frame>{after});
}

}  // namespace
}  // namespace tandrel
