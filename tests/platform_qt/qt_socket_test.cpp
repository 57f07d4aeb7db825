// The socket adapter against a real server on the loopback interface.
#include "platform/qt/qt_socket.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/qt_waits.h"

namespace tandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts the callbacks instead of setting flags, so that tests can tell one report from two. Each
// arrival keeps the number of bytes the adapter said were available.
struct RecordedEvents : SocketEvents {
    void OnConnected() override { ++connected; }
    void OnDataArrived(std::size_t available) override { arrivals.push_back(available); }
    void OnClosed() override { ++closed; }

    int connected = 0;
    int closed = 0;
    std::vector<std::size_t> arrivals;
};

class QtSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 picks a free port, so the remote address can be set only once the server listens.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        socket.SetEvents(&events);
        socket.SetRemote("127.0.0.1", server.serverPort());
    }

    // Runs events until `done` holds; false after five seconds.
    bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer elapsed;
        elapsed.start();
        // The condition is checked before the time, and each short wait lets both the adapter and
        // the server handle their events, as they share this thread.
        while (!done()) {
            if (elapsed.elapsed() > 5000) {
                return false;
            }
            waits.WaitEvents(0.002);
        }
        return true;
    }

    // Connects the adapter and returns the server's end of the connection.
    QTcpSocket* ConnectPeer() {
        socket.Connect();
        // Both ends must be ready: the adapter may report its connection before the server has
        // queued its own end, and nextPendingConnection would then return null.
        if (!WaitFor([&] { return events.connected > 0 && server.hasPendingConnections(); })) {
            return nullptr;
        }
        // The server owns the returned socket, so tests do not delete it.
        return server.nextPendingConnection();
    }

    QtWaits waits;
    QTcpServer server;
    RecordedEvents events;
    // Declared last and so destroyed first, while the events object it points to still exists.
    QtSocket socket;
};

TEST_F(QtSocketTest, ConnectsAndReportsItOnce) {
    socket.Connect();
    // A loopback connection may be under way or already made when Connect returns, so both states
    // are accepted.
    EXPECT_TRUE(socket.State() == kSocketConnecting || socket.State() == kSocketConnected);
    ASSERT_TRUE(WaitFor([&] { return events.connected > 0; }));
    EXPECT_EQ(socket.State(), kSocketConnected);
    // Leaves time for a wrong second report to arrive; without it the count of 1 would prove
    // little.
    waits.WaitEvents(0.02);
    EXPECT_EQ(events.connected, 1);
    EXPECT_EQ(events.closed, 0);
    EXPECT_EQ(socket.RemoteHost(), "127.0.0.1");
    EXPECT_EQ(socket.RemotePort(), server.serverPort());
}

TEST_F(QtSocketTest, CarriesBytesBothWays) {
    QTcpSocket* peer = ConnectPeer();
    ASSERT_NE(peer, nullptr);

    // Includes a zero byte and values above 0x7F, which would suffer if the data were treated as
    // text.
    const Bytes sent = {0x00, 0x01, 0x7F, 0x80, 0xFF, 'G', 'B', 'K'};
    socket.Send(sent);
    ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() >= static_cast<qint64>(sent.size()); }));
    const QByteArray received = peer->readAll();
    EXPECT_EQ(Bytes(received.begin(), received.end()), sent);

    // Longer than 256 bytes, so the pattern wraps: byte 255 holds 0xFF, byte 256 holds 0 and byte
    // 299 holds 43.
    QByteArray reply(300, '\0');
    for (int i = 0; i < reply.size(); ++i) {
        reply[i] = static_cast<char>(i);
    }
    peer->write(reply);
    // The reply may come in pieces, so this waits until one report covers all 300 unread bytes.
    ASSERT_TRUE(WaitFor(
        [&] { return !events.arrivals.empty() && events.arrivals.back() >= static_cast<std::size_t>(reply.size()); }));
    // A read takes no more than the buffer holds or the socket has: 100 of 300 bytes, then the
    // other 200 into room for 1000, then 0.
    Bytes first(100);
    ASSERT_EQ(socket.Read(first), 100u);
    Bytes rest(1000);
    ASSERT_EQ(socket.Read(rest), 200u);
    rest.resize(200);
    first.insert(first.end(), rest.begin(), rest.end());
    EXPECT_EQ(first, Bytes(reply.begin(), reply.end()));
    EXPECT_EQ(socket.Read(rest), 0u);
}

