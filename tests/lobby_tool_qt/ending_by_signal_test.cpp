// The development lobby ends on the signals a desktop session or a terminal sends, with status 0 and within 3 s:
// the client it started gets TERM and time to leave its table, its own table server is stopped, and nothing it
// started outlives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <string>
#include <vector>

#include "process_table.h"
#include "running_lobby.h"

namespace tandrel::lobby {
namespace {

// Starting the lobby, its server and a client is not what is measured; ending is.
constexpr int kStartMs = 30000;
constexpr int kEndMs = 3000;
// Well below the client's grace: a lobby that waited it out would miss this.
constexpr int kAtOnceMs = 1000;

enum class Client { EndsOnTerm, IgnoresTerm, EndsAtOnce };

// A client that notes every ending signal it gets.
class StandInClient {
public:
    StandInClient(const QString& folder, Client behaviour)
        : path_(folder + "/client"), pidFile_(folder + "/client.pid"), record_(folder + "/client.signals") {
        const QString onTerm = behaviour == Client::EndsOnTerm ? "; exit 0" : "";
        const QString rest = behaviour == Client::EndsAtOnce ? "exit 0" : "while :; do sleep 0.1; done";
        QFile script(path_);
        script.open(QIODevice::WriteOnly);
        script.write(QString("#!/bin/sh\n"
                             "trap \"echo INT >> '%1'\" INT\n"
                             "trap \"echo HUP >> '%1'\" HUP\n"
                             "trap \"echo TERM >> '%1'%2\" TERM\n"
                             "echo $$ > '%3.new' && mv '%3.new' '%3'\n"
                             "%4\n")
                         .arg(record_, onTerm, pidFile_, rest)
                         .toUtf8());
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    const QString& Path() const { return path_; }
    // 0 until it runs with its traps set.
    pid_t Pid() const { return static_cast<pid_t>(Read(pidFile_).trimmed().toLong()); }
    std::string Signals() const { return Read(record_).toStdString(); }

private:
    static QString Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString path_;
    QString pidFile_;
    QString record_;
};

// The lobby with its own server and the stand-in, both started.
struct Table {
    explicit Table(Client behaviour)
        : client(folder.path(), behaviour), lobby(folder.path(), {"--client", client.Path()}) {}

    bool Ready() {
        if (!lobby.WaitForServer(kStartMs) || !QTest::qWaitFor([this] { return client.Pid() > 0; }, kStartMs)) {
            return false;
        }
        server = ChildNamed(lobby.Pid(), "tableserver");
        return server > 0;
    }

    QTemporaryDir folder;
    StandInClient client;
    RunningLobby lobby;
    pid_t server = 0;
};

TEST(LobbyEndedBySignal, EndsWithZeroAfterTheClientAndItsOwnServer) {
    const struct {
        const char* what;
        int number;
        Client client;
        const char* clientGets;
    } cases[] = {
        {"TERM", SIGTERM, Client::EndsOnTerm, "TERM\n"},
        {"INT", SIGINT, Client::EndsOnTerm, "TERM\n"},
        {"HUP", SIGHUP, Client::EndsOnTerm, "TERM\n"},
        {"TERM to a client that ignores it until it is killed", SIGTERM, Client::IgnoresTerm, "TERM\n"},
        {"HUP with the client gone already", SIGHUP, Client::EndsAtOnce, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table(c.client);
        ASSERT_TRUE(table.Ready()) << table.lobby.Errors().toStdString();
        if (c.client == Client::EndsAtOnce) {
            ASSERT_TRUE(QTest::qWaitFor([&table] { return ProcessEnded(table.client.Pid()); }, kStartMs));
        }

        EXPECT_EQ(table.lobby.EndWith(c.number, kEndMs), 0) << table.lobby.Errors().toStdString();
        EXPECT_EQ(table.client.Signals(), c.clientGets);
        EXPECT_TRUE(ProcessEnded(table.client.Pid()));
        EXPECT_TRUE(ProcessEnded(table.server));
    }
}

TEST(LobbyEndedBySignal, ASecondSignalEndsItAtOnceWhileTheClientLingers) {
    Table table(Client::IgnoresTerm);
    ASSERT_TRUE(table.Ready()) << table.lobby.Errors().toStdString();
    kill(table.lobby.Pid(), SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&table] { return !table.client.Signals().empty(); }, kEndMs));

