/*
 * Plays the round as a chain of phases: each method does one step, sets the next deadlines and,
 * once the last seat has acted, leads on to the next phase. Waiting and Showing end by setting
 * stepAt_, after which Step starts the round or settles it, while banker calls and bets run
 * straight on into NameBanker and Deal. ActFor takes a seat's pending step for a bot or a person
 * through the same methods. EndRound returns the table to Waiting through EnterWaiting.
 */
#include <algorithm>
#include <vector>

#include "tableserver/frames_out.h"
#include "tableserver/result_layout.h"
#include "tableserver/settlement.h"
#include "tableserver/table.h"
#include "tableserver/timings.h"

namespace tandrel::tableserver {

namespace {

// A bot says something after a round this often, in percent.
constexpr int kAfterRoundChance = 25;
constexpr std::int64_t kSpeakAfterResultMs = 1000;
// The banker pays up to three players.
constexpr std::int64_t kPlayersAgainstBanker = kSeats - 1;
constexpr std::uint32_t kRoundTagBits = 0x7FFFFFFF;

}  // namespace

// Wipes the round from the seats but leaves speakAt and phrase alone, since Settle has just set
// them for bots that are to speak during the wait. lastBanker_ also survives, as StartRound needs
// it.
void Table::EnterWaiting(std::int64_t now) {
    phase_ = Phase::Waiting;
    stepAt_ = kNever;
    banker_ = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = seats_[seat];
        s.ready = false;
        s.bankerChoice = -1;
        s.maxBet = 0;
        s.bet = 0;
        s.betPlaced = false;
        s.shown = false;
        s.actAt = Pace(seat, now, kReadyWaitMs, kBotReadyPauseMs);
    }
}

// Repeated calls for a ready seat are dropped, so the last seat to get ready sets stepAt_ and a
// repeat cannot push the start back.
void Table::MarkReady(int seat, std::int64_t now) {
    Seat& s = seats_[seat];
    if (s.ready) return;
    s.ready = true;
    s.actAt = kNever;
    MailAll(PlayerReadyFrame(s.player.account));
    if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& each) { return each.ready; })) {
        phase_ = Phase::Starting;
        stepAt_ = now + kRoundStartPauseMs;
    }
}

void Table::StartRound(std::int64_t now) {
    // The tag stays below 2^31: the client reads it as a signed number.
    std::uint32_t tag = 0;
    while (tag == 0 || tag == roundTag_) tag = static_cast<std::uint32_t>(random_.Next()) & kRoundTagBits;
    // The tag is nonzero and differs from the last round's, so a re-login carrying the previous
    // tag no longer matches in TableServer::Relogin.
    roundTag_ = tag;
    phase_ = Phase::BankerCall;
    // Without an earlier banker the first seat to be asked is drawn by lot; otherwise it is the
    // one after the last banker, so seat 3 is followed by (3 + 1) % 4 = 0.
    firstAsked_ = lastBanker_ < 0 ? static_cast<int>(random_.Below(kSeats)) : (lastBanker_ + 1) % kSeats;
    answered_ = 0;
    AskNext(now);
}

void Table::AskNext(std::int64_t now) {
    const int asked = AskedSeat();
    MailAll(BankerCallFrame(SeatBit(asked), banker_call::kAsk, roundTag_));
    seats_[asked].actAt = Pace(asked, now, kBankerCallWaitMs);
}

// Checks neither phase nor turn, so the caller must, as ActFor does with AskedSeat: each call
// counts as one answer, and the fourth names the banker.
void Table::Choose(int seat, bool callsBanker, std::int64_t now) {
    seats_[seat].bankerChoice = callsBanker ? 1 : 0;
    seats_[seat].actAt = kNever;
    if (++answered_ < kSeats) {
        AskNext(now);
    } else {
        NameBanker(now);
    }
}

