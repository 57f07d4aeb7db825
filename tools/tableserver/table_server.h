// The server behind the sockets: connections log in and are seated at tables of four (a newcomer joins a table
// that waits between rounds and still has a bot, or opens a new one with three bots), frames go to the player's
// table, and the server keeps each person's profile between visits. A login with a watch key watches the first
// table with people (or, while there is none, the next one opened) instead of playing. It holds no socket: frames leave
// through an Outlet, and the network loop (or a test) calls in with what arrives. Time comes from a Clock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tableserver/clock.h"
#include "tableserver/frame_log.h"
#include "tableserver/frames_in.h"
#include "tableserver/random_source.h"
#include "tableserver/table.h"
#include "text/gbk.h"
#include "wire/frame.h"

namespace tandrel::tableserver {

class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void Send(ConnectionId connection, const Frame& frame) = 0;
    // Closes the connection once what was sent to it has left.
    virtual void Close(ConnectionId connection) = 0;
};

struct ServerSettings {
    TableRules rules;
    // When set, only these session keys may log in; otherwise any key may.
    bool checkKeys = false;
    std::set<std::string> keys;
    // Logins with these keys watch instead of playing, whatever their account; they need not be among `keys`.
    std::set<std::string> watchKeys;
    // The text of the notice sent on request, already GBK.
    std::vector<std::uint8_t> notice;
    // The seconds the clients' countdowns fall back to, sent with the login answer.
    std::uint8_t countdownDefault = 20;
    // The web page the login answer names, at most the answer's field long; empty: none.
    std::string webPage;
};

class TableServer final : private TableHost {
public:
    TableServer(const Clock& clock, Outlet& outlet, std::uint64_t seed, ServerSettings settings,
                FrameLog* log = nullptr);

    void Connected(ConnectionId connection);
    void FrameArrived(ConnectionId connection, const Frame& frame);
    void ConnectionClosed(ConnectionId connection);
    // Carries out whatever fell due.
    void Tick();
    // When Tick next has something to do; kNever when nothing waits.
    std::int64_t NextDue() const;

    // Every connection is gone at once but every seat is kept, and the tables' time stands still until EndOutage.
    void BeginOutage();
    void EndOutage();
    void SendNotice();

    std::size_t TableCount() const { return tables_.size(); }
    // The table and seat of a connection (for a watcher, the chair it watches), or null and -1.
    const Table* TableOf(ConnectionId connection) const;
    int SeatOf(ConnectionId connection) const;

private:
    // A watcher's seat is the chair it watches; a watcher waiting for a table has neither.
    struct Link {
        Table* table = nullptr;
        int seat = -1;
        std::int64_t since = 0;
        bool watcher = false;
    };
    struct Place {
        Table* table = nullptr;
        int seat = -1;
    };

    void Mail(ConnectionId to, std::uint8_t seatBit, std::uint16_t keptPair, Frame frame) override;
    void HangUp(ConnectionId connection) override;
    void Departed(const Profile& player) override;

    void Login(ConnectionId connection, const Frame& frame);
    void Relogin(ConnectionId connection, const Frame& frame);
    void LoginToWatch(ConnectionId connection, const LoginRequest& login);
    void Attach(ConnectionId connection, Table& table, std::uint16_t keptPair, const std::string& account);
    // Watchers that logged in while no table had people watch the table opened next.
    void AttachWaitingWatchers(Table& table);
    void WatcherFrame(ConnectionId connection, const Link& link, const Frame& frame);
    void Refuse(ConnectionId connection, const Frame& answer);
    void Leave(ConnectionId connection);
    bool KeyAccepted(const std::string& key) const;
    Place FindPerson(const std::string& account);
    // Ends the old connection of a person who comes back while the server still thinks it is connected.
    void TakeOver(const Place& place, ConnectionId connection);
    Profile ReturningProfile(const std::string& account);
    std::uint16_t NewKeptPair();
    void RemoveEmptyTables();

    const Clock& clock_;
    Outlet& outlet_;
    ServerSettings settings_;
    FrameLog* log_;
    Random random_;
    GbkCodec gbk_;
    std::map<ConnectionId, Link> links_;
    std::vector<std::unique_ptr<Table>> tables_;
    std::map<std::string, Profile> profiles_;
    struct WaitingWatcher {
        ConnectionId connection = kNoConnection;
        std::uint16_t keptPair = 0;
        std::string account;
    };
    std::vector<WaitingWatcher> waitingWatchers_;
    bool outage_ = false;
    std::int64_t outageStart_ = 0;
};

}  // namespace tandrel::tableserver