TEST_F(QtSocketTest, PeerCloseIsReportedOnceAndCloseEndsAtOnce) {
    QTcpSocket* peer = ConnectPeer();
    ASSERT_NE(peer, nullptr);
    peer->disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return events.closed > 0; }));
    waits.WaitEvents(0.02);
    EXPECT_EQ(events.closed, 1);

    // Closing after the peer has already closed must not add a second report.
    socket.Close();
    EXPECT_EQ(socket.State(), kSocketClosed);
    waits.WaitEvents(0.02);
    EXPECT_EQ(events.closed, 1);
}

// The last bytes the peer sent before closing stay readable after the close is reported.
TEST_F(QtSocketTest, BytesSentJustBeforePeerCloseCanStillBeRead) {
    QTcpSocket* peer = ConnectPeer();
    ASSERT_NE(peer, nullptr);
    peer->write("last words");
    peer->disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return events.closed > 0; }));
    ASSERT_FALSE(events.arrivals.empty());
    Bytes into(64);
    // Read fills the buffer first, and its result then cuts the buffer down to the bytes received.
    into.resize(socket.Read(into));
    EXPECT_EQ(std::string(into.begin(), into.end()), "last words");
}

TEST_F(QtSocketTest, OwnCloseIsImmediateAndNotReported) {
    QTcpSocket* peer = ConnectPeer();
    ASSERT_NE(peer, nullptr);
    socket.Close();
    EXPECT_EQ(socket.State(), kSocketClosed);
    ASSERT_TRUE(WaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    // The peer has seen the close by now, yet the adapter's own side was told nothing: a close the
    // caller asked for is not an event.
    EXPECT_EQ(events.closed, 0);
}

TEST_F(QtSocketTest, EachConnectionReportsItsOwnClose) {
    // The same adapter connects twice without a Close between, so whatever keeps a close from
    // being reported twice must start afresh with each connection. Both counts equal the round
    // number, 1 and then 2.
    for (int round = 1; round <= 2; ++round) {
        QTcpSocket* peer = ConnectPeer();
        ASSERT_NE(peer, nullptr) << round;
        peer->disconnectFromHost();
        ASSERT_TRUE(WaitFor([&] { return events.closed == round; })) << round;
        EXPECT_EQ(events.connected, round);
    }
}

TEST_F(QtSocketTest, RefusedConnectionIsReportedClosed) {
    // The adapter keeps the port set in SetUp, where nothing listens any more, so the connection
    // is refused.
    server.close();
    socket.Connect();
    ASSERT_TRUE(WaitFor([&] { return events.closed > 0; }));
    EXPECT_EQ(socket.State(), kSocketClosed);
    waits.WaitEvents(0.02);
    EXPECT_EQ(events.closed, 1);
    EXPECT_EQ(events.connected, 0);
}

TEST_F(QtSocketTest, SendAndReadOnAClosedSocketDoNothing) {
    const Bytes bytes = {1, 2, 3};
    // Connect was never called, so Send must neither fail nor open a connection by itself; the
    // server's empty queue confirms that below.
    socket.Send(bytes);
    Bytes into(8);
    EXPECT_EQ(socket.Read(into), 0u);
    EXPECT_EQ(socket.State(), kSocketClosed);
    waits.WaitEvents(0.01);
    EXPECT_FALSE(server.hasPendingConnections());
}

// The core is usually gone by the time its socket is destroyed, so tearing down a live connection must not
// call back into it.
TEST_F(QtSocketTest, DestroyingAConnectedSocketReportsNothing) {
    auto own = std::make_unique<QtSocket>();
    RecordedEvents ownEvents;
    own->SetEvents(&ownEvents);
    own->SetRemote("127.0.0.1", server.serverPort());
    own->Connect();
    ASSERT_TRUE(WaitFor([&] { return ownEvents.connected > 0; }));
    // Only the socket goes; ownEvents stays alive, so a callback made during or after the teardown
    // would be counted.
    own.reset();
    waits.WaitEvents(0.02);
    EXPECT_EQ(ownEvents.closed, 0);
}

}  // namespace
}  // namespace tandrel
