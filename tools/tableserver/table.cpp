/*
 * Runs one table whose chairs are held by bots or people, with watchers attached to a person's
 * chair. Frames from people and expired timers move it on: FrameFrom checks a frame against the
 * phase and the seat, while Tick fires the table's own timer and each seat's two timers in order
 * of time. What the clients should see goes out through the Mail methods to the host. A seat given
 * up between rounds is refilled with a bot at once, but during a round it stays, marked Held or
 * Gone, so its cards and bet remain in play.
 */
#include "tableserver/table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tableserver/frames_in.h"
#include "tableserver/frames_out.h"
#include "tableserver/phrases.h"
#include "tableserver/timings.h"
#include "tableserver/watcher_chat.h"
#include "wire/banker_messages.h"
#include "wire/chat_message.h"
#include "wire/frame_fields.h"

namespace tandrel::tableserver {

namespace {

constexpr std::u16string_view kSaid = u"说道： ";
// A bot greets a newcomer this often, in percent.
constexpr int kGreetingChance = 30;

// Exactly one seat bit: 0 and combinations such as 3 are refused.
bool IsSeatBit(std::uint8_t byte) { return byte == 1 || byte == 2 || byte == 4 || byte == 8; }

}  // namespace

Table::Table(TableHost& host, GbkCodec& gbk, Random& random, const TableRules& rules, std::int64_t now)
    : host_(host), gbk_(gbk), random_(random), rules_(rules) {
    // Seats are filled one after another, so each draw of a cast member sees those already seated.
    for (int seat = 0; seat < kSeats; ++seat) SeatBot(seat, FreeCastMember(), now);
    EnterWaiting(now);
}

int Table::OpenSeat() const {
    // People join only between rounds; during one, even a bot's chair is not on offer.
    if (phase_ != Phase::Waiting && phase_ != Phase::Starting) return -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!seats_[seat].IsPerson()) return seat;
    }
    return -1;
}

void Table::SeatPerson(int seat, ConnectionId connection, std::uint16_t keptPair, Profile player, std::int64_t now) {
    // Copied because the seat is overwritten below, after the others have been told who leaves.
    const std::string leavingBot = seats_[seat].player.account;
    MailAll(PlayerLeftFrame(leavingBot));
    Seat& s = seats_[seat];
    s = Seat{};
    s.presence = Presence::Connected;
    s.connection = connection;
    s.keptPair = keptPair;
    s.player = std::move(player);
    MailSeatInfos(seat, nullptr);
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat) MailTo(other, SeatInfoFrame(gbk_, s.player, SeatBit(other), SeatBit(seat), false));
    }
    // The newcomer is not ready yet, so a start that was due waits for it.
    phase_ = Phase::Waiting;
    stepAt_ = kNever;
    // The reset above wiped the bot's timers; this one limits how long the newcomer may take to
    // get ready.
    s.actAt = now + kReadyWaitMs;
    for (int other = 0; other < kSeats; ++other) {
        // Bots are asked in seat order, skipping those with a phrase already waiting, and the
        // first that agrees ends the loop, so one arrival brings at most one greeting.
        if (seats_[other].IsPerson() || seats_[other].speakAt != kNever) continue;
        if (auto phrase = MaybeSpeak(kGreetingChance, random_)) {
            seats_[other].phrase = *phrase;
            seats_[other].speakAt = now + ThinkingTimeMs(random_);
            break;
        }
    }
}

void Table::Resume(int seat, ConnectionId connection, std::int64_t now) {
    Seat& s = seats_[seat];
    // The presence must be set before mailing, since MailToPerson sends only to Connected seats.
    // The cards, the bet and keptPair stay as they were.
    s.presence = Presence::Connected;
    s.connection = connection;
    MailSeatInfos(seat, nullptr);
    MailRoundState(seat, nullptr, now);
}

int Table::SeatOf(std::string_view account) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& s = seats_[seat];
        // A seat marked Gone is not found, so someone who left on purpose cannot resume it; a
        // bot's account never matches either.
        if ((s.presence == Presence::Connected || s.presence == Presence::Held) && s.player.account == account) {
            return seat;
        }
    }
    return -1;
}

