/*
 * Checks how bytes from the socket become whole 272-byte frames. Delivered bytes enter the receive
 * ring at RecvWrite, and CutFrame moves one complete frame from RecvRead into FrameIn, or returns
 * false when less than a frame is waiting. The tests feed numbered frames in awkward pieces and
 * compare what is cut with the same numbering, so a lost, repeated or shifted byte shows as a
 * mismatch. Later cases cover a full ring, the separate proxy intake, and which resets may discard
 * unread bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "net/intake.h"
#include "net_fixture.h"
#include "table/resets.h"
#include "wire/frame.h"
#include "wire/net_state.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

using ReceiveRingTest = NetTest;

// The sizes sit on both sides of each frame boundary: 543 bytes are one frame and 271 spare bytes,
// 544 are exactly two frames.
TEST_F(ReceiveRingTest, WholeFramesOnlyAreCutInArrivalOrder) {
    struct Case {
        std::size_t bytes;
        std::size_t frames;
    };
    const Case cases[] = {{0, 0}, {271, 0}, {272, 1}, {543, 1}, {544, 2}, {545, 2}, {816, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Needed between cases, because the spare bytes of one case would otherwise become the
        // start of the next case's first frame.
        ResetRings(client->transport.net);
        Bytes stream = StreamOf(3);
        stream.resize(c.bytes);
        if (!stream.empty()) {
            ASSERT_TRUE(fake.socket.Deliver(stream));
        }
        EXPECT_EQ(CutAll(), NumberedFrames(c.frames));
    }
}

// The frame arrives one byte short and then complete. The last check shows that a cut frame is
// consumed and is not handed out twice.
TEST_F(ReceiveRingTest, TheByteThatCompletesAFrameMakesItAvailable) {
    const Bytes stream = StreamOf(1);
    ASSERT_TRUE(fake.socket.Deliver(Bytes(stream.begin(), stream.end() - 1)));
    EXPECT_FALSE(CutFrame(client->transport.net));
    ASSERT_TRUE(fake.socket.Deliver(Bytes{stream.back()}));
    ASSERT_TRUE(CutFrame(client->transport.net));
    EXPECT_EQ(client->transport.net.FrameIn, NumberedFrame(0));
    EXPECT_FALSE(CutFrame(client->transport.net));
}

TEST_F(ReceiveRingTest, PiecesOfAnySizeGiveTheSameFramesAsOnePiece) {
    const std::size_t kFrames = 12;
    const Bytes stream = StreamOf(kFrames);
    // 271 and 273 are one byte off a frame, so the piece boundary drifts through the frames.
    // Twelve frames are 3264 bytes; 700 divides that into 4 pieces with 464 bytes over, and the
    // remainder has to arrive as well for all twelve to be cut.
    for (std::size_t piece : {std::size_t{1}, std::size_t{100}, std::size_t{700}, std::size_t{271}, std::size_t{273},
                              kFrameSize * 3, stream.size()}) {
        SCOPED_TRACE(piece);
        ResetRings(client->transport.net);
        ASSERT_TRUE(fake.socket.DeliverInPieces(stream, std::vector<std::size_t>(stream.size() / piece, piece)));
        EXPECT_EQ(fake.socket.Available(), 0u) << "every byte is read at each arrival";
        EXPECT_EQ(CutAll(), NumberedFrames(kFrames));
    }
}

// Pieces that do not divide the ring cross its end in the middle of a read, many times over.
TEST_F(ReceiveRingTest, FramesSurviveManyTurnsOfTheRing) {
    // 400 frames are 108800 bytes, a little over three times the ring's 34816, hence at least
    // three turns. Cutting after each piece keeps the fill below 271 + 700 bytes, so the ring is
    // never full here.
    const std::size_t kFrames = 400;
    const Bytes stream = StreamOf(kFrames);
    std::vector<Frame> cut;
    std::size_t turns = 0;
    for (std::size_t at = 0; at < stream.size(); at += 700) {
        const std::uint32_t before = client->transport.net.RecvWrite;
        const auto end = stream.begin() + static_cast<std::ptrdiff_t>(std::min(at + 700, stream.size()));
        ASSERT_TRUE(fake.socket.Deliver(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at), end)));
        // A write position lower than before means it passed the end. A piece is much shorter than
        // the ring, so one delivery cannot hide a second turn.
        if (client->transport.net.RecvWrite < before) ++turns;
        for (const Frame& frame : CutAll()) cut.push_back(frame);
    }
    EXPECT_GE(turns, 3u);
    EXPECT_EQ(cut, NumberedFrames(kFrames));
    EXPECT_FALSE(client->Ended());
}

// Ten bytes are far less than a frame, yet they already mark data and set RecvTick back from 3 to
// 0. The marking depends on arrival, not on a complete frame.
TEST_F(ReceiveRingTest, ArrivalMarksDataAndRestartsTheReceiveCount) {
    client->transport.pump.RecvTick = 3;
    ASSERT_TRUE(fake.socket.Deliver(Bytes(10, 1)));
    EXPECT_TRUE(client->transport.pump.DataArrived);
    EXPECT_EQ(client->transport.pump.RecvTick, 0);
    EXPECT_EQ(client->transport.net.RecvWrite, 10u);
}

// The ring holds at most 34815 unread bytes, wherever the positions stand; what comes after waits in the socket.
TEST_F(ReceiveRingTest, AFullRingLeavesTheRestInTheSocketUntilAFrameIsCut) {
    // One byte stays unused because equal read and write positions mean empty; a completely filled
    // ring would look the same. Cutting 50 frames first puts both positions at 13600, so filling
    // then runs across the ring's end.
    struct Case {
        const char* what;
        std::size_t framesCutFirst;
        std::size_t bytesBefore;
    };
    const Case cases[] = {
        {"from the start", 0, 0},
        {"read position in the middle", 50, 0},
        {"some bytes already waiting", 50, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new platform and client per case, so that positions and unread bytes of the previous
        // case cannot influence the fill.
        FakePlatform platform;
        auto fresh = std::make_unique<Client>(platform.Ports());
        fresh->transport.net.GameDataMode = true;
        platform.socket.Connect();
        ASSERT_TRUE(platform.socket.AcceptConnection());
        if (c.framesCutFirst > 0) {
            ASSERT_TRUE(platform.socket.Deliver(StreamOf(c.framesCutFirst)));
            for (std::size_t i = 0; i < c.framesCutFirst; ++i) ASSERT_TRUE(CutFrame(fresh->transport.net));
        }
        if (c.bytesBefore > 0) {
            ASSERT_TRUE(platform.socket.Deliver(Bytes(c.bytesBefore, 5)));
        }
        ASSERT_TRUE(platform.socket.Deliver(Bytes(kRingSize - 1 - c.bytesBefore, 6)));
        EXPECT_EQ(FillLevel(fresh->transport.net.RecvRead, fresh->transport.net.RecvWrite), kRingSize - 1);

        ASSERT_TRUE(platform.socket.Deliver(Bytes(300, 7)));
        EXPECT_EQ(FillLevel(fresh->transport.net.RecvRead, fresh->transport.net.RecvWrite), kRingSize - 1);
        EXPECT_EQ(platform.socket.Available(), 300u);
        EXPECT_FALSE(fresh->Ended());

        // One cut frees 272 bytes. No new delivery follows to trigger a read, so PullWaitingBytes
        // fetches them: 300 - 272 leaves 28 in the socket, and the ring is full again.
        ASSERT_TRUE(CutFrame(fresh->transport.net));
        PullWaitingBytes(fresh->transport);
        EXPECT_EQ(platform.socket.Available(), 28u);
        EXPECT_EQ(FillLevel(fresh->transport.net.RecvRead, fresh->transport.net.RecvWrite), kRingSize - 1);
        EXPECT_FALSE(platform.desktop.ProgramEnded());
    }
}

// With GameDataMode off the byte must touch neither the ring nor DataArrived. Otherwise handshake
// replies would sit in front of the first game frame and shift all frames after it.
TEST_F(ReceiveRingTest, DuringTheProxyHandshakeBytesGoToTheProxyIntake) {
    client->transport.net.GameDataMode = false;
    ASSERT_TRUE(fake.socket.Deliver(Bytes{5}));
    EXPECT_EQ(client->transport.net.ProxyWrite, 1u);
    EXPECT_EQ(client->transport.net.ProxyBuf[0], 5);
    EXPECT_EQ(client->transport.net.RecvWrite, 0u);
    EXPECT_FALSE(client->transport.pump.DataArrived);
}

// The intake also takes one byte less than its size, so one byte of the delivery stays in the
// socket and the client carries on.
TEST_F(ReceiveRingTest, AFullProxyIntakeLeavesTheRestInTheSocket) {
    client->transport.net.GameDataMode = false;
    fake.socket.Deliver(Bytes(kProxyBufSize, 5));
    EXPECT_EQ(fake.socket.Available(), 1u);
    EXPECT_FALSE(fake.desktop.ProgramEnded());
    EXPECT_FALSE(client->Ended());
}

// Only the positions return to 0; the old bytes stay in memory. The second delivery, numbered from
// 9, shows that they are overwritten and never cut again.
TEST_F(ReceiveRingTest, ResetDropsUnreadBytesAndKeepsTheContents) {
    ASSERT_TRUE(fake.socket.Deliver(StreamOf(2)));
    ASSERT_TRUE(CutFrame(client->transport.net));
    ResetRings(client->transport.net);
    EXPECT_EQ(client->transport.net.RecvRead, 0u);
    EXPECT_EQ(client->transport.net.RecvWrite, 0u);
    EXPECT_FALSE(CutFrame(client->transport.net));
    EXPECT_TRUE(std::equal(client->transport.net.RecvRing.begin(),
                           client->transport.net.RecvRing.begin() + 2 * kFrameSize, StreamOf(2).begin()));

    ASSERT_TRUE(fake.socket.Deliver(StreamOf(1, 9)));
    EXPECT_EQ(CutAll(), NumberedFrames(1, 9));
}

// The countdown's expiry and the continue button reset the table while the server may be mid-frame.
TEST_F(ReceiveRingTest, TheTableResetKeepsWaitingFramesAndAFrameHalfReceived) {
    const Bytes stream = StreamOf(3);
    // 644 bytes: two whole frames and 100 bytes of the third. If the table reset dropped those
    // 100, the remaining 172 would be read as the start of a frame and everything behind them
    // would be misaligned.
    const auto split = static_cast<std::ptrdiff_t>(2 * kFrameSize + 100);
    ASSERT_TRUE(fake.socket.Deliver(Bytes(stream.begin(), stream.begin() + split)));
    ClearHandsAndRings(client->table, client->transport);
    ASSERT_TRUE(fake.socket.Deliver(Bytes(stream.begin() + split, stream.end())));
    ASSERT_TRUE(fake.socket.Deliver(StreamOf(1, 3)));
    EXPECT_EQ(CutAll(), NumberedFrames(4));
}

// 372 bytes arrive: frame 0 is complete and stays available, while the 100 bytes of frame 1 go.
// The new connection's frames then start on a boundary, giving 0, 5, 6.
TEST_F(ReceiveRingTest, ANewConnectionDropsTheUnfinishedFrameOfTheOldOneAsAWhole) {
    const Bytes stream = StreamOf(2);
    ASSERT_TRUE(fake.socket.Deliver(Bytes(stream.begin(), stream.begin() + kFrameSize + 100)));
    DropPartialFrame(client->transport.net);
    ASSERT_TRUE(fake.socket.Deliver(StreamOf(2, 5)));
    std::vector<Frame> expected = NumberedFrames(1);
    for (const Frame& frame : NumberedFrames(2, 5)) expected.push_back(frame);
    EXPECT_EQ(CutAll(), expected);
}

}  // namespace
}  // namespace tandrel
