/*
 * Sorts the server's flat frame log into rounds and turns frames into text that a test can
 * compare. Rounds walks the log once and files each frame of the seat under the round that is open
 * at that point, and UnattendedAnswers builds from such a round the frames an idle client should
 * have written. Both sides pass through Sparse, so expected and logged answers compare as strings.
 * The seat from ClientSeat comes first, since the round and answer functions select by it.
 */
#include "table_log.h"

#include <algorithm>

namespace tandrel::e2e {

namespace {

constexpr std::uint8_t kDealHand = 1;
constexpr std::uint8_t kBettingOpen = 2;
constexpr std::uint8_t kBankerCall = 3;
constexpr std::uint8_t kBet = 5;
constexpr std::uint8_t kHandShown = 7;
constexpr std::uint8_t kRoundResult = 9;
constexpr std::uint8_t kReady = 16;
constexpr std::uint8_t kLogin = 18;

// Offsets count from the start of the whole frame, and what a byte means depends on the frame
// type: offset 16 holds cards in a deal, card ids in a shown hand and seats in a result.
constexpr std::size_t kSeatAt = 6;
constexpr std::size_t kStepAt = 11;
constexpr std::size_t kAnswerAt = 15;
constexpr std::size_t kPairAt = 260;
constexpr std::size_t kTagAt = 268;
constexpr std::size_t kMinBetAt = 24;
constexpr std::size_t kBetAmountAt = 36;
constexpr std::size_t kCardsAt = 16;
constexpr std::size_t kShownIdsAt = 16;
constexpr std::uint8_t kAskBanker = 0;
constexpr std::size_t kHandCards = 5;
// The round result: four seat bytes in a row, then outcome and amount every 17 bytes.
constexpr std::size_t kEntries = 4;
constexpr std::size_t kEntrySeatAt = 16;
// Entry i has its seat at 16 + i but its outcome at 20 + 17 * i and its amount at 21 + 17 * i, so
// the second entry is read from bytes 17, 37 and 38 to 45.
constexpr std::size_t kOutcomeAt = 20;
constexpr std::size_t kAmountAt = 21;
constexpr std::size_t kEntryStep = 17;
constexpr std::uint8_t kWon = 1;

// The direction has to be checked as well as the type, because the server sends banker calls and
// shown hands under the same type numbers.
bool IsAnswer(const LoggedFrame& frame, int seat) {
    const std::uint8_t type = frame.Type();
    return frame.in && frame.seat == seat &&
           (type == kBankerCall || type == kBet || type == kHandShown || type == kReady);
}

// Bytes not set here stay 0 and so vanish from the sparse text; the caller fills in what its frame
// type adds.
WireFrame ClientFrame(std::uint8_t type, int seat, std::array<std::uint8_t, 2> pair) {
    WireFrame frame{};
    frame[3] = type;
    frame[kSeatAt] = static_cast<std::uint8_t>(seat);
    frame[kPairAt] = pair[0];
    frame[kPairAt + 1] = pair[1];
    return frame;
}

}  // namespace

// A login answer with seat 0 is passed over and the search goes on to a later one.
int ClientSeat(const std::vector<LoggedFrame>& log) {
    for (const LoggedFrame& frame : log) {
        if (!frame.in && frame.Type() == kLogin && frame.seat != 0) return frame.seat;
    }
    return 0;
}

// Searches from the end, so the newest pair wins; without a frame sent to a seat the result is two
// zeros.
std::array<std::uint8_t, 2> KeptPair(const std::vector<LoggedFrame>& log) {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (!it->in && it->seat != 0) return {it->bytes[kPairAt], it->bytes[kPairAt + 1]};
    }
    return {};
}

