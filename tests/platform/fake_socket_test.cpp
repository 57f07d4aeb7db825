/*
 * Checks the scripted socket in which the test plays the remote peer. Client calls such as
 * Connect, Send, Read and Close change the state or are recorded, while the test accepts, refuses,
 * delivers or closes from the other end, and the client hears of it through SocketEvents. Timed
 * accepts and deliveries run on a FakeTime and belong to the connection they were set up for, so
 * closing or reconnecting cancels their effect. The fixture logs the events as strings, which lets
 * a test compare their exact order.
 */
#include "platform/fake/fake_socket.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tandrel {
namespace {

using Bytes = FakeSocket::Bytes;

// A client side that logs every event and can be told what to do when data arrives.
class EventLog : public SocketEvents {
  public:
    void OnConnected() override { log.push_back("connected"); }
    // The logged number is all that is unread at that moment, not the size of the newest piece.
    void OnDataArrived(std::size_t available) override {
        log.push_back("data " + std::to_string(available));
        if (onData) onData(available);
    }
    void OnClosed() override { log.push_back("closed"); }

    std::vector<std::string> log;
    std::function<void(std::size_t)> onData;
};

class FakeSocketTest : public ::testing::Test {
  protected:
    // The clock is declared before the socket, so it is built first and destroyed last.
    FakeSocketTest() {
        socket.SetEvents(&events);
        socket.SetRemote("127.0.0.1", 8001);
    }
    // Returns void because ASSERT_TRUE leaves the function without a value. Clearing the log drops
    // the "connected" entry, so tests see only what follows.
    void Connected() {
        socket.Connect();
        ASSERT_TRUE(socket.AcceptConnection());
        events.log.clear();
    }
    Bytes ReadAll() {
        Bytes all(socket.Available());
        // Shrinks the buffer to the count Read reports, so a short read would not leave trailing
        // zeros.
        all.resize(socket.Read(all));
        return all;
    }

    FakeTime time;
    FakeSocket socket{&time};
    EventLog events;
};

TEST_F(FakeSocketTest, TheTestDecidesWhetherAConnectSucceeds) {
    socket.Connect();
    EXPECT_EQ(socket.State(), kSocketConnecting);
    // Refusing reaches the client as a closed event, which is the first entry in the log below.
    EXPECT_TRUE(socket.RefuseConnection());
    EXPECT_EQ(socket.State(), kSocketClosed);
    EXPECT_FALSE(socket.AcceptConnection()) << "nothing is connecting any more";

    socket.SetRemote("10.0.0.2", 443);
    socket.Connect();
    EXPECT_TRUE(socket.AcceptConnection());
    EXPECT_EQ(socket.State(), kSocketConnected);
    EXPECT_FALSE(socket.RefuseConnection());

    EXPECT_EQ(events.log, (std::vector<std::string>{"closed", "connected"}));
    EXPECT_EQ(socket.ConnectCalls(), 2);
    EXPECT_EQ(socket.ConnectTargets(), (std::vector<FakeSocket::Target>{{"127.0.0.1", 8001}, {"10.0.0.2", 443}}));
}

TEST_F(FakeSocketTest, PiecesArriveOneEventEachAndReadInOrder) {
    Connected();
    Bytes frame = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten bytes are cut into 3, 0 and 4, and the 3 left over form a last piece. The empty piece
    // raises no event. Nothing is read in between, so the unread total climbs from 3 to 7 to 10.
    ASSERT_TRUE(socket.DeliverInPieces(frame, {3, 0, 4}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"data 3", "data 7", "data 10"}));

