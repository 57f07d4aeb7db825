// The real program reaches the real table server through a SOCKS5 proxy (microsocks) that asks for a user name
// and password: with the right ones it logs in through the proxy and plays a round; with a wrong password it says
// so and stays unconnected, and the server never hears of it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "live_client.h"
#include "loopback_port.h"
#include "table_log.h"
#include "table_server_process.h"
#include "tcp_peers.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
constexpr char kMicrosocks[] = "/usr/bin/microsocks";
constexpr char kUser[] = "tand";
constexpr char kPassword[] = "s3cret";
constexpr int kStartTries = 5;
constexpr std::uint8_t kLogin = 18;

bool CanConnect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// microsocks on 127.0.0.1, letting in only kUser with kPassword.
class SocksProxy {
public:
    SocksProxy() {
        for (int attempt = 0; attempt < kStartTries && port_ == 0; ++attempt) {
            const int port = PickLoopbackPort();
            if (port == 0) continue;
            process_.emplace(kMicrosocks, std::vector<std::string>{"-i", "127.0.0.1", "-p", std::to_string(port), "-u",
                                                                   kUser, "-P", kPassword});
            // A port taken meanwhile ends microsocks at once.
            if (WaitUntil([&] { return process_->WaitForExit(0ms) >= 0 || CanConnect(port); }, 5s) &&
                process_->WaitForExit(0ms) < 0) {
                port_ = port;
            }
        }
    }

    int Port() const { return port_; }
    std::string Diagnostics() { return process_ ? "microsocks: " + process_->Errors() : "microsocks not started"; }

private:
    int port_ = 0;
    std::optional<ChildProcess> process_;
};

class SocksProxyE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.Port(), 0) << server.Diagnostics();
        ASSERT_GT(proxy.Port(), 0) << proxy.Diagnostics();
        ASSERT_TRUE(client.Prepare()) << client.Diagnostics();
    }

    std::string Diagnostics() { return client.Diagnostics() + server.Diagnostics() + proxy.Diagnostics(); }

    bool Contains(const std::vector<int>& ports, int port) {
        return std::find(ports.begin(), ports.end(), port) != ports.end();
    }

    TempFolder serverFolder{"tandrel-live-server"};
    TableServerProcess server{serverFolder.Path(), kSeed};
    SocksProxy proxy;
    LiveClient client;
};

TEST_F(SocksProxyE2e, WithTheRightPasswordTheClientLogsInThroughTheProxyAndPlaysARound) {
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port(), ProxyLogin{proxy.Port(), kUser, kPassword})));
    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << Diagnostics();
    const int seat = ClientSeat(server.Log());

    // The login frame arrives as it would directly, and the client's connection is the one to the proxy.
    WireFrame login{};
    login[3] = kLogin;
    login[16] = 'a';
    login[17] = 'n';
    login[18] = 'n';
    login[32] = 'k';
    login[33] = '3';
    login[34] = 'y';
    ASSERT_FALSE(server.Log().empty());
    EXPECT_TRUE(server.Log()[0].in);
    EXPECT_EQ(Sparse(server.Log()[0].bytes), Sparse(login));
    const std::vector<int> peers = ConnectedTcpPeerPorts(client.Pid());
    EXPECT_TRUE(Contains(peers, proxy.Port()));
    EXPECT_FALSE(Contains(peers, server.Port()));

    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
            return !rounds.empty() && rounds[0].result;
        },
        170s))
        << Diagnostics();
    const LoggedRound round = Rounds(server.Log(), seat)[0];
    EXPECT_EQ(Sparse(round.answers), UnattendedAnswers(round, seat, KeptPair(server.Log()), false));
    ASSERT_TRUE(WaitUntil([&] { return client.RecordHoldsRounds(1); }, 5s)) << Diagnostics();
    EXPECT_TRUE(client.Running()) << "the program stays at the table\n" << client.Diagnostics();
}

TEST_F(SocksProxyE2e, AWrongPasswordIsReportedAndTheClientStaysUnconnected) {
    ASSERT_TRUE(client.Start(LaunchLine("ann", server.Port(), ProxyLogin{proxy.Port(), kUser, "wrong"})));
    const auto reported = [&] {
        const std::string errors = client.Errors();
        const std::size_t at = errors.find("代理服务器用户验证失败！\n");
        if (at == std::string::npos) return false;
        const std::size_t lineStart = errors.rfind('\n', at) == std::string::npos ? 0 : errors.rfind('\n', at) + 1;
        return errors.compare(lineStart, 12, "messagebox: ") == 0;
    };
    ASSERT_TRUE(WaitUntil(reported, 20s)) << Diagnostics();

    // Nothing reaches the server, the connection to the proxy is closed, and the window stays.
    EXPECT_FALSE(WaitUntil([&] { return !server.Log().empty(); }, 3s)) << Diagnostics();
    EXPECT_TRUE(client.Running());
    const std::vector<int> peers = ConnectedTcpPeerPorts(client.Pid());
    EXPECT_FALSE(Contains(peers, proxy.Port()));
    EXPECT_FALSE(Contains(peers, server.Port()));
}

}  // namespace
}  // namespace tandrel::e2e
