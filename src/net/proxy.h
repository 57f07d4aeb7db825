// The SOCKS5 handshake that runs on the socket before any frame when the launch line names a proxy: connect to
// the proxy, offer no authentication and user name/password, send the credentials if the proxy asks for them,
// and ask it to connect to the game server's IPv4 address. Then the login (or re-login) frame goes out and the
// pump starts.
//
// Choices the protocol leaves to the client:
// - A proxy that cannot be reached, drops the connection, or lets 10 s pass without a complete answer to the
//   connection or to a request fails like a refused method offer, so the player is never left waiting.
// - A reply may arrive in pieces: it is gathered until complete (two bytes for the method choice and for the
//   credential verdict, the whole connect reply with its bound address) before it is judged; a refusal is
//   known from its first two bytes and judged at once. Bytes that follow the connect reply are game data.
// - One failure box at a time: while a box is open, the retries of a reconnection go on, and their failures
//   only close their own connections. Dismissing a box closes the connection it was about only if no newer
//   handshake has started meanwhile (a re-login may have succeeded behind it).
// - A user name or password longer than 255 bytes cannot be sent and fails like refused credentials.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/ports/timer.h"
#include "state/launch_parameters.h"
#include "state/timings.h"

namespace tandrel {

class Clock;
class GbkCodec;
struct LaunchParameters;
class MessageBox;
class ProgramHost;
struct TableState;
struct TableView;
class TimerFactory;
struct Transport;

// Where the handshake stands: each request is next to be sent, then its answer is awaited.
enum class ProxyState : std::uint8_t {
    Connected,
    MethodOfferNext,
    AwaitingMethodChoice,
    CredentialsNext,
    AwaitingVerdict,
    ConnectRequestNext,
    AwaitingConnectReply,
};

struct ProxyHandshake {
    explicit ProxyHandshake(TimerFactory& timers);

    ProxyState state = ProxyState::Connected;
    enum class Phase { Idle, Connecting, Awaiting } phase = Phase::Idle;
    // Monotonic tick by which the connection or the awaited reply must be complete.
    std::int64_t DeadlineMs = 0;
    // Counts the handshakes started, so that a box knows whether its connection is still the current one.
    std::uint32_t Attempt = 0;
    bool BoxOpen = false;
    // Watches the connection being made and the deadline while the handshake waits.
    std::unique_ptr<Timer> TimerProxy;
    // The longest request: version, two lengths and two credentials of 255 bytes.
    std::array<std::uint8_t, 3 + 2 * kMaxCredentialLength> Request{};
};

// One tick of TimerProxy: polls the socket while the handshake waits, for the connection being made and for the
// deadline.
void ProxyTick(ProgramHost& host, TableState& table, Transport& transport, ProxyHandshake& proxy,
               const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox);

void StartProxy(Transport& transport, ProxyHandshake& proxy, const LaunchParameters& launch, Clock& clock);
// Judges the reply gathered in the proxy intake; called after every read while the handshake runs.
void ProxyStep(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
               const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox);
// The peer closed the socket or the connection could not be made; a running handshake fails.
void ProxyConnectionLost(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, MessageBox& messageBox);

}  // namespace tandrel