std::vector<LoggedRound> Rounds(const std::vector<LoggedFrame>& log, int seat) {
    std::vector<LoggedRound> rounds;
    for (const LoggedFrame& frame : log) {
        if (frame.seat != seat) continue;
        const std::uint8_t type = frame.Type();
        if (!frame.in && type == kBankerCall) {
            const std::uint32_t tag = ReadLE32(frame.bytes, kTagAt);
            // A banker call that repeats the current tag belongs to the round already open. The
            // comparison is with the last round alone.
            if (rounds.empty() || rounds.back().tag != tag) {
                rounds.emplace_back();
                rounds.back().tag = tag;
            }
        }
        // Frames logged before the first banker call belong to no round and are dropped.
        if (rounds.empty()) continue;
        LoggedRound& round = rounds.back();
        if (frame.in) {
            if (IsAnswer(frame, seat)) round.answers.push_back(frame);
            continue;
        }
        if (type == kBankerCall && frame.bytes[kStepAt] == kAskBanker) {
            if (frame.bytes[kSeatAt] == seat && !round.askedClient) round.askedClient = frame;
        } else if (type == kBankerCall) {
            // A later announcement replaces an earlier one, whereas the ask, the betting limits,
            // the shown hand and the result keep their first copy.
            round.banker = frame.bytes[kSeatAt];
        } else if (type == kBettingOpen && !round.bettingOpened) {
            round.bettingOpened = frame;
        } else if (type == kDealHand) {
            round.dealt = frame;
        } else if (type == kHandShown && frame.bytes[kSeatAt] == seat && !round.clientHandShown) {
            round.clientHandShown = frame;
        } else if (type == kRoundResult && !round.result) {
            round.result = frame;
        }
    }
    return rounds;
}

std::vector<LoggedFrame> ClientAnswers(const std::vector<LoggedFrame>& log, int seat) {
    std::vector<LoggedFrame> answers;
    std::copy_if(log.begin(), log.end(), std::back_inserter(answers),
                 [seat](const LoggedFrame& frame) { return IsAnswer(frame, seat); });
    return answers;
}

// The answers are listed in the order of play, to match the log. A bet or a shown hand is expected
// when the round holds the frame that calls for it; the banker choice is expected in any case, so
// the round must be one where the client was asked.
std::vector<std::string> UnattendedAnswers(const LoggedRound& round, int seat, std::array<std::uint8_t, 2> pair,
                                           bool withReady) {
    std::vector<std::string> answers;
    answers.push_back(Sparse(ClientFrame(kBankerCall, seat, pair)));
    if (round.banker != seat && round.bettingOpened) {
        WireFrame bet = ClientFrame(kBet, seat, pair);
        // The smallest bet is copied as its eight raw bytes, from 24 to 31 into 36 to 43, so no
        // byte order comes into it.
        std::copy_n(round.bettingOpened->bytes.begin() + kMinBetAt, 8, bet.begin() + kBetAmountAt);
        answers.push_back(Sparse(bet));
    }
    if (round.dealt) {
        // Nobody raised a card: the ids go out in the order dealt, with no hand value.
        WireFrame show = ClientFrame(kHandShown, seat, pair);
        // A dealt card takes four bytes with its id in the last, so bytes 19, 23, 27, 31 and 35 of
        // the deal become bytes 16 to 20 here.
        for (std::size_t i = 0; i < kHandCards; ++i) show[kShownIdsAt + i] = round.dealt->bytes[kCardsAt + 4 * i + 3];
        answers.push_back(Sparse(show));
    }
    if (withReady) {
        WireFrame ready = ClientFrame(kReady, seat, pair);
        ready[kAnswerAt] = 1;
        answers.push_back(Sparse(ready));
    }
    return answers;
}

std::vector<std::string> Sparse(const std::vector<LoggedFrame>& frames) {
    std::vector<std::string> texts;
    for (const LoggedFrame& frame : frames) texts.push_back(Sparse(frame.bytes));
    return texts;
}

// A bet of 100 from seat 2 with a zero pair reads "3=5 6=2 36=100"; a frame of zeros gives an
// empty text.
std::string Sparse(const WireFrame& frame) {
    std::string text;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] == 0) continue;
        if (!text.empty()) text += ' ';
        text += std::to_string(i) + '=' + std::to_string(frame[i]);
    }
    return text;
}

// The entry is found by its seat byte, not by position. An amount of 200 gives "+200" with outcome
// 1 and "-200" with another outcome, while an amount of 0 carries no sign.
std::optional<std::string> SignedResult(const LoggedFrame& result, int seat) {
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (result.bytes[kEntrySeatAt + i] != seat) continue;
        const std::uint64_t amount = ReadLE64(result.bytes, kAmountAt + kEntryStep * i);
        if (amount == 0) return "0";
        // An outcome that is neither won nor lost shows as a loss.
        const bool won = result.bytes[kOutcomeAt + kEntryStep * i] == kWon;
        return (won ? "+" : "-") + std::to_string(amount);
    }
    return std::nullopt;
}

// Negative when the second frame was logged before the first.
double SecondsBetween(const LoggedFrame& from, const LoggedFrame& to) {
    return static_cast<double>(to.ms - from.ms) / 1000.0;
}

}  // namespace tandrel::e2e
