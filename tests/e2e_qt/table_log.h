// What the table server's frame log says about the test's client: its seat, the pair the server stamps on every
// frame it sends the client, the rounds played, and the frames the client should have written in them. Frames are
// compared in a sparse text form (offset=value for every byte that is not 0), which makes a failure readable.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table_server_process.h"

namespace tandrel::e2e {

// The client's seat bit from the accepted login answer; 0 before it.
int ClientSeat(const std::vector<LoggedFrame>& log);
// The pair of the last frame the server sent the client.
std::array<std::uint8_t, 2> KeptPair(const std::vector<LoggedFrame>& log);

// The frames that make the client's turns in one round, and the client's answers, in log order.
struct LoggedRound {
    std::uint32_t tag = 0;
    int banker = 0;                              // seat bit
    std::optional<LoggedFrame> askedClient;      // the client is asked to call the banker
    std::optional<LoggedFrame> bettingOpened;    // the client's betting limits
    std::optional<LoggedFrame> dealt;            // the client's cards (the last copy, when they were sent again)
    std::optional<LoggedFrame> clientHandShown;  // the server shows the client's hand to the table
    std::optional<LoggedFrame> result;
    // The client's banker choices, bets, shown hands and readies from the round's start up to the next round's.
    std::vector<LoggedFrame> answers;
};

// The rounds in the order they started; a round starts with the first banker call carrying its tag.
std::vector<LoggedRound> Rounds(const std::vector<LoggedFrame>& log, int seat);
// The client's banker choices, bets, shown hands and readies over the whole log.
std::vector<LoggedFrame> ClientAnswers(const std::vector<LoggedFrame>& log, int seat);

// What a client that never touches the table answers in `round`: it declines the banker, bets the smallest amount
// unless it is the banker, shows the hand as dealt and, after the result, says it is ready.
std::vector<std::string> UnattendedAnswers(const LoggedRound& round, int seat, std::array<std::uint8_t, 2> pair,
                                           bool withReady);
std::vector<std::string> Sparse(const std::vector<LoggedFrame>& frames);
std::string Sparse(const WireFrame& frame);

// The client's result in a round as its result window and record file show it: "+" or "-" and the amount, or 0;
// none when the result has no entry for the client.
std::optional<std::string> SignedResult(const LoggedFrame& result, int seat);

// Seconds between two logged frames.
double SecondsBetween(const LoggedFrame& from, const LoggedFrame& to);

}  // namespace tandrel::e2e
