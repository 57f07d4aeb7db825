// One table of four seats and the rounds played at it. People sit where bots sat; the bots, and the server for a
// person whose turn runs out, play by deadlines on the caller's clock: every event comes in with the time `now`,
// and Tick(now) carries out whatever fell due. The table never reads a clock and never sleeps.
//
// A round: every seat is ready -> each seat in turn is asked to call the banker -> the banker is named -> the
// others bet -> five cards each -> every seat shows its hand -> the result. A person who loses the connection
// during a round keeps the seat until the round ends; one who leaves during a round is played for at a bot's
// pace; either way a bot takes the seat when the round is over.
//
// Watchers sit nowhere: each watches one person's chair and is mailed a copy of what that chair is mailed, except
// the chair's own cards before they are shown. The round never waits for a watcher; its chat is relayed to the
// table under its own name, and it is let go with the person it watched.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tableserver/bot_brain.h"
#include "tableserver/deck.h"
#include "tableserver/hand_judge.h"
#include "tableserver/payouts.h"
#include "tableserver/profiles.h"
#include "tableserver/random_source.h"
#include "text/gbk.h"
#include "wire/frame.h"

namespace tandrel::tableserver {

using ConnectionId = std::uint64_t;
inline constexpr ConnectionId kNoConnection = 0;
inline constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
inline constexpr std::size_t kMaxWatchers = 16;

// What a table needs from the server around it.
class TableHost {
public:
    virtual ~TableHost() = default;
    // Stamps the receiver's kept pair, logs the frame and sends it.
    virtual void Mail(ConnectionId to, std::uint8_t seatBit, std::uint16_t keptPair, Frame frame) = 0;
    // Closes a person's connection once what was mailed to it has left.
    virtual void HangUp(ConnectionId connection) = 0;
    // A person gave up its seat: the server keeps the profile for the next visit.
    virtual void Departed(const Profile& player) = 0;
};

struct TableRules {
    PayoutTable payouts = DefaultPayouts();
    std::int64_t minBet = 100;
    std::int64_t betCap = 2000;
};

enum class Phase { Waiting, Starting, BankerCall, Betting, Showing, Settling };

enum class Presence {
    Bot,        // plays by itself
    Connected,  // a person on a live connection
    Held,       // a person who lost the connection; the seat waits for it until the round ends
    Gone,       // a person who left during a round; the server finishes the round for it
};

struct Seat {
    Presence presence = Presence::Bot;
    ConnectionId connection = kNoConnection;
    std::uint16_t keptPair = 0;
    Profile player;
    int castIndex = -1;  // the bot's cast member
    bool ready = false;

    // The round.
    int bankerChoice = -1;  // -1 not answered, 0 declined, 1 called
    std::int64_t maxBet = 0;
    std::int64_t bet = 0;
    bool betPlaced = false;
    HandCodes cards{};
    bool shown = false;
    JudgedHand hand;

    // When the bot, or the server for the person, takes the pending step; when a bot speaks.
    std::int64_t actAt = kNever;
    std::int64_t speakAt = kNever;
    PhraseChoice phrase;

    bool IsPerson() const { return presence != Presence::Bot; }
};

struct Watcher {
    ConnectionId connection = kNoConnection;
    std::uint16_t keptPair = 0;
    int seat = -1;  // the chair it watches
    std::u16string name;
};

class Table {
public:
    Table(TableHost& host, GbkCodec& gbk, Random& random, const TableRules& rules, std::int64_t now);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Seating: the first bot seat while no round is running, else -1.
    int OpenSeat() const;
    // Puts a person on `seat` in place of its bot and shows everybody the change.
    void SeatPerson(int seat, ConnectionId connection, std::uint16_t keptPair, Profile player, std::int64_t now);
    // A person comes back on a new connection: it gets every seat and where the round stands.
    void Resume(int seat, ConnectionId connection, std::int64_t now);
    // The seat of a person (connected or held) with this account, or -1.
    int SeatOf(std::string_view account) const;

    // Watching: the watcher gets the chair of the lowest seated person, every seat as that chair sees it and where
    // the round stands. Returns the chair, or -1 when the table has no room for another watcher or no person.
    int Watch(ConnectionId connection, std::uint16_t keptPair, std::u16string name, std::int64_t now);
    // A watcher only chats and keeps its connection alive; anything else it sends changes nothing.
    void FrameFromWatcher(ConnectionId connection, const Frame& frame);
    void Unwatch(ConnectionId connection);
    // The server dropped every connection: the watchers are gone without a word.
    void ForgetWatchers() { watchers_.clear(); }
    std::size_t WatcherCount() const { return watchers_.size(); }

