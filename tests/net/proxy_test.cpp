// The SOCKS5 handshake before the login: the three requests and their bytes, every reply the proxy may give
// (whole or in pieces), the three failures with their boxes, the 10-second limit, an unreachable or vanishing
// proxy, and game data that arrives right behind the connect reply.
#include "net/proxy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launch/client.h"
#include "launch/leaving.h"
#include "net/connection_start.h"
#include "net/net_fixture.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"
#include "wire/frame.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

const std::u16string kLobby = u"Lobby";
// Also the text for a proxy that cannot be reached, closes the connection or stays silent,
// whatever step the handshake has come to. The next two are only for a reply that refuses, or for
// credentials that cannot be sent.
const std::u16string kRequestFailed = u"请求代理失败！";
const std::u16string kAuthFailed = u"代理服务器用户验证失败！";
const std::u16string kConnectFailed = u"通过代理连接主站失败！";

// Version 5 and two methods: 0 for no authentication, 2 for user name and password.
const Bytes kOffer{5, 2, 0, 2};
const Bytes kNoAuth{5, 0};
const Bytes kWantsPassword{5, 2};
// This step has a version of its own, 1 instead of 5. Each text follows its length byte.
const Bytes kCredentials{1, 3, 's', 'a', 'm', 3, 'p', 'w', 'd'};
const Bytes kCredentialsOk{1, 0};
const Bytes kConnect{5, 1, 0, 1, 10, 1, 2, 3, 31, 65};
const Bytes kConnected{5, 0, 0, 1, 10, 9, 8, 7, 4, 56};

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A client just started with a proxy line: the handshake is on its way to proxy 10.9.8.7:1080 for the game
// server 10.1.2.3:8001, user "sam", password "pwd".
class ProxyTest : public ::testing::Test {
protected:
    // The client is built from the ports of the fake platform, so the platform must be declared
    // before the client, and is destroyed after it.
    ProxyTest() : client(std::make_unique<Client>(fake.Ports())) {
        LaunchParameters& launch = client->launch;
        launch.ProxyType = 5;
        launch.ProxyHost = u"10.9.8.7";
        launch.ProxyPort = 1080;
        launch.ServerHost = u"10.1.2.3";
        launch.ServerPort = 8001;
        launch.ProxyUser = u"sam";
        launch.ProxyPassword = u"pwd";
        launch.LobbyTitle = kLobby;
        fake.lobby.AddWindow(kLobby);
        client->transport.net.LoginFrame[offset::kType] = msg::kLogin;
        client->transport.net.LoginFrame[16] = 'a';
        // Set on purpose, so that the tests can see the start of a handshake clear it.
        client->transport.net.GameDataMode = true;
    }

    void Start() { StartConnection(client->transport, client->proxy, client->launch, client->ports.clock); }

    // The proxy takes the connection; the next poll sends the method offer.
    void Accept() {
        ASSERT_TRUE(fake.socket.AcceptConnection());
        // The offer is sent by the poll and not by the connection event, so nothing is written
        // until the clock moves.
        fake.time.Advance(kProxyPollMs);
    }

    void StartAndAccept() {
        Start();
        Accept();
    }

    Bytes LoginBytes() const {
        return Bytes(client->transport.net.LoginFrame.begin(), client->transport.net.LoginFrame.end());
    }

    const std::vector<Bytes>& Writes() const { return fake.socket.Writes(); }

    std::u16string SystemLine(int list) {
        const Item& lines = Control(client->view.MainForm, "Sysmsg", list);
        return lines.entries.empty() ? u"" : lines.entries.front();
    }

    // One box with `text`, the socket closed, and nothing of the game started.
    void ExpectFailure(const std::u16string& text) {
        // Comparing the whole list also rules out a second box.
        EXPECT_EQ(fake.messageBox.ShownBoxes(), (std::vector<FakeMessageBox::Shown>{{text, u"警告"}}));
        EXPECT_EQ(fake.socket.State(), kSocketClosed);
        EXPECT_FALSE(client->transport.net.GameDataMode);
        EXPECT_FALSE(client->transport.TimerBong->Enabled());
        // A login is recognised by its size: the frame is longer than 268 bytes, while the
        // requests written in the failing tests have ten at most.
        for (const Bytes& write : Writes()) EXPECT_NE(write.size(), kFrameSize) << "no login frame";
    }

    FakePlatform fake;
    std::unique_ptr<Client> client;
};