// One of those who called, by lot; when nobody called, the richest seat.
void Table::NameBanker(std::int64_t now) {
    std::vector<int> callers;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].bankerChoice == 1) callers.push_back(seat);
    }
    if (callers.empty()) {
        banker_ = 0;
        for (int seat = 1; seat < kSeats; ++seat) {
            // Strictly greater keeps the lowest seat on a tie: purses of 500, 900, 900 and 100
            // make seat 1 the banker.
            if (seats_[seat].player.coins > seats_[banker_].player.coins) banker_ = seat;
        }
    } else {
        banker_ = callers[random_.Below(callers.size())];
    }
    MailAll(BankerCallFrame(SeatBit(banker_), banker_call::kName, roundTag_));
    OpenBetting(now);
}

void Table::OpenBetting(std::int64_t now) {
    phase_ = Phase::Betting;
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = seats_[seat];
        if (seat == banker_) {
            MailTo(seat, BettingOpenFrame(rules_.minBet, rules_.minBet, true));
            continue;
        }
        s.maxBet = BetLimit(seat);
        MailTo(seat, BettingOpenFrame(s.maxBet, rules_.minBet, false));
        s.actAt = Pace(seat, now, kBetWaitMs);
    }
}

void Table::PlaceBet(int seat, std::uint64_t amount, std::int64_t now) {
    Seat& s = seats_[seat];
    if (phase_ != Phase::Betting || seat == banker_ || s.betPlaced) return;
    // std::clamp needs ordered bounds; BetLimit provides them, and the phase check above keeps out
    // calls made while maxBet is still 0. With limits 100 and 700, an amount of 20 becomes 100 and
    // 5000 becomes 700.
    const auto bounded = std::clamp<std::uint64_t>(amount, static_cast<std::uint64_t>(rules_.minBet),
                                                   static_cast<std::uint64_t>(s.maxBet));
    s.bet = static_cast<std::int64_t>(bounded);
    s.betPlaced = true;
    s.actAt = kNever;
    MailAll(BetPlacedFrame(SeatBit(seat), s.bet));
    for (int other = 0; other < kSeats; ++other) {
        if (other != banker_ && !seats_[other].betPlaced) return;
    }
    Deal(now);
}

// For a person, the animation time added to `now` and taken off the wait cancels out, leaving
// kShowWaitMs from the deal. A bot's thinking time starts after the animation.
void Table::Deal(std::int64_t now) {
    Deck deck = FreshDeck();
    Shuffle(deck, random_);
    const Hands hands = DealHands(deck);
    phase_ = Phase::Showing;
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = seats_[seat];
        s.cards = hands[seat];
        MailToPerson(seat, DealHandFrame(s.cards));
        MailToWatchers(seat, HiddenDealFrame());
        // The clients watch the deal for six seconds before anyone can show.
        s.actAt = Pace(seat, now + kDealAnimationMs, kShowWaitMs - kDealAnimationMs);
    }
}

// The hand is judged here and read by Settle, which is why settling waits until all four seats
// have shown. A second call for a seat changes nothing.
void Table::Show(int seat, std::int64_t now) {
    Seat& s = seats_[seat];
    if (s.shown) return;
    s.hand = JudgeHand(s.cards);
    s.shown = true;
    s.actAt = kNever;
    MailAll(HandShownFrame(SeatBit(seat), s.hand));
    if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& each) { return each.shown; })) {
        phase_ = Phase::Settling;
        stepAt_ = now + kResultPauseMs;
    }
}

