/*
 * Ties connections to tables: links_ records for each connection its table, its seat and whether
 * it watches, and arriving frames are routed by that link. A login creates or finds the seat, and
 * the tables answer through Mail, HangUp and Departed, which this class implements as their host.
 * Tick drives login timeouts and table deadlines, and NextDue tells when it is next needed. Links
 * hold plain pointers to tables, so tables are removed at the end of an entry point, once nothing
 * in that call uses them any more.
 */
#include "tableserver/table_server.h"

#include <algorithm>

#include "tableserver/frames_in.h"
#include "tableserver/frames_out.h"
#include "tableserver/timings.h"

namespace tandrel::tableserver {

TableServer::TableServer(const Clock& clock, Outlet& outlet, std::uint64_t seed, ServerSettings settings, FrameLog* log)
    : clock_(clock), outlet_(outlet), settings_(std::move(settings)), log_(log), random_(seed) {}

// The link starts without a table, and its time stamp starts the login wait that Tick enforces.
void TableServer::Connected(ConnectionId connection) { links_[connection] = Link{nullptr, -1, clock_.NowMs()}; }

void TableServer::FrameArrived(ConnectionId connection, const Frame& frame) {
    const auto found = links_.find(connection);
    // A copy, not a reference: handling the frame can hang up this connection, which erases its
    // entry from links_.
    const Link link = found == links_.end() ? Link{} : found->second;
    // Logging comes before the check for an unknown connection, so such frames are still recorded,
    // as a player's with seat bit 0.
    if (log_) {
        log_->Record(clock_.NowMs(), Direction::In, link.watcher ? Party::Watcher : Party::Player,
                     link.table ? SeatBit(link.seat) : 0, frame);
    }
    if (found == links_.end()) return;
    const std::uint8_t type = frame[offset::kType];
    if (link.watcher) {
        WatcherFrame(connection, link, frame);
    } else if (link.table == nullptr) {
        if (type == msg::kLogin) Login(connection, frame);
        if (type == msg::kRelogin) Relogin(connection, frame);
    } else if (type == msg::kReadyOrLeave && !ReadsReady(frame)) {
        Leave(connection);
    } else if (type != msg::kLogin && type != msg::kRelogin) {
        link.table->FrameFrom(link.seat, frame, clock_.NowMs());
    }
    RemoveEmptyTables();
}

// Finds nothing when the server itself hung up, because HangUp has already erased the link; the
// table then hears of no lost connection. A watcher may be at a table or still in the queue, so
// both are cleaned up.
void TableServer::ConnectionClosed(ConnectionId connection) {
    const auto found = links_.find(connection);
    if (found == links_.end()) return;
    const Link link = found->second;
    links_.erase(found);
    if (link.watcher) {
        if (link.table) link.table->Unwatch(connection);
        std::erase_if(waitingWatchers_, [connection](const WaitingWatcher& w) { return w.connection == connection; });
    } else if (link.table) {
        link.table->ConnectionLost(link.seat, clock_.NowMs());
    }
    RemoveEmptyTables();
}

void TableServer::Tick() {
    if (outage_) return;
    const std::int64_t now = clock_.NowMs();
    // Connections that have not logged in are dropped when their wait is over; watchers are
    // exempt, since they may wait for a table without limit. The loop advances by hand because
    // erase invalidates the current iterator, and it ends before the tables tick, as they can
    // erase links too through HangUp.
    for (auto it = links_.begin(); it != links_.end();) {
        const bool loginOverdue =
            it->second.table == nullptr && !it->second.watcher && now - it->second.since >= kLoginWaitMs;
        if (loginOverdue) outlet_.Close(it->first);
        it = loginOverdue ? links_.erase(it) : std::next(it);
    }
    for (const auto& table : tables_) table->Tick(now);
    RemoveEmptyTables();
}

std::int64_t TableServer::NextDue() const {
    std::int64_t due = kNever;
    if (outage_) return due;
    for (const auto& [connection, link] : links_) {
        // The same test as in Tick: a link made at 5000 with a wait of 10000 falls due at 15000,
        // the first moment at which Tick closes it.
        if (link.table == nullptr && !link.watcher) due = std::min(due, link.since + kLoginWaitMs);
    }
    for (const auto& table : tables_) due = std::min(due, table->NextDue());
    return due;
}

// Seats are held before links_ is cleared, because the links are what leads to them. A second call
// returns early and so keeps the original start time.
void TableServer::BeginOutage() {
    if (outage_) return;
    outage_ = true;
    outageStart_ = clock_.NowMs();
    for (const auto& [connection, link] : links_) {
        if (link.table && !link.watcher) link.table->HoldForOutage(link.seat);
    }
    for (const auto& table : tables_) table->ForgetWatchers();
    waitingWatchers_.clear();
    links_.clear();
}

void TableServer::EndOutage() {
    if (!outage_) return;
    outage_ = false;
    // An outage from 10000 to 70000 moves a deadline of 12000 to 72000, so the 2000 ms that were
    // left are still left.
    const std::int64_t stood = clock_.NowMs() - outageStart_;
    for (const auto& table : tables_) table->Postpone(stood);
}

void TableServer::SendNotice() {
    for (const auto& table : tables_) table->Notice(settings_.notice);
}

const Table* TableServer::TableOf(ConnectionId connection) const {
    const auto found = links_.find(connection);
    return found == links_.end() ? nullptr : found->second.table;
}

int TableServer::SeatOf(ConnectionId connection) const {
    const auto found = links_.find(connection);
    return found == links_.end() ? -1 : found->second.seat;
}

void TableServer::Mail(ConnectionId to, std::uint8_t seatBit, std::uint16_t keptPair, Frame frame) {
    // Stamped before logging, so the log holds the frame as it is sent.
    PutKeptPair(frame, keptPair);
    if (log_) {
        const auto link = links_.find(to);
        const bool watcher = link != links_.end() && link->second.watcher;
        log_->Record(clock_.NowMs(), Direction::Out, watcher ? Party::Watcher : Party::Player, seatBit, frame);
    }
    outlet_.Send(to, frame);
}

// Erasing the link first makes a later ConnectionClosed for this connection do nothing, so it
// cannot disturb whoever has the seat by then.
void TableServer::HangUp(ConnectionId connection) {
    links_.erase(connection);
    outlet_.Close(connection);
}

void TableServer::Departed(const Profile& player) { profiles_[player.account] = player; }

void TableServer::Login(ConnectionId connection, const Frame& frame) {
    const LoginRequest login = ReadLogin(frame);
    // Watch keys are tested first: with checkKeys off, KeyAccepted takes any key, and a watcher
    // would otherwise be seated as a player.
    if (IsAccountName(login.account) && settings_.watchKeys.count(login.key) != 0) {
        LoginToWatch(connection, login);
        return;
    }
    if (!IsAccountName(login.account) || !KeyAccepted(login.key)) {
        Refuse(connection, LoginAnswerFrame(login_answer::kRefused, settings_.countdownDefault, {}));
        return;
    }
    const std::int64_t now = clock_.NowMs();
    const Place held = FindPerson(login.account);
    if (held.table) {
        TakeOver(held, connection);
        const Seat& seat = held.table->seatAt(held.seat);
        // The answer goes out before Resume mails the seats and the round. The seat keeps its old
        // pair, so a later re-login is checked against the same one.
        Mail(connection, SeatBit(held.seat), seat.keptPair,
             LoginAnswerFrame(login_answer::kAccepted, settings_.countdownDefault, settings_.webPage));
        links_[connection] = Link{held.table, held.seat, now};
        held.table->Resume(held.seat, connection, now);
        return;
    }
    Table* table = nullptr;
    int seat = -1;
    for (const auto& candidate : tables_) {
        seat = candidate->OpenSeat();
        if (seat >= 0) {
            table = candidate.get();
            break;
        }
    }
    if (table == nullptr) {
        // The new table has no person yet and would be dropped by RemoveEmptyTables, so the
        // newcomer must be seated before this frame's handling ends.
        tables_.push_back(std::make_unique<Table>(static_cast<TableHost&>(*this), gbk_, random_, settings_.rules, now));
        table = tables_.back().get();
        seat = static_cast<int>(random_.Below(kSeats));
    }
    const std::uint16_t keptPair = NewKeptPair();
    Mail(connection, SeatBit(seat), keptPair,
         LoginAnswerFrame(login_answer::kAccepted, settings_.countdownDefault, settings_.webPage));
    links_[connection] = Link{table, seat, now};
    table->SeatPerson(seat, connection, keptPair, ReturningProfile(login.account), now);
    // Only after SeatPerson, since Watch returns -1 at a table without a person and Attach would
    // then hang up.
    AttachWaitingWatchers(*table);
}

// Every table in the list has people, so the first is watched; with none, the watcher waits for the next.
void TableServer::LoginToWatch(ConnectionId connection, const LoginRequest& login) {
    Table* table = tables_.empty() ? nullptr : tables_.front().get();
    // The queue has the same limit as a table, so everyone waiting fits at the next new table.
    const std::size_t watching = table ? table->WatcherCount() : waitingWatchers_.size();
    if (watching >= kMaxWatchers) {
        Refuse(connection, LoginAnswerFrame(login_answer::kRefused, settings_.countdownDefault, {}));
        return;
    }
    const std::uint16_t keptPair = NewKeptPair();
    // The link is marked as a watcher's before the answer is mailed, because Mail looks there to
    // log the right party.
    links_[connection] = Link{nullptr, -1, clock_.NowMs(), true};
    Mail(connection, 0, keptPair,
         LoginAnswerFrame(login_answer::kAccepted, settings_.countdownDefault, settings_.webPage));
    if (table) {
        Attach(connection, *table, keptPair, login.account);
    } else {
        waitingWatchers_.push_back({connection, keptPair, login.account});
    }
}

void TableServer::Attach(ConnectionId connection, Table& table, std::uint16_t keptPair, const std::string& account) {
    const int seat = table.Watch(connection, keptPair, std::u16string(account.begin(), account.end()), clock_.NowMs());
    if (seat < 0) {
        HangUp(connection);
        return;
    }
    // Filled in once Watch has accepted; until then the link has no table, and WatcherFrame treats
    // the connection as waiting.
    links_[connection].table = &table;
    links_[connection].seat = seat;
}

void TableServer::AttachWaitingWatchers(Table& table) {
    const std::vector<WaitingWatcher> waiting = std::move(waitingWatchers_);
    waitingWatchers_.clear();
    for (const WaitingWatcher& w : waiting) Attach(w.connection, table, w.keptPair, w.account);
}

// Only chat and keep-alives count; a watcher still waiting for a table has no one to chat with.
void TableServer::WatcherFrame(ConnectionId connection, const Link& link, const Frame& frame) {
    if (link.table) {
        link.table->FrameFromWatcher(connection, frame);
    } else if (frame[offset::kType] == msg::kKeepAlive) {
        const auto waiting = std::find_if(waitingWatchers_.begin(), waitingWatchers_.end(),
                                          [connection](const WaitingWatcher& w) { return w.connection == connection; });
        if (waiting != waitingWatchers_.end()) Mail(connection, 0, waiting->keptPair, KeepAliveAnswerFrame(0));
    }
}

// A re-login finds its seat only while the seat still waits for it: same account, the pair the server gave it
// and the tag of the round in hand.
void TableServer::Relogin(ConnectionId connection, const Frame& frame) {
    const LoginRequest login = ReadLogin(frame);
    const Place place = KeyAccepted(login.key) ? FindPerson(login.account) : Place{};
    // The pair shows that this is the same visit and the tag that no new round has started since.
    // A refused key leaves an empty Place, which fails the first test.
    const bool known = place.table && place.table->seatAt(place.seat).keptPair == login.keptPair &&
                       place.table->RoundTag() == login.roundTag;
    if (!known) {
        Refuse(connection, ReconnectAnswerFrame(false));
        return;
    }
    TakeOver(place, connection);
    const std::int64_t now = clock_.NowMs();
    Mail(connection, SeatBit(place.seat), login.keptPair, ReconnectAnswerFrame(true));
    links_[connection] = Link{place.table, place.seat, now};
    place.table->Resume(place.seat, connection, now);
}

void TableServer::Refuse(ConnectionId connection, const Frame& answer) {
    Mail(connection, 0, 0, answer);
    HangUp(connection);
}

void TableServer::Leave(ConnectionId connection) {
    // Copied because HangUp erases the link, while the table and seat are still needed afterwards.
    const Link link = links_[connection];
    HangUp(connection);
    link.table->Leave(link.seat, clock_.NowMs());
}

bool TableServer::KeyAccepted(const std::string& key) const {
    return !settings_.checkKeys || settings_.keys.count(key) != 0;
}

TableServer::Place TableServer::FindPerson(const std::string& account) {
    for (const auto& table : tables_) {
        const int seat = table->SeatOf(account);
        if (seat >= 0) return {table.get(), seat};
    }
    return {};
}

// The old connection is hung up before the seat gets its new one, so its closing is not taken for
// a loss of the new connection. A held seat has nothing to close.
void TableServer::TakeOver(const Place& place, ConnectionId connection) {
    const Seat& seat = place.table->seatAt(place.seat);
    if (seat.presence == Presence::Connected && seat.connection != connection) HangUp(seat.connection);
}

// A person who comes back with too few coins to play gets the newcomer's purse again.
Profile TableServer::ReturningProfile(const std::string& account) {
    const auto found = profiles_.find(account);
    Profile player = found == profiles_.end() ? MakeNewcomer(account, random_) : found->second;
    // The same line as Table::OutOfCoinsLine; with fewer coins the person would lose the seat
    // again at the end of a round unless it won enough.
    const std::int64_t line = settings_.rules.minBet * settings_.rules.payouts.Highest();
    if (player.coins < line) player.coins = kNewPlayerCoins;
    ++player.logins;
    return player;
}

// Gives 1 to 65535, leaving out 0, the pair Refuse stamps on answers to connections without a
// seat.
std::uint16_t TableServer::NewKeptPair() { return static_cast<std::uint16_t>(1 + random_.Below(0xFFFF)); }

void TableServer::RemoveEmptyTables() {
    for (auto it = tables_.begin(); it != tables_.end();) {
        if ((*it)->HasPeople()) {
            ++it;
            continue;
        }
        (*it)->Dissolve();
        // Dissolve has to run before this, while the table still exists to hand back its profiles
        // and let its watchers go.
        it = tables_.erase(it);
    }
}

}  // namespace tandrel::tableserver