TEST_F(ProxyTest, ConnectsToTheProxyAndOffersBothMethodsOnceConnected) {
    Start();
    EXPECT_EQ(fake.socket.ConnectTargets().back(), (FakeSocket::Target{"10.9.8.7", 1080}));
    EXPECT_EQ(fake.socket.State(), kSocketConnecting);
    EXPECT_FALSE(client->transport.net.GameDataMode);
    EXPECT_FALSE(client->transport.pump.LoginPending);
    EXPECT_FALSE(client->transport.TimerBong->Enabled());
    // Still inside the ten seconds, so the wait is neither given up nor broken by an early write.
    fake.time.Advance(3000);
    EXPECT_TRUE(Writes().empty());

    Accept();

    EXPECT_EQ(Writes(), std::vector<Bytes>{kOffer});
    // Already set while the offer is the only thing written, so this flag does not mean that the
    // login frame has gone out.
    EXPECT_TRUE(client->table.LoginSent);
    EXPECT_TRUE(client->transport.pump.WatchConnection);
    EXPECT_FALSE(client->transport.TimerBong->Enabled()) << "the pump waits for the end of the handshake";
}

TEST_F(ProxyTest, NoAuthenticationLeadsStraightToTheConnectRequestAndThenTheLogin) {
    StartAndAccept();

    // A reply is handled as it is delivered, so the next request is there without advancing the
    // clock.
    fake.socket.Deliver(kNoAuth);
    EXPECT_EQ(Writes(), (std::vector<Bytes>{kOffer, kConnect}));

    fake.socket.Deliver(kConnected);
    // The login follows the connect reply directly, and only now does the pump's timer start.
    EXPECT_EQ(Writes(), (std::vector<Bytes>{kOffer, kConnect, LoginBytes()}));
    EXPECT_TRUE(client->transport.net.GameDataMode);
    EXPECT_TRUE(client->transport.TimerBong->Enabled());
    EXPECT_EQ(fake.lobby.PostedMessages(), std::vector<std::uint32_t>{771});
    EXPECT_EQ(SystemLine(0), u"连接代理服务器成功！");
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    EXPECT_EQ(client->transport.net.RecvWrite, 0u) << "the reply itself is not game data";

    // Three times the limit, so a deadline left running by the handshake would have shown its box.
    fake.time.Advance(30000);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty()) << "no limit once the handshake is done";
}

TEST_F(ProxyTest, UserPasswordMethodSendsTheCredentialsThenTheConnectRequest) {
    StartAndAccept();

    fake.socket.Deliver(kWantsPassword);
    EXPECT_EQ(Writes().back(), kCredentials);
    fake.socket.Deliver(kCredentialsOk);
    EXPECT_EQ(Writes().back(), kConnect);
    fake.socket.Deliver(kConnected);

    EXPECT_EQ(Writes(), (std::vector<Bytes>{kOffer, kCredentials, kConnect, LoginBytes()}));
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
}

TEST_F(ProxyTest, AReloginFrameGoesOutAsItStands) {
    client->transport.net.LoginFrame[offset::kType] = msg::kRelogin;
    // A byte far into the frame, to show that it is sent unchanged and not built anew.
    client->transport.net.LoginFrame[268] = 0xC0;
    StartAndAccept();
    fake.socket.Deliver(kNoAuth);
    fake.socket.Deliver(kConnected);
    // The offer, the connect request and the frame.
    ASSERT_EQ(Writes().size(), 3u);
    EXPECT_EQ(Writes()[2][offset::kType], msg::kRelogin);
    EXPECT_EQ(Writes()[2][268], 0xC0);
}

struct RefusalCase {
    const char* what;
    std::vector<Bytes> replies;  // one per request, the last one refused
    std::u16string text;
};

class ProxyRefusalTest : public ProxyTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ProxyRefusalTest, RefusedReplyShowsItsBoxAndClosesTheSocket) {
    StartAndAccept();
    for (const Bytes& reply : GetParam().replies) fake.socket.Deliver(reply);

    ExpectFailure(GetParam().text);
    // Each reply answers one request, so the counts stay equal when nothing follows the refusal: a
    // refused login leaves the offer and the credentials, two writes for two replies.
    EXPECT_EQ(Writes().size(), GetParam().replies.size()) << "nothing after the refusal";

    // Goes well past the ten seconds, so a limit still running after the failure would add a
    // second box.
    fake.time.Advance(30000);
    EXPECT_EQ(fake.messageBox.ShownBoxes().size(), 1u);
}