    Bytes head(4);
    EXPECT_EQ(socket.Read(head), 4u);
    EXPECT_EQ(head, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(socket.Available(), 6u);
    EXPECT_EQ(ReadAll(), (Bytes{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(socket.Read(head), 0u);
}

TEST_F(FakeSocketTest, ClientThatReadsEachPieceSeesOnlyThatPiece) {
    Connected();
    Bytes received;
    events.onData = [&](std::size_t) {
        Bytes piece = ReadAll();
        received.insert(received.end(), piece.begin(), piece.end());
    };
    // The last size asks for 9 bytes when 3 are left and is cut down to 3. As the handler empties
    // the socket each time, the events report 2, 2 and 3 instead of a running total.
    ASSERT_TRUE(socket.DeliverInPieces({1, 2, 3, 4, 5, 6, 7}, {2, 2, 9}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"data 2", "data 2", "data 3"}));
    EXPECT_EQ(received, (Bytes{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(FakeSocketTest, ClosingWhileDataArrivesDropsTheRestOfTheDelivery) {
    Connected();
    // Closing from inside the event ends the delivery after the first byte. The other three never
    // arrive, and the byte already delivered is discarded unread.
    events.onData = [&](std::size_t) { socket.Close(); };
    EXPECT_FALSE(socket.DeliverInPieces({1, 2, 3, 4}, {1, 1}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"data 1"}));
    EXPECT_EQ(socket.Available(), 0u);
}

TEST_F(FakeSocketTest, EveryWriteIsRecordedSeparatelyAndOnlyWhileConnected) {
    const Bytes early = {9};
    // The first send happens while closed and the second while still connecting. Both are counted
    // as ignored and leave no write.
    socket.Send(early);
    socket.Connect();
    socket.Send(early);
    socket.AcceptConnection();
    const Bytes first = {1, 2};
    const Bytes second = {3};
    socket.Send(first);
    socket.Send(second);

    EXPECT_EQ(socket.Writes(), (std::vector<Bytes>{first, second}));
    EXPECT_EQ(socket.Written(), (Bytes{1, 2, 3}));
    EXPECT_EQ(socket.IgnoredSends(), 2);
    socket.ClearWrites();
    EXPECT_TRUE(socket.Writes().empty());
    EXPECT_TRUE(socket.Written().empty());
}

TEST_F(FakeSocketTest, PeerCloseKeepsTheStateConnectedUntilTheClientCloses) {
    Connected();
    ASSERT_TRUE(socket.Deliver({7, 8}));
    // The peer's close raises the event but leaves the state alone; the client has to call Close
    // itself to reach kSocketClosed.
    ASSERT_TRUE(socket.PeerClose());
    EXPECT_EQ(events.log, (std::vector<std::string>{"data 2", "closed"}));
    EXPECT_EQ(socket.State(), kSocketConnected);
    EXPECT_FALSE(socket.Deliver({9})) << "nothing arrives after the peer closed";
    EXPECT_FALSE(socket.PeerClose());
    EXPECT_EQ(ReadAll(), (Bytes{7, 8})) << "what arrived before stays readable";

    socket.Close();
    EXPECT_EQ(socket.State(), kSocketClosed);
    EXPECT_EQ(socket.CloseCalls(), 1);
    EXPECT_EQ(events.log.size(), 2u) << "Close raises no event";
}

TEST_F(FakeSocketTest, AutoAcceptOnTheVirtualClockOnlyForTheCurrentConnect) {
    socket.SetAutoAccept(200);
    socket.Connect();
    time.Advance(199);
    EXPECT_EQ(socket.State(), kSocketConnecting);
    time.Advance(1);
    EXPECT_EQ(socket.State(), kSocketConnected);

    socket.Close();
    socket.Connect();  // at 200, accepted at 400
    time.Advance(100);
    socket.Close();
    socket.Connect();  // at 300, accepted at 500; the accept meant for the previous connect is dropped
    // This stops at 499, past the moment at 400 when the dropped accept would have connected the
    // socket too early.
    time.Advance(199);
    EXPECT_EQ(socket.State(), kSocketConnecting);
    time.Advance(1);
    EXPECT_EQ(socket.State(), kSocketConnected);
    EXPECT_EQ(events.log, (std::vector<std::string>{"connected", "connected"}));
}

TEST_F(FakeSocketTest, TimedDeliveriesReachOnlyTheConnectionTheyWereMeantFor) {
    Connected();
    socket.DeliverAfter(50, {1});
    socket.DeliverAfter(150, {2});
    time.Advance(100);
    // Closing at 100 drops the unread first byte as well as the delivery due at 150. The new
    // connection therefore reads just the 3, although the clock goes on to 200.
    socket.Close();
    socket.Connect();
    socket.AcceptConnection();
    socket.DeliverAfter(0, {3});
    time.Advance(100);
    EXPECT_EQ(events.log, (std::vector<std::string>{"data 1", "connected", "data 1"}));
    EXPECT_EQ(ReadAll(), Bytes{3});
}

TEST_F(FakeSocketTest, ScriptedPeerAnswersAWriteOnTheClock) {
    Connected();
    socket.SetOnSend([&](const Bytes& write) {
        // The peer's answer is scheduled rather than delivered on the spot, so the client finishes
        // its send before data appears.
        if (write == Bytes{5, 1, 0}) socket.DeliverAfter(20, {5, 0});
    });
    const Bytes greeting = {5, 1, 0};
    socket.Send(greeting);
    EXPECT_EQ(socket.Available(), 0u) << "never inside the send";
    time.Advance(20);
    EXPECT_EQ(ReadAll(), (Bytes{5, 0}));
}

TEST_F(FakeSocketTest, ScheduledWorkOfADestroyedSocketDoesNothing) {
    {
        FakeSocket shortLived(&time);
        shortLived.SetAutoAccept(10);
        shortLived.Connect();
        shortLived.DeliverAfter(20, {1});
    }
    // The clock still holds an accept due at 10 and a delivery due at 20 for a socket that is
    // gone. Advancing past both must not touch it.
    time.Advance(50);
    EXPECT_EQ(time.TickMs(), 50);
}

TEST(FakeSocketWithoutClock, TimedWorkNeedsAClock) {
    FakeSocket socket;
    EXPECT_THROW(socket.SetAutoAccept(10), std::logic_error);
    EXPECT_THROW(socket.DeliverAfter(10, {1}), std::logic_error);
    // Switching automatic accepting off needs no clock, so this does not throw, and the connect
    // then stays pending.
    socket.SetAutoAccept(std::nullopt);
    socket.Connect();
    EXPECT_EQ(socket.State(), kSocketConnecting);
}

}  // namespace
}  // namespace tandrel