    // What people do and what happens to their connections.
    void FrameFrom(int seat, const Frame& frame, std::int64_t now);
    void Leave(int seat, std::int64_t now);
    void ConnectionLost(int seat, std::int64_t now);
    // The server dropped every connection: the seat waits whatever the phase.
    void HoldForOutage(int seat);
    void Notice(std::span<const std::uint8_t> gbkText);

    // Time.
    void Tick(std::int64_t now);
    std::int64_t NextDue() const;
    // Moves every deadline later, for time the server stood still.
    void Postpone(std::int64_t ms);

    // No person is connected or held: the table can go. Dissolve hands back the profiles of those who left and
    // lets the watchers go.
    bool HasPeople() const;
    void Dissolve();

    Phase phase() const { return phase_; }
    const Seat& seatAt(int seat) const { return seats_[seat]; }
    std::uint32_t RoundTag() const { return roundTag_; }
    int Banker() const { return banker_; }
    // Whose turn it is to call the banker, or -1.
    int AskedSeat() const;

private:
    // Seating and mail (table.cpp).
    void SeatBot(int seat, int castIndex, std::int64_t now);
    int FreeCastMember();
    void FreeSeat(int seat, std::int64_t now);
    void RefillBot(int seat, std::int64_t now);
    // To the person on `seat` and the seat's watchers.
    void MailTo(int seat, const Frame& frame);
    void MailToPerson(int seat, const Frame& frame);
    // The frames that ask the chair `seatBit` to act: its banker call and its betting limits.
    static bool OffersTurn(std::uint8_t seatBit, const Frame& frame);
    void MailToWatchers(int seat, const Frame& frame);
    // To the person on `seat` when `watcher` is null, else to that watcher of the seat.
    void MailOne(int seat, const Watcher* watcher, const Frame& frame);
    void MailAll(const Frame& frame);
    void MailSeatInfoToAll(int about);
    void MailSeatInfos(int to, const Watcher* watcher);
    void MailRoundState(int to, const Watcher* watcher, std::int64_t now);
    void Relay(int seat, const Frame& chat);
    void RelayFromWatcher(const Watcher& watcher, const Frame& chat);
    // The person on `seat` is gone for good: its watchers are let go.
    void DismissWatchers(int seat);
    void Speak(int seat);
    // `wait` for a person on a live connection or one held, a bot's thinking time (after `botPause`) otherwise.
    std::int64_t Pace(int seat, std::int64_t now, std::int64_t wait, std::int64_t botPause = 0);
    bool InRound() const;

    // The round (table_round.cpp).
    void EnterWaiting(std::int64_t now);
    void MarkReady(int seat, std::int64_t now);
    void StartRound(std::int64_t now);
    void AskNext(std::int64_t now);
    void Choose(int seat, bool callsBanker, std::int64_t now);
    void NameBanker(std::int64_t now);
    void OpenBetting(std::int64_t now);
    void PlaceBet(int seat, std::uint64_t amount, std::int64_t now);
    void Deal(std::int64_t now);
    void Show(int seat, std::int64_t now);
    void Settle(std::int64_t now);
    void EndRound(std::int64_t now);
    void ActFor(int seat, std::int64_t now);
    void Step(std::int64_t now);
    std::int64_t BetLimit(int seat) const;
    // Below this a player cannot cover the smallest bet at the highest multiplier.
    std::int64_t OutOfCoinsLine() const;

    TableHost& host_;
    GbkCodec& gbk_;
    Random& random_;
    TableRules rules_;
    std::array<Seat, kSeats> seats_{};
    std::vector<Watcher> watchers_;
    Phase phase_ = Phase::Waiting;
    std::int64_t stepAt_ = kNever;
    std::uint32_t roundTag_ = 0;
    int firstAsked_ = 0;
    int answered_ = 0;
    int banker_ = -1;
    int lastBanker_ = -1;
};

inline std::uint8_t SeatBit(int seat) { return static_cast<std::uint8_t>(1u << seat); }

}  // namespace tandrel::tableserver