void Table::Settle(std::int64_t now) {
    std::array<Stake, kSeats> stakes{};
    for (int seat = 0; seat < kSeats; ++seat) {
        stakes[seat] = {seats_[seat].player.coins, seats_[seat].bet, seats_[seat].hand};
    }
    const std::array<Outcome, kSeats> outcomes = tableserver::Settle(banker_, stakes, rules_.payouts);
    std::array<ResultEntry, kSeats> entries{};
    for (int seat = 0; seat < kSeats; ++seat) {
        Profile& player = seats_[seat].player;
        const std::int64_t net = outcomes[seat].net;
        ResultEntry& e = entries[seat];
        e.seatBit = SeatBit(seat);
        e.shownLevel = static_cast<std::uint8_t>(LevelOfCoins(player.coins));
        player.coins += net;
        e.level = static_cast<std::uint8_t>(LevelOfCoins(player.coins));
        // The amount is unsigned, so the sign goes into the outcome: a net of -300 is sent as 300
        // with kOutcomeLost. A net of 0 counts as neither a win nor a loss.
        e.amount = static_cast<std::uint64_t>(net < 0 ? -net : net);
        if (net > 0) {
            e.outcome = kOutcomeWon;
            ++player.wins;
        } else if (net < 0) {
            e.outcome = kOutcomeLost;
            ++player.losses;
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        MailTo(seat, RoundResultFrame(ArrangeResultEntries(entries, SeatBit(seat))));
        Seat& s = seats_[seat];
        if (s.IsPerson()) continue;
        if (auto phrase = MaybeSpeak(kAfterRoundChance, random_)) {
            s.phrase = *phrase;
            s.speakAt = now + kSpeakAfterResultMs + ThinkingTimeMs(random_);
        }
    }
    // Must come before EndRound, where EnterWaiting sets banker_ back to -1.
    lastBanker_ = banker_;
    EndRound(now);
}

// Players who cannot cover the smallest bet are out: people lose the seat, bots come back with a fresh purse.
// People who are no longer there give their seats to bots.
void Table::EndRound(std::int64_t now) {
    std::uint8_t outOfCoins = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].player.coins < OutOfCoinsLine()) outOfCoins |= SeatBit(seat);
    }
    if (outOfCoins != 0) MailAll(OutOfCoinsFrame(outOfCoins));
    EnterWaiting(now);
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& s = seats_[seat];
        const bool broke = (outOfCoins & SeatBit(seat)) != 0;
        if (!s.IsPerson()) {
            if (broke) RefillBot(seat, now);
            continue;
        }
        if (s.presence == Presence::Connected && !broke) continue;
        // Copied first because s refers to the seat that FreeSeat gives away, and the hang-up
        // still needs the old connection.
        const ConnectionId connection = s.connection;
        FreeSeat(seat, now);
        if (connection != kNoConnection) host_.HangUp(connection);
    }
}

void Table::ActFor(int seat, std::int64_t now) {
    const Seat& s = seats_[seat];
    const bool bot = !s.IsPerson();
    switch (phase_) {
        case Phase::Waiting:
            MarkReady(seat, now);
            break;
        case Phase::BankerCall: {
            // A person whose turn ran out declines, as its own client would. A bot calls only when it could pay
            // three players the smallest bet at the highest multiplier.
            const bool canCover = s.player.coins >= OutOfCoinsLine() * kPlayersAgainstBanker;
            // For a person `bot` is false, so WantsBanker is not even called. With a smallest bet
            // of 100 and a highest multiplier of 5, canCover takes 100 * 5 * 3 = 1500 coins.
            if (AskedSeat() == seat) Choose(seat, bot && WantsBanker(canCover, random_), now);
            break;
        }
        case Phase::Betting:
            PlaceBet(seat,
                     static_cast<std::uint64_t>(bot ? ChooseBet(rules_.minBet, s.maxBet, random_) : rules_.minBet),
                     now);
            break;
        case Phase::Showing:
            Show(seat, now);
            break;
        default:
            break;
    }
}

void Table::Step(std::int64_t now) {
    if (phase_ == Phase::Starting) {
        StartRound(now);
    } else if (phase_ == Phase::Settling) {
        Settle(now);
    }
}

// What the player can lose at the highest multiplier, and the banker pay to three such players, bounded by the
// table's cap and never below the smallest bet.
std::int64_t Table::BetLimit(int seat) const {
    // Needs a named banker, as banker_ is used as an index. A player with 6000 coins against a
    // banker with 9000 has a cover of min(6000, 3000) = 3000; at a highest multiplier of 5 the
    // limit is 600.
    const std::int64_t highest = rules_.payouts.Highest();
    const std::int64_t cover =
        std::min(seats_[seat].player.coins, seats_[banker_].player.coins / kPlayersAgainstBanker);
    // The std::max keeps the bounds in order when betCap is set below minBet.
    return std::clamp(cover / highest, rules_.minBet, std::max(rules_.minBet, rules_.betCap));
}

std::int64_t Table::OutOfCoinsLine() const { return rules_.minBet * rules_.payouts.Highest(); }

}  // namespace tandrel::tableserver