int Table::Watch(ConnectionId connection, std::uint16_t keptPair, std::u16string name, std::int64_t now) {
    // Returns -1 when the table has its full number of watchers or no seat has a person Connected
    // or Held; otherwise the watcher gets the lowest such seat.
    if (watchers_.size() >= kMaxWatchers) return -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Presence presence = seats_[seat].presence;
        if (presence != Presence::Connected && presence != Presence::Held) continue;
        // Both calls below use this reference, so the entry must stay in place until they are
        // done. Passing a watcher also keeps them from restarting the person's turn.
        const Watcher& watcher = watchers_.emplace_back(Watcher{connection, keptPair, seat, std::move(name)});
        MailSeatInfos(seat, &watcher);
        MailRoundState(seat, &watcher, now);
        return seat;
    }
    return -1;
}

void Table::FrameFromWatcher(ConnectionId connection, const Frame& frame) {
    const auto watcher = std::find_if(watchers_.begin(), watchers_.end(),
                                      [connection](const Watcher& w) { return w.connection == connection; });
    if (watcher == watchers_.end()) return;
    // Only chat and keep-alives count from a watcher; every other type is dropped, so a watcher
    // cannot play for the chair.
    if (frame[offset::kType] == msg::kChat) RelayFromWatcher(*watcher, frame);
    if (frame[offset::kType] == msg::kKeepAlive) {
        MailOne(watcher->seat, &*watcher, KeepAliveAnswerFrame(SeatBit(watcher->seat)));
    }
}

void Table::Unwatch(ConnectionId connection) {
    std::erase_if(watchers_, [connection](const Watcher& w) { return w.connection == connection; });
}

void Table::FrameFrom(int seat, const Frame& frame, std::int64_t now) {
    switch (frame[offset::kType]) {
        case msg::kBankerChoice:
            // AskedSeat is -1 outside the banker call, so an answer that comes late or from
            // another seat is ignored.
            if (AskedSeat() == seat) Choose(seat, ReadsBankerCall(frame), now);
            break;
        case msg::kBet:
            PlaceBet(seat, ReadBetAmount(frame), now);
            break;
        case msg::kShowHand:
            // Cards that were not dealt to the seat are refused; the turn runs on.
            if (phase_ == Phase::Showing && ShowsDealtCards(seats_[seat].cards, ReadShownIds(frame))) Show(seat, now);
            break;
        case msg::kReadyOrLeave:
            // Once the phase is Starting, a further ready changes nothing.
            if (ReadsReady(frame) && phase_ == Phase::Waiting) MarkReady(seat, now);
            break;
        case msg::kChat:
            Relay(seat, frame);
            break;
        case msg::kKeepAlive:
            MailTo(seat, KeepAliveAnswerFrame(SeatBit(seat)));
            break;
        default:
            break;
    }
}

void Table::Leave(int seat, std::int64_t now) {
    if (!InRound()) {
        FreeSeat(seat, now);
        return;
    }
    Seat& s = seats_[seat];
    // In a round the seat keeps its player, cards and bet so that the round can finish without the
    // person.
    s.presence = Presence::Gone;
    s.connection = kNoConnection;
    // A pending turn drops from a person's wait to a bot's thinking time. Without one, kNever
    // stays, so no turn is made up.
    if (s.actAt != kNever) s.actAt = now + ThinkingTimeMs(random_);
}

void Table::ConnectionLost(int seat, std::int64_t now) {
    // Counted first, because FreeSeat hands the profile to the host.
    ++seats_[seat].player.disconnects;
    if (!InRound()) {
        FreeSeat(seat, now);
        return;
    }
    // Unlike Leave, this does not touch actAt: the person's wait runs on, and Resume can take the
    // seat back meanwhile.
    seats_[seat].presence = Presence::Held;
    seats_[seat].connection = kNoConnection;
}

// Holds the seat in every phase, also between rounds where ConnectionLost would give it to a bot,
// so SeatOf still finds the account afterwards.
void Table::HoldForOutage(int seat) {
    ++seats_[seat].player.disconnects;
    seats_[seat].presence = Presence::Held;
    seats_[seat].connection = kNoConnection;
}

void Table::Notice(std::span<const std::uint8_t> gbkText) { MailAll(ServerNoticeFrame(gbkText)); }

