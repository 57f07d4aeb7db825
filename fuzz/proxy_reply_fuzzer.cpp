// Replies of a SOCKS5 proxy, in pieces of any size, to a client that asked for a connection through it; after
// the handshake the rest of the input is game data.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_input.h"
#include "launch/client.h"
#include "net/proxy.h"
#include "platform/fake/fake_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    fuzz::FuzzInput input(data, size);
    FakePlatform fake;
    auto client = std::make_unique<Client>(fake.Ports());
    client->launch.LobbyTitle = u"Lobby";
    fake.lobby.AddWindow(u"Lobby");
    client->launch.ProxyType = 5;
    client->launch.ProxyHost = u"10.9.8.7";
    client->launch.ProxyPort = 1080;
    client->launch.ProxyUser = u"user";
    client->launch.ProxyPassword = u"secret";
    client->launch.ServerHost = u"10.1.2.3";
    client->launch.ServerPort = 8001;
    StartProxy(client->transport, client->proxy, client->launch, client->ports.clock);
    fake.socket.AcceptConnection();
    fake.time.Advance(100);
    while (!input.Empty() && !client->Ended() && fake.socket.State() == kSocketConnected) {
        const std::size_t piece = input.Byte() % 64 + 1;
        const auto bytes = input.Take(piece);
        fake.socket.Deliver(FakeSocket::Bytes(bytes.begin(), bytes.end()));
        fake.time.Advance(input.Byte());
    }
    return 0;
}
