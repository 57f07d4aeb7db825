// A socket whose far end is the test: it records what the client writes and decides when the connection opens,
// what arrives and when the peer goes away.
//
// States follow the port: Connect moves to connecting (6) and stays there until the test accepts (7, OnConnected)
// or refuses (0, OnClosed), or until the auto-accept delay runs out on the virtual clock. PeerClose raises OnClosed
// but leaves the state at connected, as a real connection does, until the client calls Close(); from then on it
// reads closed. Close never raises OnClosed. Bytes only arrive on a connection that is open and not closed by the
// peer; delivery is immediate and re-entrant, exactly one OnDataArrived per piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/fake/fake_time.h"
#include "platform/ports/socket.h"

namespace tandrel {

class FakeSocket final : public Socket {
  public:
    using Bytes = std::vector<std::uint8_t>;
    struct Target {
        std::string host;
        int port = 0;
        bool operator==(const Target&) const = default;
    };

    // `time` is needed only for auto-accept and DeliverAfter.
    explicit FakeSocket(FakeTime* time = nullptr) : time_(time) {}
    FakeSocket(const FakeSocket&) = delete;
    FakeSocket& operator=(const FakeSocket&) = delete;

    void SetEvents(SocketEvents* events) override { events_ = events; }
    void SetRemote(const std::string& host, int port) override;
    std::string RemoteHost() const override { return remote_.host; }
    int RemotePort() const override { return remote_.port; }
    int State() const override { return state_; }
    void Connect() override;
    void Close() override;
    void Send(std::span<const std::uint8_t> bytes) override;
    std::size_t Read(std::span<std::uint8_t> into) override;

    // The peer's side. Each returns false, doing nothing, when the connection is not in a state to allow it.
    bool AcceptConnection();
    bool RefuseConnection();
    // With a delay, every later Connect is accepted that many virtual ms later; without one, the test decides.
    void SetAutoAccept(std::optional<std::int64_t> afterMs);
    bool Deliver(const Bytes& bytes);
    // Delivers consecutive pieces of the given sizes, then whatever is left as a last piece. Stops early when the
    // client closes the connection in between.
    bool DeliverInPieces(const Bytes& bytes, const std::vector<std::size_t>& sizes);
    // Delivers `afterMs` virtual ms from now, provided the connection current now is still open then.
    void DeliverAfter(std::int64_t afterMs, Bytes bytes);
    bool PeerClose();
    // Called with every write the client makes, after it is recorded: a scripted peer answers here, through
    // DeliverAfter (a real socket never delivers inside a send).
    void SetOnSend(std::function<void(const Bytes& write)> onSend) { onSend_ = std::move(onSend); }

    // What the client did.
    const std::vector<Bytes>& Writes() const { return writes_; }
    const Bytes& Written() const { return written_; }
    void ClearWrites();
    int ConnectCalls() const { return static_cast<int>(connectTargets_.size()); }
    // The remote host and port at every Connect, oldest first.
    const std::vector<Target>& ConnectTargets() const { return connectTargets_; }
    int CloseCalls() const { return closeCalls_; }
    // Sends made while not connected, which the socket ignored.
    int IgnoredSends() const { return ignoredSends_; }
    std::size_t Available() const { return incoming_.size(); }
    bool PeerClosed() const { return peerClosed_; }

  private:
    FakeTime& Time();
    bool Open() const { return state_ == kSocketConnected && !peerClosed_; }

    FakeTime* time_;
    SocketEvents* events_ = nullptr;
    Target remote_;
    int state_ = kSocketClosed;
    bool peerClosed_ = false;
    // Grows with every Connect and Close, so that timed deliveries and accepts meant for an earlier connection
    // are dropped.
    std::uint64_t connection_ = 0;
    std::optional<std::int64_t> autoAcceptMs_;
    std::deque<std::uint8_t> incoming_;
    std::vector<Bytes> writes_;
    Bytes written_;
    std::vector<Target> connectTargets_;
    int closeCalls_ = 0;
    int ignoredSends_ = 0;
    std::function<void(const Bytes&)> onSend_;
    // Scheduled work holds a weak copy, so it does nothing once this socket is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tandrel