// Fires timers one at a time, earliest first, until none is due, searching afresh each time
// because an action may set or clear others. With now 400, stepAt_ 500 and seat 1's actAt and
// speakAt both 300, seat 1 acts, then speaks, and the step waits, provided the act changes no
// timer.
void Table::Tick(std::int64_t now) {
    for (;;) {
        std::int64_t due = stepAt_;
        int seatDue = -1;
        bool speaks = false;
        for (int seat = 0; seat < kSeats; ++seat) {
            // The strict comparisons settle ties: the table's step goes before a seat, a lower
            // seat before a higher one, and acting before speaking.
            if (seats_[seat].actAt < due) {
                due = seats_[seat].actAt;
                seatDue = seat;
                speaks = false;
            }
            if (seats_[seat].speakAt < due) {
                due = seats_[seat].speakAt;
                seatDue = seat;
                speaks = true;
            }
        }
        if (due > now) return;
        if (seatDue < 0) {
            // Each timer is cleared before its action runs; clearing it afterwards would wipe out
            // a new time set by the action.
            stepAt_ = kNever;
            Step(now);
        } else if (speaks) {
            seats_[seatDue].speakAt = kNever;
            Speak(seatDue);
        } else {
            seats_[seatDue].actAt = kNever;
            ActFor(seatDue, now);
        }
    }
}

std::int64_t Table::NextDue() const {
    // Like Tick, this relies on kNever comparing later than every real time; with no timer set the
    // result is kNever.
    std::int64_t due = stepAt_;
    for (const Seat& s : seats_) due = std::min({due, s.actAt, s.speakAt});
    return due;
}

// Moves every set timer by the same amount, so their order and gaps are kept. kNever is left
// alone, as adding to it would no longer read as "no timer".
void Table::Postpone(std::int64_t ms) {
    const auto later = [ms](std::int64_t& at) {
        if (at != kNever) at += ms;
    };
    later(stepAt_);
    for (Seat& s : seats_) {
        later(s.actAt);
        later(s.speakAt);
    }
}

bool Table::HasPeople() const {
    // A seat marked Gone does not count, although its round may still be running.
    return std::any_of(seats_.begin(), seats_.end(),
                       [](const Seat& s) { return s.presence == Presence::Connected || s.presence == Presence::Held; });
}

void Table::Dissolve() {
    for (Seat& s : seats_) {
        // The host gets each person's profile before the seat is marked as a bot's. No new bot is
        // drawn, and no frame tells the clients.
        if (s.IsPerson()) host_.Departed(s.player);
        s.presence = Presence::Bot;
    }
    for (int seat = 0; seat < kSeats; ++seat) DismissWatchers(seat);
}

int Table::AskedSeat() const {
    if (phase_ != Phase::BankerCall) return -1;
    // The question goes round from firstAsked_: with 3 asked first and 2 answers in, (3 + 2) % 4
    // is seat 1.
    return (firstAsked_ + answered_) % kSeats;
}

void Table::SeatBot(int seat, int castIndex, std::int64_t now) {
    Seat& s = seats_[seat];
    s = Seat{};
    s.castIndex = castIndex;
    s.player = MakeBot(castIndex, random_);
    // A new bot is not ready yet, so a start already due is withdrawn. This must come before the
    // test below, which then gives the bot its time to act.
    if (phase_ == Phase::Starting) {
        phase_ = Phase::Waiting;
        stepAt_ = kNever;
    }
    if (phase_ == Phase::Waiting) s.actAt = now + ThinkingTimeMs(random_);
}

int Table::FreeCastMember() {
    std::vector<int> free;
    for (int member = 0; member < BotCastSize(); ++member) {
        const std::string_view account = BotAccount(member);
        const bool taken = std::any_of(seats_.begin(), seats_.end(), [&](const Seat& s) {
            // The account is compared as well because a person may have logged in under a cast
            // member's name.
            return s.castIndex == member || s.player.account == account;
        });
        if (!taken) free.push_back(member);
    }
    // Below needs a number above 0, so the cast must have more members than the seats can rule
    // out. A seat about to be refilled still counts, so its leaver is not drawn again.
    return free[random_.Below(free.size())];
}

void Table::FreeSeat(int seat, std::int64_t now) {
    // A copy, since SeatBot overwrites the seat while the account name is still needed for the
    // frame.
    const Profile leaving = seats_[seat].player;
    host_.Departed(leaving);
    SeatBot(seat, FreeCastMember(), now);
    MailAll(PlayerLeftFrame(leaving.account));
    // Watchers are let go between the two mailings: they see the person leave but get no
    // information about the bot that follows.
    DismissWatchers(seat);
    MailSeatInfoToAll(seat);
}