// Covers every step of the handshake, each with a bad status and a wrong version. A bound address
// of unknown type has no known length, so it fails on its first four bytes instead of waiting for
// more.
INSTANTIATE_TEST_SUITE_P(
    Replies, ProxyRefusalTest,
    ::testing::Values(
        RefusalCase{"no acceptable method", {{5, 255}}, kRequestFailed},
        RefusalCase{"method choice not version 5", {{4, 0}}, kRequestFailed},
        RefusalCase{"method the client did not offer", {{5, 1}}, kRequestFailed},
        RefusalCase{"credentials refused", {kWantsPassword, {1, 1}}, kAuthFailed},
        RefusalCase{"credential verdict of another version", {kWantsPassword, {5, 0}}, kAuthFailed},
        RefusalCase{"connection refused", {kNoAuth, {5, 5, 0, 1, 0, 0, 0, 0, 0, 0}}, kConnectFailed},
        RefusalCase{"connect reply not version 5", {kNoAuth, {4, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, kConnectFailed},
        RefusalCase{"refusal after the credentials", {kWantsPassword, kCredentialsOk, {5, 2}}, kConnectFailed},
        RefusalCase{"bound address of an unknown type", {kNoAuth, {5, 0, 0, 9}}, kConnectFailed}),
    [](const auto& info) {
        // Gtest allows only letters, digits and underscores in these names. Only spaces are
        // replaced here, so a description must have no other punctuation, and no two may be alike.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(ProxyTest, RepliesInSingleBytesAreGatheredBeforeTheyAreJudged) {
    StartAndAccept();
    // More pieces than the nine bytes delivered below can need.
    const std::vector<std::size_t> singles(32, 1);

    fake.socket.Deliver({5});
    EXPECT_EQ(Writes().size(), 1u);
    fake.socket.Deliver({2});
    EXPECT_EQ(Writes().back(), kCredentials);

    fake.socket.Deliver({1});
    EXPECT_EQ(Writes().size(), 2u);
    fake.socket.Deliver({0});
    EXPECT_EQ(Writes().back(), kConnect);

    // Nine of the ten bytes. The success code has long been seen, but a login sent now would leave
    // the last byte of the reply to be taken for game data.
    ASSERT_TRUE(fake.socket.DeliverInPieces(Bytes(kConnected.begin(), kConnected.end() - 1), singles));
    EXPECT_EQ(Writes().size(), 3u) << "the bound address is not complete yet";
    EXPECT_FALSE(client->transport.net.GameDataMode);
    fake.socket.Deliver({kConnected.back()});

    EXPECT_EQ(Writes().back(), LoginBytes());
    EXPECT_TRUE(client->transport.net.GameDataMode);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
}

TEST_F(ProxyTest, ARefusalIsJudgedFromItsFirstTwoBytes) {
    StartAndAccept();
    fake.socket.Deliver(kNoAuth);
    fake.socket.Deliver({5});
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    // The second byte is enough to refuse. A proxy may close after a short refusal, so waiting for
    // the address would turn this into another failure or a timeout.
    fake.socket.Deliver({4});
    ExpectFailure(kConnectFailed);
}

TEST_F(ProxyTest, BoundAddressesOfEveryTypeAreGatheredWhole) {
    struct Case {
        const char* what;
        Bytes reply;
    };
    // The length of the reply depends on the type in its fourth byte. IPv6 takes 4 + 16 + 2 = 22
    // bytes; a domain name brings its own length in the fifth byte, here 4 + 1 + 4 + 2 = 11.
    const Bytes ipv6 = Joined({{5, 0, 0, 4}, Bytes(16, 0xFE), {4, 56}});
    const Bytes domain = Joined({{5, 0, 0, 3, 4}, {'h', 'o', 's', 't'}, {4, 56}});
    for (const Case& c : {Case{"IPv6", ipv6}, Case{"domain name", domain}}) {
        SCOPED_TRACE(c.what);
        fake.socket.ClearWrites();
        // The same client goes through both rounds, and the round before left the pump's timer
        // running and its writes recorded.
        client->transport.TimerBong->SetEnabled(false);
        StartAndAccept();
        fake.socket.Deliver(kNoAuth);

        fake.socket.Deliver(Bytes(c.reply.begin(), c.reply.end() - 1));
        EXPECT_FALSE(client->transport.net.GameDataMode);
        // The end of the reply and three bytes of game data arrive together. The handshake must
        // take exactly its one byte and leave the three for the ring.
        fake.socket.Deliver(Joined({{c.reply.back()}, {1, 2, 3}}));

        EXPECT_TRUE(client->transport.net.GameDataMode);
        EXPECT_EQ(Writes().back(), LoginBytes());
        EXPECT_EQ(FillLevel(client->transport.net.RecvRead, client->transport.net.RecvWrite), 3u);
        // Empties the ring so that the next round counts its three bytes from zero again.
        ResetRings(client->transport.net);
    }
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
}

TEST_F(ProxyTest, BytesAfterTheConnectReplyLandInTheReceiveRingInOrder) {
    StartAndAccept();
    fake.socket.Deliver(kNoAuth);
    const Bytes stream = StreamOf(3);
    // Two whole frames and five bytes of the third, so the rest has to be joined to a frame
    // already begun.
    const auto split = static_cast<std::ptrdiff_t>(2 * kFrameSize + 5);

    // The first piece ends inside the ten-byte reply. The second brings its last three bytes and
    // 297 bytes of game data, so the change from handshake to game falls in the middle of a piece.
    ASSERT_TRUE(
        fake.socket.DeliverInPieces(Joined({kConnected, Bytes(stream.begin(), stream.begin() + split)}), {7, 300}));
    // Bytes that came along with the reply must be reported to the pump like any others, or they
    // would lie unnoticed until more arrived.
    EXPECT_TRUE(client->transport.pump.DataArrived);
    fake.socket.Deliver(Bytes(stream.begin() + split, stream.end()));

    std::vector<Frame> frames;
    while (CutFrame(client->transport.net)) frames.push_back(client->transport.net.FrameIn);
    EXPECT_EQ(frames, NumberedFrames(3));
    EXPECT_EQ(Writes().back(), LoginBytes());
}

TEST_F(ProxyTest, UnreachableProxyFailsAtOnce) {
    Start();
    // The clock is not moved, so the failure comes from the refusal itself and not from the limit.
    ASSERT_TRUE(fake.socket.RefuseConnection());

    ExpectFailure(kRequestFailed);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(ProxyTest, ProxyClosingDuringTheHandshakeFailsAtOnce) {
    StartAndAccept();
    fake.socket.Deliver(kWantsPassword);
    // The proxy closes while the credentials await their verdict. Nothing was refused, so the
    // general text is shown and not the one about the user.
    ASSERT_TRUE(fake.socket.PeerClose());

    ExpectFailure(kRequestFailed);
}

TEST_F(ProxyTest, ConnectionNotMadeWithinTenSecondsFails) {
    Start();
    // 9900 ms is just short of the limit, and the 200 ms below carry it to 10100, which leaves
    // room for the poll that notices.
    fake.time.Advance(9900);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());

    fake.time.Advance(200);

    ExpectFailure(kRequestFailed);
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(fake.socket.AcceptConnection()) << "the attempt was given up";
}

TEST_F(ProxyTest, ConnectionMadeJustInTimeGoesOn) {
    Start();
    fake.time.Advance(9800);
    Accept();
    EXPECT_EQ(Writes(), std::vector<Bytes>{kOffer});
    // More than 14 seconds since the start by now, so the limit must have begun again with the
    // offer.
    fake.time.Advance(5000);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty()) << "the offer has ten seconds of its own";
}

TEST_F(ProxyTest, EveryRequestHasTenSecondsForItsReply) {
    StartAndAccept();
    fake.time.Advance(8000);
    fake.socket.Deliver(kNoAuth);
    ASSERT_EQ(Writes().back(), kConnect);

    // 17.9 seconds since the offer but only 9.9 since the connect request, so each request has to
    // restart the limit.
    fake.time.Advance(9900);
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
    // Part of a reply does not extend the time: 200 ms later the request is 10.1 seconds old and
    // fails.
    fake.socket.Deliver({5, 0, 0});
    fake.time.Advance(200);

    ExpectFailure(kRequestFailed);
}

TEST_F(ProxyTest, SilentProxyAfterTheOfferFails) {
    StartAndAccept();
    fake.time.Advance(10100);
    ExpectFailure(kRequestFailed);
    EXPECT_EQ(Writes(), std::vector<Bytes>{kOffer});
}

TEST_F(ProxyTest, LeavingTheTableDuringTheHandshakeAbandonsItQuietly) {
    // The second round starts on the same client, so leaving must also put the handshake in a
    // state from which it can start again.
    for (bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "waiting for a reply" : "waiting for the connection");
        Start();
        if (connected) Accept();
        ReturnToLobby(*client);
        // Long enough for a forgotten deadline to run out and show its box.
        fake.time.Advance(30000);
    }
    EXPECT_TRUE(fake.messageBox.ShownBoxes().empty());
}

TEST_F(ProxyTest, CredentialsUpTo255BytesEachAreSentAndLongerOnesFail) {
    struct Case {
        const char* what;
        std::u16string user;
        std::u16string password;
        bool sent;
    };
    // Each length travels in one byte, so 255 is the most it can state; 256 would wrap to 0.
    const std::u16string longest(255, u'u');
    const std::u16string tooLong(256, u'u');
    for (const Case& c : {Case{"255 and 255", longest, longest, true}, Case{"user of 256", tooLong, u"p", false},
                          Case{"password of 256", u"u", tooLong, false}}) {
        SCOPED_TRACE(c.what);
        // A platform and client of their own for each case, so that boxes, writes and the closed
        // socket of a failure do not carry over.
        FakePlatform platform;
        Client other(platform.Ports());
        other.launch = client->launch;
        other.launch.ProxyUser = c.user;
        other.launch.ProxyPassword = c.password;
        StartConnection(other.transport, other.proxy, other.launch, other.ports.clock);
        platform.socket.AcceptConnection();
        platform.time.Advance(kProxyPollMs);
        platform.socket.Deliver(kWantsPassword);

        if (c.sent) {
            ASSERT_EQ(platform.socket.Writes().size(), 2u);
            const Bytes& request = platform.socket.Writes()[1];
            // Version and two length bytes, then the texts: 3 + 255 + 255 = 513. The user name
            // fills 2 to 256, which puts the length of the password at 257.
            ASSERT_EQ(request.size(), 3u + c.user.size() + c.password.size());
            EXPECT_EQ(request[1], 255);
            EXPECT_EQ(request[257], 255);
            EXPECT_EQ(request.back(), 'u');
            EXPECT_TRUE(platform.messageBox.ShownBoxes().empty());
        } else {
            // The length is found out before anything is written, so the proxy sees only the
            // offer, and the user gets the same box as for refused credentials.
            EXPECT_EQ(platform.socket.Writes(), std::vector<Bytes>{kOffer});
            EXPECT_EQ(platform.messageBox.ShownBoxes(), (std::vector<FakeMessageBox::Shown>{{kAuthFailed, u"警告"}}));
            EXPECT_EQ(platform.socket.State(), kSocketClosed);
        }
    }
}

TEST_F(ProxyTest, CredentialCharactersWithoutOneByteFormGoAsZero) {
    client->launch.ProxyUser = u"s张\u20AC";
    client->launch.ProxyPassword = u"p\u0E01";
    StartAndAccept();
    fake.socket.Deliver(kWantsPassword);
    // The euro sign has the one-byte form 0x80; the Chinese and the Thai character have none and
    // become zero. They still count in the lengths, 3 and 2, so the proxy finds the password where
    // it expects it.
    EXPECT_EQ(Writes().back(), (Bytes{1, 3, 's', 0, 0x80, 2, 'p', 0}));
}

TEST_F(ProxyTest, ConnectRequestCarriesTheDottedAddressAndThePortHighByteFirst) {
    struct Case {
        const char* what;
        std::u16string host;
        std::int16_t port;
        Bytes tail;
    };
    // Parts are read as decimal, so "020" is 20. A part that is missing, empty, negative, above
    // 255 or no number becomes 0, and a fifth is ignored. The port goes out as its 16 bits: 443 is
    // 1 * 256 + 187, and -1 gives 255, 255.
    for (const Case& c : {Case{"plain", u"10.1.2.3", 8001, {10, 1, 2, 3, 31, 65}},
                          Case{"leading zeros", u"192.168.001.020", 443, {192, 168, 1, 20, 1, 187}},
                          Case{"missing part", u"10.1.2", 80, {10, 1, 2, 0, 0, 80}},
                          Case{"parts out of range", u"256.1.x.3", 1, {0, 1, 0, 3, 0, 1}},
                          Case{"empty and signed parts, a fifth part", u"1..-2.4.5", -1, {1, 0, 0, 4, 255, 255}},
                          Case{"no address", u"", 0, {0, 0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.what);
        fake.socket.ClearWrites();
        client->launch.ServerHost = c.host;
        client->launch.ServerPort = c.port;
        // The round before stopped after its connect request, so each start here replaces a
        // handshake that is still waiting for a reply.
        StartAndAccept();
        fake.socket.Deliver(kNoAuth);
        EXPECT_EQ(Writes().back(), Joined({{5, 1, 0, 1}, c.tail}));
    }
}

}  // namespace
}  // namespace tandrel
