/*
 * Simulates a connection in memory: the peer's calls change the state or fill a byte queue and
 * then raise the matching event, while the client's writes are kept for inspection. Timed accepts
 * and deliveries run on the virtual clock and carry the connection number current when they were
 * scheduled, which must still match when they fire.
 */
#include "platform/fake/fake_socket.h"

#include <algorithm>
#include <stdexcept>

namespace tandrel {

void FakeSocket::SetRemote(const std::string& host, int port) { remote_ = {host, port}; }

void FakeSocket::Connect() {
    connectTargets_.push_back(remote_);
    state_ = kSocketConnecting;
    peerClosed_ = false;
    incoming_.clear();
    // Raised before the capture below, so the accept holds the new number. If this makes it 1 and
    // Close then makes it 2, the accept finds a mismatch and does nothing.
    ++connection_;
    if (autoAcceptMs_) {
        Time().After(*autoAcceptMs_, [this, alive = std::weak_ptr<int>(alive_), connection = connection_] {
            // The alive test must come first, because connection_ is read through this.
            if (!alive.expired() && connection == connection_) {
                AcceptConnection();
            }
        });
    }
}

void FakeSocket::Close() {
    ++closeCalls_;
    state_ = kSocketClosed;
    incoming_.clear();
    ++connection_;
}

void FakeSocket::Send(std::span<const std::uint8_t> bytes) {
    if (state_ != kSocketConnected) {
        ++ignoredSends_;
        return;
    }
    writes_.emplace_back(bytes.begin(), bytes.end());
    written_.insert(written_.end(), bytes.begin(), bytes.end());
    // A copy, because the peer script may replace itself.
    if (auto onSend = onSend_) {
        onSend(writes_.back());
    }
}

std::size_t FakeSocket::Read(std::span<std::uint8_t> into) {
    // With 300 bytes waiting and room for 272, 272 are taken and 28 stay queued, without a further
    // event. The state is not tested, so bytes that came before PeerClose can still be read.
    std::size_t count = std::min(into.size(), incoming_.size());
    std::copy_n(incoming_.begin(), count, into.begin());
    incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

bool FakeSocket::AcceptConnection() {
    if (state_ != kSocketConnecting) {
        return false;
    }
    // Set before the event, so a handler that sends from OnConnected is not ignored.
    state_ = kSocketConnected;
    if (events_ != nullptr) {
        events_->OnConnected();
    }
    return true;
}

bool FakeSocket::RefuseConnection() {
    if (state_ != kSocketConnecting) {
        return false;
    }
    state_ = kSocketClosed;
    ++connection_;
    if (events_ != nullptr) {
        events_->OnClosed();
    }
    return true;
}

void FakeSocket::SetAutoAccept(std::optional<std::int64_t> afterMs) {
    if (afterMs) {
        Time();  // fails here rather than at the next Connect
    }
    autoAcceptMs_ = afterMs;
}

bool FakeSocket::Deliver(const Bytes& bytes) {
    if (!Open()) {
        return false;
    }
    incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
    if (events_ != nullptr) {
        // Reports all the bytes waiting, not just this piece: 100 unread plus 50 new gives 150.
        events_->OnDataArrived(incoming_.size());
    }
    return true;
}

bool FakeSocket::DeliverInPieces(const Bytes& bytes, const std::vector<std::size_t>& sizes) {
    auto next = bytes.begin();
    for (std::size_t size : sizes) {
        // Sizes are clamped to what is left: 272 bytes with sizes 100 and 300 go out as 100 and
        // 172. Zero sizes raise no event.
        auto end = next + static_cast<std::ptrdiff_t>(std::min(size, static_cast<std::size_t>(bytes.end() - next)));
        if (end != next && !Deliver(Bytes(next, end))) {
            return false;
        }
        next = end;
    }
    return next == bytes.end() || Deliver(Bytes(next, bytes.end()));
}

void FakeSocket::DeliverAfter(std::int64_t afterMs, Bytes bytes) {
    Time().After(afterMs,
                 [this, alive = std::weak_ptr<int>(alive_), connection = connection_, bytes = std::move(bytes)] {
                     // PeerClose does not change the number, but Deliver then refuses the bytes
                     // itself.
                     if (!alive.expired() && connection == connection_) {
                         Deliver(bytes);
                     }
                 });
}

bool FakeSocket::PeerClose() {
    if (!Open()) {
        return false;
    }
    peerClosed_ = true;
    if (events_ != nullptr) {
        events_->OnClosed();
    }
    return true;
}

void FakeSocket::ClearWrites() {
    writes_.clear();
    written_.clear();
}

FakeTime& FakeSocket::Time() {
    if (time_ == nullptr) {
        throw std::logic_error("FakeSocket needs a FakeTime for timed accepts and deliveries");
    }
    return *time_;
}

}  // namespace tandrel
