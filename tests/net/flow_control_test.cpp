// A server that sends faster than the pump hands frames on: what the rings have no room for waits in the socket,
// and the pump goes on at one frame a tick, in order, with nothing lost and the client alive.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "wire/frame.h"
#include "wire/net_state.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

using Bytes = FakeSocket::Bytes;

// A frame the pump dispatches without effect but for the kept pair, which numbers it.
Frame Numbered(std::uint16_t number) {
    Frame frame{};
    frame[offset::kType] = 6;
    frame[offset::kKeptPair] = static_cast<std::uint8_t>(number & 0xFF);
    frame[offset::kKeptPair + 1] = static_cast<std::uint8_t>(number >> 8);
    for (std::size_t k = offset::kPayload; k < offset::kKeptPair; ++k) {
        frame[k] = static_cast<std::uint8_t>(number * 3 + k);
    }
    return frame;
}

Bytes StreamOfNumbered(std::uint16_t first, std::uint16_t count) {
    Bytes bytes;
    for (std::uint16_t i = first; i < first + count; ++i) {
        const Frame frame = Numbered(i);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

class FlowControlTest : public ::testing::Test {
protected:
    FlowControlTest() {
        client->launch.LobbyTitle = u"Lobby";
        fake.lobby.AddWindow(u"Lobby");
        client->transport.net.GameDataMode = true;
        fake.socket.Connect();
        fake.socket.AcceptConnection();
        client->transport.TimerBong->SetEnabled(true);
    }

    int LastDispatched() const { return client->transport.net.KeptPair[0] | client->transport.net.KeptPair[1] << 8; }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

TEST_F(FlowControlTest, AThousandFramesAtOnceAreAllDispatchedInOrderOnePerTick) {
    constexpr std::uint16_t kFrames = 1000;
    fake.time.Advance(20);
    ASSERT_TRUE(fake.socket.Deliver(StreamOfNumbered(1, kFrames)));
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), kRingSize - 1)
        << "the ring fills up";
    EXPECT_GT(fake.socket.Available(), 0u) << "and the rest waits in the socket";

    // The first frame goes on the second tick, every later one on the tick after.
    fake.time.Advance(80);
    ASSERT_EQ(LastDispatched(), 1);
    for (int expected = 2; expected <= kFrames; ++expected) {
        fake.time.Advance(50);
        ASSERT_EQ(LastDispatched(), expected);
    }
    EXPECT_EQ(fake.socket.Available(), 0u);
    EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), 0u);
    EXPECT_FALSE(client->Ended());
    EXPECT_FALSE(fake.desktop.ProgramEnded());
}

// The old limit: one frame every 10 ms ended the client after 127 frames.
TEST_F(FlowControlTest, AFrameEvery10MsForeverKeepsTheClientAliveAndLosesNothing) {
    constexpr std::uint16_t kFrames = 600;
    for (std::uint16_t i = 1; i <= kFrames; ++i) {
        fake.time.Advance(10);
        ASSERT_TRUE(fake.socket.Deliver(StreamOfNumbered(i, 1)));
        ASSERT_FALSE(client->Ended()) << i;
    }
    // From the second tick on, one frame a tick while they keep coming: 6 s make about 119.
    EXPECT_GE(LastDispatched(), 115);
    EXPECT_LE(LastDispatched(), 120);
    int last = LastDispatched();
    while (last < kFrames) {
        fake.time.Advance(50);
        ASSERT_EQ(LastDispatched(), last + 1);
        last = LastDispatched();
    }
    EXPECT_EQ(fake.socket.Available(), 0u);
    EXPECT_FALSE(fake.desktop.ProgramEnded());
}

TEST_F(FlowControlTest, AFrameHalfReceivedWhenTheRingIsFullIsCompletedFromTheSocket) {
    // 127 frames and 271 bytes of the next fill the ring to its last free byte but one.
    Bytes stream = StreamOfNumbered(1, 200);
    fake.time.Advance(20);
    ASSERT_TRUE(fake.socket.DeliverInPieces(stream, {127 * kFrameSize + 271, 5, 1}));
    fake.time.Advance(80 + 50 * 199);
    EXPECT_EQ(LastDispatched(), 200);
    EXPECT_EQ(fake.socket.Available(), 0u);
}

TEST_F(FlowControlTest, TheProxyIntakeHoldsBackWhatItHasNoRoomFor) {
    client->transport.net.GameDataMode = false;
    ASSERT_TRUE(fake.socket.Deliver(Bytes(kProxyBufSize + 500, 5)));
    EXPECT_EQ(FillLevel(client->transport.net.ProxyRead, client->transport.net.ProxyWrite, kProxyBufSize),
              kProxyBufSize - 1);
    EXPECT_EQ(fake.socket.Available(), 501u);
    EXPECT_FALSE(client->Ended());
}

}  // namespace
}  // namespace tandrel