void Table::RefillBot(int seat, std::int64_t now) {
    MailAll(PlayerLeftFrame(seats_[seat].player.account));
    // The same cast member returns with a fresh purse and record; to the clients it leaves and
    // sits down again.
    SeatBot(seat, seats_[seat].castIndex, now);
    MailSeatInfoToAll(seat);
}

void Table::MailTo(int seat, const Frame& frame) {
    MailToPerson(seat, frame);
    MailToWatchers(seat, frame);
}

void Table::MailToPerson(int seat, const Frame& frame) {
    const Seat& s = seats_[seat];
    // Nothing is queued for a Held seat; MailRoundState makes up for the missed frames on Resume.
    if (s.presence == Presence::Connected) host_.Mail(s.connection, SeatBit(seat), s.keptPair, frame);
}

// Watchers see the chair's mail whether or not its person is on the line, so a dropped connection does not leave
// them looking at a frozen table. The chair's own turns are not theirs: offered one, a client would show the
// banker buttons or the bet slider to a watcher who cannot use them, and they would stay there all round.
void Table::MailToWatchers(int seat, const Frame& frame) {
    if (OffersTurn(SeatBit(seat), frame)) return;
    for (const Watcher& watcher : watchers_) {
        if (watcher.seat == seat) host_.Mail(watcher.connection, SeatBit(seat), watcher.keptPair, frame);
    }
}

bool Table::OffersTurn(std::uint8_t seatBit, const Frame& frame) {
    const std::uint8_t type = TypeOf(frame);
    // A betting-open frame is a turn for whoever receives it. A banker call is one only when it
    // asks this very seat, so watchers still see the other seats being asked.
    if (type == msg::kBettingOpen) return true;
    if (type != msg::kBankerCall) return false;
    const banker_call::Message call = banker_call::Read(frame);
    return call.step == banker_call::kAsk && call.seat == seatBit;
}

void Table::MailOne(int seat, const Watcher* watcher, const Frame& frame) {
    // A null watcher means the seat's person; otherwise the frame goes to that one watcher and not
    // to others of the same chair.
    if (watcher == nullptr) {
        MailToPerson(seat, frame);
    } else if (!OffersTurn(SeatBit(seat), frame)) {
        host_.Mail(watcher->connection, SeatBit(seat), watcher->keptPair, frame);
    }
}

void Table::MailAll(const Frame& frame) {
    for (int seat = 0; seat < kSeats; ++seat) MailTo(seat, frame);
}

void Table::MailSeatInfoToAll(int about) {
    for (int to = 0; to < kSeats; ++to) {
        MailTo(to, SeatInfoFrame(gbk_, seats_[about].player, SeatBit(to), SeatBit(about), seats_[about].ready));
    }
}

void Table::MailSeatInfos(int to, const Watcher* watcher) {
    for (int k = 0; k < kSeats; ++k) {
        // Starts with the recipient's own seat and goes round: for seat 2 the order is 2, 3, 0, 1.
        const int about = (to + k) % kSeats;
        MailOne(to, watcher,
                SeatInfoFrame(gbk_, seats_[about].player, SeatBit(to), SeatBit(about), seats_[about].ready));
    }
}

// What a person coming back needs to go on: the banker, the bets, its own cards while it has not shown them, the
// hands shown, and its own turn offered again with the full time. A watcher arriving gets the same, with card
// backs for the chair's unshown cards, and starts no turn.
void Table::MailRoundState(int to, const Watcher* watcher, std::int64_t now) {
    Seat& s = seats_[to];
    const bool person = watcher == nullptr;
    if (phase_ == Phase::BankerCall) {
        const int asked = AskedSeat();
        // No banker is settled in this phase, so the seat being asked is all there is to tell.
        MailOne(to, watcher, BankerCallFrame(SeatBit(asked), banker_call::kAsk, roundTag_));
        if (person && asked == to) s.actAt = now + kBankerCallWaitMs;
        return;
    }
    if (!InRound()) return;
    MailOne(to, watcher, BankerCallFrame(SeatBit(banker_), banker_call::kName, roundTag_));
    if (phase_ == Phase::Betting && !s.betPlaced) {
        const bool ownBanker = to == banker_;
        // The banker places no bet: it gets the minimum as its upper limit too, and no timer is
        // started for it.
        MailOne(to, watcher, BettingOpenFrame(ownBanker ? rules_.minBet : s.maxBet, rules_.minBet, ownBanker));
        if (person && !ownBanker) s.actAt = now + kBetWaitMs;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].betPlaced) MailOne(to, watcher, BetPlacedFrame(SeatBit(seat), seats_[seat].bet));
    }
    // No hand is sent while bets are still open.
    if (phase_ == Phase::Betting) return;
    // A seat that has shown its cards gets no deal and no new time; its hand comes with the others
    // below.
    if (!s.shown) {
        MailOne(to, watcher, person ? DealHandFrame(s.cards) : HiddenDealFrame());
        if (person) s.actAt = now + kShowWaitMs;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].shown) MailOne(to, watcher, HandShownFrame(SeatBit(seat), seats_[seat].hand));
    }
}

