/*
 * Plays one seat over a TCP socket. The constructor connects and logs in on the caller's thread,
 * then Play runs on its own thread, gathers whole frames and hands each to Answer, which replies
 * at once. The caller steers that thread through atomic flags, and the mutex guards the chat
 * lines. Only the playing thread touches the hand, so it needs no lock.
 */
#include "player_peer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "wire/banker_messages.h"
#include "wire/bet_messages.h"
#include "wire/chat_message.h"
#include "wire/hand_messages.h"
#include "wire/outgoing.h"
#include "wire/seat_info_message.h"

namespace tandrel::e2e {
namespace {

// Also the longest an idle Play takes to notice a stop or a request to show the hand.
constexpr int kPollMs = 50;
constexpr std::size_t kAccountAt = 16;
constexpr std::size_t kKeyAt = 32;
constexpr double kSmallestBet = 100;

int ConnectToLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// Bytes not set here stay zero. The copy does not check the length, so the account must fit
// between offsets 16 and 32; "ann" fills 16 to 18.
WireFrame LoginFrame(const std::string& account) {
    WireFrame login{};
    login[offset::kType] = msg::kLogin;
    std::copy(account.begin(), account.end(), login.begin() + kAccountAt);
    login[kKeyAt] = 'k';
    return login;
}

}  // namespace

PlayerPeer::PlayerPeer(int port, const std::string& account) : fd_(ConnectToLoopback(port)) {
    if (fd_ < 0 || !Write(LoginFrame(account))) return;
    thread_ = std::thread([this] { Play(); });
}

PlayerPeer::~PlayerPeer() {
    // The thread is joined before the socket closes, so Play never polls a closed descriptor.
    // After Leave there is nothing left to join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
}

std::vector<std::vector<std::uint8_t>> PlayerPeer::ChatTexts() {
    const std::lock_guard lock(mutex_);
    return chat_;
}

void PlayerPeer::ShowHand() { showAsked_ = true; }

void PlayerPeer::Leave() {
    // Joining first keeps the leave frame from mixing with an answer the playing thread is still
    // sending.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    Write(LeaveFrame(static_cast<std::uint8_t>(seat_.load())));
}

// MSG_NOSIGNAL turns a connection closed by the server into a false result instead of a SIGPIPE
// that would end the test.
bool PlayerPeer::Write(const WireFrame& frame) {
    return send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
}

void PlayerPeer::Play() {
    WireFrame frame{};
    std::size_t got = 0;
    pollfd readable{fd_, POLLIN, 0};
    while (!stop_) {
        // The request is cleared even when no hand is held, so it does not carry over to the next
        // deal: wait for HoldsHand before calling ShowHand.
        if (showAsked_.exchange(false) && holdsHand_.exchange(false)) {
            const std::array<bool, kHandCards> raised{};
            Write(ShowHandFrame(static_cast<std::uint8_t>(seat_.load()), 0, hand_, raised));
        }
        if (poll(&readable, 1, kPollMs) <= 0) continue;
        // TCP may deliver a frame in pieces. Asking only for the missing bytes keeps the start of
        // the next frame out of this one.
        const ssize_t n = recv(fd_, frame.data() + got, frame.size() - got, 0);
        if (n <= 0) return;
        got += static_cast<std::size_t>(n);
        if (got < frame.size()) continue;
        got = 0;
        Answer(frame);
    }
}

void PlayerPeer::Answer(const WireFrame& frame) {
    const auto seat = static_cast<std::uint8_t>(seat_.load());
    switch (TypeOf(frame)) {
        case seat_info::kType:
            // Only the first seat message counts. The local copy is still 0 here, so the ready
            // frame reads the new seat from seat_.
            if (seat == 0) {
                seat_ = seat_info::Read(frame).seat;
                Write(ReadyFrame(static_cast<std::uint8_t>(seat_.load())));
            }
            break;
        case banker_call::kType: {
            const banker_call::Message call = banker_call::Read(frame);
            if (call.step == banker_call::kAsk && call.seat == seat) {
                Write(BankerChoiceFrame(seat, banker_choice::kDecline));
            }
            break;
        }
        case betting_open::kType:
            if (!betting_open::Read(frame).ownBanker) Write(BetFrame(seat, kSmallestBet));
            break;
        case deal_hand::kType: {
            // For example, code 0x2A000001 gives id 0x2A, which is 42.
            const deal_hand::Message deal = deal_hand::Read(frame);
            // A card's id is the top byte of its code.
            std::transform(deal.cards.begin(), deal.cards.end(), hand_.begin(),
                           [](std::uint32_t code) { return static_cast<std::uint8_t>(code >> 24); });
            holdsHand_ = true;
            break;
        }
        case chat_line::kType: {
            const chat_line::Message line = chat_line::Read(frame);
            const std::lock_guard lock(mutex_);
            chat_.emplace_back(line.text.begin(), line.text.end());
            break;
        }
        default:
            break;
    }
}

}  // namespace tandrel::e2e
