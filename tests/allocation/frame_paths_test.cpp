// Once the client is running, moving frames allocates nothing: not a received frame cut from the ring and
// dispatched, whatever its type, not a queued frame leaving, not an idle pump tick.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "counting_new.h"
#include "launch/client.h"
#include "launch/frame_dispatch.h"
#include "net/pump.h"
#include "platform/fake/quiet_platform.h"
#include "wire/frame.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

// One frame of every incoming type the client handles, with values that take each handler's main path, and two
// types it ignores.
std::vector<Frame> IncomingFrames() {
    std::vector<Frame> frames;
    for (std::uint8_t type : {1, 2, 3, 5, 7, 9, 16, 18, 19, 20, 21, 22, 23, 29, 6, 255}) {
        Frame frame{};
        frame[offset::kType] = type;
        frame[offset::kSeat] = 1;
        frame[offset::kKeptPair] = 7;
        frame[offset::kKeptPair + 1] = 9;
        frame[offset::kParam15] = 1;
        frames.push_back(frame);
    }
    Frame& login = frames[7];
    login[offset::kParam11] = 20;
    const char address[] = "http://www.tandrel.net/news?id=7";
    std::copy(std::begin(address), std::end(address) - 1, login.begin() + offset::kPayload);
    Frame& notice = frames[11];
    const char text[] = "Server closing \xC9\xBD\xD7\xAF";
    std::copy(std::begin(text), std::end(text) - 1, notice.begin() + offset::kPayload);
    return frames;
}

class FramePathsTest : public ::testing::Test {
protected:
    FramePathsTest() : client(std::make_unique<Client>(quiet.Ports())), frames(IncomingFrames()) {
        client->launch.LobbyTitle = u"Wexo山庄";
        client->transport.net.GameDataMode = true;
        client->table.Seats[0].SeatBit = 1;
    }

    // One incoming frame through the ring and the dispatcher, as the pump moves it.
    void Receive(const Frame& frame) {
        quiet.socket.Lend(frame);
        ASSERT_TRUE(CutFrame(client->transport.net));
        DispatchFrame(*client, client->transport.net.FrameIn);
    }

    QuietPlatform quiet;
    std::unique_ptr<Client> client;
    std::vector<Frame> frames;
};

// The first frame of a type may grow a string to its field's size (a system line, the web address); the
// next one of the same type reuses it. The round result is the one exception: once a round it writes the record
// file, and reading and rewriting a file builds its lines.
TEST_F(FramePathsTest, ReceivingAndDispatchingEveryTypeAllocatesNothingOnceWarm) {
    for (const Frame& frame : frames) {
        if (frame[offset::kType] == msg::kRoundResult) continue;
        Receive(frame);
        allocation::StartCounting();
        Receive(frame);
        EXPECT_EQ(allocation::StopCounting(), 0u) << "type " << int{frame[offset::kType]};
    }
    EXPECT_FALSE(quiet.desktop.Ended());
}

TEST_F(FramePathsTest, QueuingAndSendingAllocatesNothing) {
    client->transport.net.ChatOutText.reserve(100);
    allocation::StartCounting();
    for (int i = 0; i < 300; ++i) {
        Frame frame = KeepAliveFrame(1);
        QueueFrame(client->transport.out, frame);
        client->transport.net.ChatOutText.assign(u"你好 abc");
        Frame chat = ChatFrame(1, 0, 0, 0);
        QueueFrame(client->transport.out, chat);
        TakeSendFrame(client->transport.net);
        TakeSendFrame(client->transport.net);
    }
    EXPECT_EQ(allocation::StopCounting(), 0u);
}

TEST_F(FramePathsTest, AnIdlePumpTickAllocatesNothing) {
    client->transport.TimerBong->SetEnabled(true);
    allocation::StartCounting();
    for (int i = 0; i < 1000; ++i) {
        quiet.time.Advance(0.05);
        PumpTick(*client, client->view, client->table, client->reconnect, client->transport, client->reconnectTimers,
                 *client, client->ports.clock, client->ports.waits);
    }
    EXPECT_EQ(allocation::StopCounting(), 0u);
}

}  // namespace
}  // namespace tandrel
