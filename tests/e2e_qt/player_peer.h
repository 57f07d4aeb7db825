// A player at the reference table server played by the test over a plain socket: it logs in, says it is ready and
// answers every turn at once (declines the banker, bets the smallest amount), so that a round with the bots takes
// seconds instead of the client's countdowns; it shows its hand, as dealt, when the test says. It keeps the chat
// lines it is sent.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "scripted_server.h"

namespace tandrel::e2e {

class PlayerPeer {
public:
    // Connects to the server on 127.0.0.1 and logs in as `account`; Seat() stays 0 when that failed.
    PlayerPeer(int port, const std::string& account);
    // Closes the connection without a word, as a crash would.
    ~PlayerPeer();
    PlayerPeer(const PlayerPeer&) = delete;
    PlayerPeer& operator=(const PlayerPeer&) = delete;

    // The seat bit the login gave; 0 before or without one.
    int Seat() const { return seat_; }
    // Whether its cards were dealt and not yet shown.
    bool HoldsHand() const { return holdsHand_; }
    // Shows the hand it was dealt.
    void ShowHand();
    // The text bytes (GBK) of every chat line received, in order.
    std::vector<std::vector<std::uint8_t>> ChatTexts();
    // Leaves the table with the leave frame and stops answering.
    void Leave();

private:
    void Play();
    void Answer(const WireFrame& frame);
    bool Write(const WireFrame& frame);

    int fd_ = -1;
    std::atomic<int> seat_ = 0;
    std::atomic<bool> holdsHand_ = false;
    std::atomic<bool> showAsked_ = false;
    std::array<std::uint8_t, 5> hand_{};
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> chat_;
    std::thread thread_;
};

}  // namespace tandrel::e2e