// Relayed to every seat, the sender's own included, with the sender's seat as the server knows it.
void Table::Relay(int seat, const Frame& chat) {
    const chat_line::Message line = chat_line::Read(chat);
    // An addressee that is not exactly one seat becomes 0 before it reaches the clients.
    const std::uint8_t addressee = IsSeatBit(line.addressee) ? line.addressee : 0;
    MailAll(ChatLineFrame(SeatBit(seat), line.list, line.phrase, addressee, line.text));
}

// A watcher speaks from no seat: the clients show a line from seat 0 as it is, under the name the table gives it.
void Table::RelayFromWatcher(const Watcher& watcher, const Frame& chat) {
    std::u16string sent;
    // The text is decoded and encoded again rather than passed on as bytes, since the watcher's
    // name has to be worked into it.
    DecodeMixedGbk(gbk_, chat_line::Read(chat).text, sent);
    const std::vector<std::uint8_t> text = gbk_.TextToGbk(WatcherChatText(sent, watcher.name));
    MailAll(ChatLineFrame(0, chat_line::kTyped, 0, 0, text));
}

void Table::DismissWatchers(int seat) {
    const auto watching = [seat](const Watcher& w) { return w.seat == seat; };
    // The connections are collected and the watchers erased before the first HangUp, so a call
    // back into Unwatch finds nothing left and cannot disturb a loop over watchers_.
    std::vector<ConnectionId> dismissed;
    for (const Watcher& watcher : watchers_) {
        if (watching(watcher)) dismissed.push_back(watcher.connection);
    }
    std::erase_if(watchers_, watching);
    for (ConnectionId connection : dismissed) host_.HangUp(connection);
}

// A bot's phrase goes out the way a client sends one: its name, "说道： " and the phrase, at most 100 characters.
void Table::Speak(int seat) {
    const Seat& s = seats_[seat];
    if (s.IsPerson()) return;
    const auto phrases = PhraseList(s.phrase.list);
    // Number 0 becomes -1 and then a huge unsigned value, so the one check below refuses it along
    // with numbers past the end of the list.
    const auto index = static_cast<std::size_t>(s.phrase.number - 1);
    if (index >= phrases.size()) return;
    std::u16string line = s.player.nickName + std::u16string(kSaid) + std::u16string(phrases[index]);
    if (line.size() > chat_line::kMaxCharacters) line.resize(chat_line::kMaxCharacters);
    const std::vector<std::uint8_t> text = gbk_.TextToGbk(line);
    MailAll(ChatLineFrame(SeatBit(seat), static_cast<std::uint8_t>(s.phrase.list),
                          static_cast<std::uint8_t>(s.phrase.number), 0, text));
}

// When a seat's turn runs out. A person, even one Held, gets the full wait; a bot or a seat marked
// Gone gets the pause plus thinking time. With now 10000, wait 15000, botPause 2000 and 800 of
// thinking, that is 25000 against 12800.
std::int64_t Table::Pace(int seat, std::int64_t now, std::int64_t wait, std::int64_t botPause) {
    const Presence presence = seats_[seat].presence;
    if (presence == Presence::Connected || presence == Presence::Held) return now + wait;
    return now + botPause + ThinkingTimeMs(random_);
}

// Defined by exclusion, so a phase added later counts as part of a round unless it is named here.
bool Table::InRound() const { return phase_ != Phase::Waiting && phase_ != Phase::Starting; }

}  // namespace tandrel::tableserver