    EXPECT_EQ(table.lobby.EndWith(SIGINT, kAtOnceMs), 0) << table.lobby.Errors().toStdString();
    EXPECT_TRUE(ProcessEnded(table.client.Pid()));
    EXPECT_TRUE(ProcessEnded(table.server));
}

// Ctrl-C and a hang-up go to the terminal's whole foreground group. Were the client in the lobby's, it would take the
// lobby's TERM as a second signal and end before its leave frame went out.
TEST(LobbyEndedBySignal, TheTerminalsSignalsReachOnlyTheLobbyWhichEndsItsChildrenItself) {
    Table table(Client::EndsOnTerm);
    ASSERT_TRUE(table.Ready()) << table.lobby.Errors().toStdString();
    const pid_t group = getpgid(table.lobby.Pid());
    ASSERT_GT(group, 0);
    EXPECT_NE(getpgid(table.client.Pid()), group);
    EXPECT_NE(getpgid(table.server), group);
}

// The server's frame log lists the four seats sent to a player who has sat down (`party` " seat ") or to a watcher
// who watches a chair (" watch ").
bool SeatedAtTheTable(const QString& folder, const char* party = " seat ") {
    for (const QString& name : QDir(folder).entryList({"tandrel-tableserver-*.log"})) {
        QFile log(QDir(folder).filePath(name));
        if (!log.open(QIODevice::ReadOnly)) continue;
        while (!log.atEnd()) {
            const QByteArray line = log.readLine();
            if (line.contains(QByteArray(" out") + party) && line.contains(" type 20 ")) return true;
        }
    }
    return false;
}

TEST(LobbyEndedBySignal, EndsWithZeroAndTheRealClientGoneWhenItSatAtTheTable) {
    QTemporaryDir folder;
    RunningLobby lobby(folder.path(), {});
    ASSERT_TRUE(lobby.WaitForServer(kStartMs)) << lobby.Errors().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&folder] { return SeatedAtTheTable(folder.path()); }, kStartMs))
        << lobby.Errors().toStdString();
    const pid_t client = ChildNamed(lobby.Pid(), "tandrel");
    const pid_t server = ChildNamed(lobby.Pid(), "tableserver");
    ASSERT_GT(client, 0);
    ASSERT_GT(server, 0);

    EXPECT_EQ(lobby.EndWith(SIGTERM, kEndMs), 0) << lobby.Errors().toStdString();
    EXPECT_TRUE(ProcessEnded(client));
    EXPECT_TRUE(ProcessEnded(server));
}

// With --watch the lobby runs two clients, the player's and the watcher's: the watcher watches the player's chair
// at the lobby's own server, and the first signal ends both before the server.
TEST(LobbyEndedBySignal, EndsWithZeroAndBothClientsGoneWhenOneWatchedTheOther) {
    QTemporaryDir folder;
    RunningLobby lobby(folder.path(), {"--watch"});
    ASSERT_TRUE(lobby.WaitForServer(kStartMs)) << lobby.Errors().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&folder] { return SeatedAtTheTable(folder.path()) && SeatedAtTheTable(folder.path(), " watch "); }, kStartMs))
        << lobby.Errors().toStdString();
    const std::vector<pid_t> clients = ChildrenNamed(lobby.Pid(), "tandrel");
    const pid_t server = ChildNamed(lobby.Pid(), "tableserver");
    ASSERT_EQ(clients.size(), 2u);
    ASSERT_GT(server, 0);

    EXPECT_EQ(lobby.EndWith(SIGTERM, kEndMs), 0) << lobby.Errors().toStdString();
    for (const pid_t client : clients) EXPECT_TRUE(ProcessEnded(client));
    EXPECT_TRUE(ProcessEnded(server));
}

}  // namespace
}  // namespace tandrel::lobby
