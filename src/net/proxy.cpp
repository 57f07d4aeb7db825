/*
 * Carries the SOCKS5 handshake over the game socket, driven from two sides: ProxyTick notices the
 * connection and the deadline, ProxyStep judges the replies the intake has gathered. The phase
 * says what is being waited for, the state which request or reply comes next. BuildRequest moves a
 * Next state on to its Awaiting state; a good reply sets the following Next state and sends again,
 * until the connect reply turns the socket over to game frames. Each ending goes through
 * StopWaiting, so late replies and close events find the phase Idle and are ignored.
 */
#include "net/proxy.h"

#include <span>
#include <string_view>

#include "net/connection_start.h"
#include "platform/ports/clock.h"
#include "platform/ports/lobby_link.h"
#include "platform/ports/message_box.h"
#include "platform/ports/timer.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "text/gbk.h"
#include "text/utf.h"
#include "view/system_lines.h"
#include "view/table_texts.h"
#include "view/table_view.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

using Phase = ProxyHandshake::Phase;

constexpr char16_t kProxyRequestFailed[] = u"请求代理失败！";
constexpr char16_t kProxyAuthFailed[] = u"代理服务器用户验证失败！";
constexpr char16_t kProxyConnectFailed[] = u"通过代理连接主站失败！";
constexpr char16_t kProxyConnectedLine[] = u"连接代理服务器成功！";

constexpr std::uint8_t kSocksVersion = 5;
constexpr std::uint8_t kNoAuthentication = 0;
constexpr std::uint8_t kUserPassword = 2;
constexpr std::uint8_t kCredentialsVersion = 1;
constexpr std::uint8_t kCredentialsAccepted = 0;
constexpr std::uint8_t kConnectCommand = 1;
constexpr std::uint8_t kSucceeded = 0;
constexpr std::uint8_t kAddressIpv4 = 1;
constexpr std::uint8_t kAddressDomain = 3;
constexpr std::uint8_t kAddressIpv6 = 4;
// Version, verdict, reserved and address type come before the bound address; its port follows it.
constexpr std::uint32_t kReplyHead = 4;
constexpr std::uint32_t kReplyPort = 2;

// The byte `index` places after the oldest unread byte of the intake.
std::uint8_t ReplyByte(const NetState& net, std::uint32_t index) {
    // The index is not checked against the fill level, so callers compare ReplyBytes first; the
    // modulo carries a reply across the end of the ring.
    return net.ProxyBuf[(net.ProxyRead + index) % kProxyBufSize];
}

std::uint32_t ReplyBytes(const NetState& net) { return FillLevel(net.ProxyRead, net.ProxyWrite, kProxyBufSize); }

// One byte per character in the ANSI code page; a character that needs two bytes, or has none, goes as 0.
std::size_t PutOneByteEach(GbkCodec& gbk, std::u16string_view text, std::span<std::uint8_t> out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t bytes[2];
        // Writing 0 instead of skipping the character keeps the output as long as the text, which
        // is the length the request has already announced.
        out[i] = gbk.GbkBytesOf(text[i], bytes) == 1 ? bytes[0] : 0;
    }
    return text.size();
}

// A dotted part is a decimal number from 0 to 255; anything else, or a missing part, is 0.
std::uint8_t AddressPart(std::u16string_view part) {
    if (part.empty()) return 0;
    unsigned value = 0;
    for (char16_t c : part) {
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + static_cast<unsigned>(c - u'0');
        // Tested after each digit, so a long run of digits cannot overflow: "256" passes 2 and 25,
        // then stops at 256 and gives 0.
        if (value > 255) return 0;
    }
    return static_cast<std::uint8_t>(value);
}

// Fills all four parts whatever the text holds: "10.0.7" gives 10, 0, 7, 0, because the host is
// empty once the last dot is used up. Text after a fourth part is ignored.
void PutAddress(std::u16string_view host, std::span<std::uint8_t, 4> out) {
    for (std::uint8_t& part : out) {
        const std::size_t dot = host.find(u'.');
        part = AddressPart(host.substr(0, dot));
        host = dot == std::u16string_view::npos ? std::u16string_view() : host.substr(dot + 1);
    }
}

// Cannot be mistaken for a real length: the longest reply, with a 255-byte domain name, is 4 + 1 +
// 255 + 2 = 262 bytes.
constexpr std::uint32_t kUnknownAddress = ~0u;

// The whole connect reply's length, known once its head (and, for a domain name, its length byte) is in: 0 while
// more bytes are needed, kUnknownAddress when the address type is none of the three.
std::uint32_t ConnectReplyLength(const NetState& net) {
    const std::uint32_t have = ReplyBytes(net);
    if (have < kReplyHead) return 0;
    switch (ReplyByte(net, 3)) {
        case kAddressIpv4:
            return kReplyHead + 4 + kReplyPort;
        case kAddressIpv6:
            return kReplyHead + 16 + kReplyPort;
        case kAddressDomain:
            // The name's length byte sits right behind the head, so a fifth byte must be in before
            // it is read. A name of 11 bytes makes the reply 4 + 1 + 11 + 2 = 18 long.
            return have > kReplyHead ? kReplyHead + 1 + ReplyByte(net, kReplyHead) + kReplyPort : 0;
        default:
            return kUnknownAddress;
    }
}

// Both parts are needed: the Idle phase makes ProxyStep and ProxyConnectionLost return without
// acting, and the disabled timer ends the deadline checks.
void StopWaiting(ProxyHandshake& proxy) {
    proxy.phase = Phase::Idle;
    proxy.TimerProxy->SetEnabled(false);
}

void WaitUntil(ProxyHandshake& proxy, Clock& clock, Phase phase) {
    proxy.phase = phase;
    // The deadline is set anew for the connection and for each request, so the limit applies to a
    // single wait, not to the whole handshake.
    proxy.DeadlineMs = clock.TickMs() + kProxyAnswerLimitMs;
    proxy.TimerProxy->SetEnabled(true);
}

// The handshake stops where it is; the window stays open without a connection.
void Fail(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, MessageBox& messageBox,
          const char16_t* text) {
    // Before the box: a modal box lets events run, and a late reply must not be judged again.
    StopWaiting(proxy);
    ProxyHandshake& h = proxy;
    if (!h.BoxOpen) {
        // Kept before the box opens, since StartProxy can run behind it and raise the count; a
        // changed count means the socket now belongs to a newer handshake and must stay open.
        const std::uint32_t attempt = h.Attempt;
        h.BoxOpen = true;
        messageBox.Show(text, std::u16string(kWarningTitle));
        h.BoxOpen = false;
        if (host.Ended() || h.Attempt != attempt) return;
    }
    transport.socket.Close();
}

// Builds the request of the current state into Request and advances the state; the length, or 0 when the
// credentials are too long to send.
std::size_t BuildRequest(ProxyHandshake& proxy, const LaunchParameters& launch, GbkCodec& gbk) {
    ProxyHandshake& h = proxy;
    std::span<std::uint8_t> out(h.Request);
    switch (h.state) {
        case ProxyState::MethodOfferNext:
            h.state = ProxyState::AwaitingMethodChoice;
            out[0] = kSocksVersion;
            out[1] = 2;
            out[2] = kNoAuthentication;
            out[3] = kUserPassword;
            return 4;
        case ProxyState::CredentialsNext: {
            const std::u16string& user = launch.ProxyUser;
            const std::u16string& password = launch.ProxyPassword;
            // Checked before the state advances, and needed because each length travels in a
            // single byte. Sizes are counted in UTF-16 units, which matches the one byte that
            // PutOneByteEach writes for each unit.
            if (user.size() > kMaxCredentialLength || password.size() > kMaxCredentialLength) return 0;
            h.state = ProxyState::AwaitingVerdict;
            std::size_t at = 0;
            out[at++] = kCredentialsVersion;
            out[at++] = static_cast<std::uint8_t>(user.size());
            at += PutOneByteEach(gbk, user, out.subspan(at));
            out[at++] = static_cast<std::uint8_t>(password.size());
            at += PutOneByteEach(gbk, password, out.subspan(at));
            return at;
        }
        case ProxyState::ConnectRequestNext: {
            h.state = ProxyState::AwaitingConnectReply;
            out[0] = kSocksVersion;
            out[1] = kConnectCommand;
            out[2] = 0;
            out[3] = kAddressIpv4;
            PutAddress(launch.ServerHost, out.subspan<4, 4>());
            const auto port = static_cast<std::uint16_t>(launch.ServerPort);
            // Network order, high byte first: port 8080 is 0x1F90 and goes out as 0x1F, 0x90.
            out[8] = static_cast<std::uint8_t>(port >> 8);
            out[9] = static_cast<std::uint8_t>(port & 0xFF);
            return 10;
        }
        // No request belongs to the Awaiting states or to Connected. The callers set a Next state
        // just before sending, so the 0 they meet in practice comes from overlong credentials.
        default:
            return 0;
    }
}

void SendProxyRequest(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, const LaunchParameters& launch,
                      GbkCodec& gbk, Clock& clock, MessageBox& messageBox) {
    const std::size_t length = BuildRequest(proxy, launch, gbk);
    if (length == 0) {
        Fail(host, transport, proxy, messageBox, kProxyAuthFailed);
        return;
    }
    // ProxyStep judges the short replies without taking them out of the intake; emptying it here
    // does that, so the next reply is read from its own first byte.
    transport.net.ProxyRead = 0;
    transport.net.ProxyWrite = 0;
    // The wait begins before the request leaves: ProxyStep ignores whatever arrives while the
    // phase is not Awaiting.
    WaitUntil(proxy, clock, Phase::Awaiting);
    transport.socket.Send(std::span<const std::uint8_t>(proxy.Request).first(length));
}

// Connected to the proxy: the method offer goes out and the connection watch takes over.
void ProxyConnected(ProgramHost& host, TableState& table, Transport& transport, ProxyHandshake& proxy,
                    const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox) {
    // Set from the handshake's start, not only when the login frame goes out, so that a lobby
    // request to leave is answered with kLoginOut meanwhile.
    table.LoginSent = true;
    transport.net.ProxyRead = 0;
    transport.net.ProxyWrite = 0;
    proxy.state = ProxyState::MethodOfferNext;
    SendProxyRequest(host, transport, proxy, launch, gbk, clock, messageBox);
    transport.pump.WatchConnection = true;
    transport.pump.WatchTick = 0;
}

// The proxy reaches the game server: from here on the socket carries frames.
void Succeed(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
             std::uint32_t replyLength) {
    StopWaiting(proxy);
    NetState& net = transport.net;
    // Steps over the reply only. Game data that came in the same read stays in the intake, and the
    // receive ring takes it from there ahead of the socket's newer bytes.
    net.ProxyRead = (net.ProxyRead + replyLength) % kProxyBufSize;
    net.GameDataMode = true;
    host.NotifyLobby(lobbymsg::kClear);
    ClearSystemLine(view, 0);
    ShowSystemLine(view, 0, kProxyConnectedLine);
    // Sent here because StartConnection cleared LoginPending for the proxy route, so the pump's
    // login step will not send it.
    transport.socket.Send(net.LoginFrame);
    transport.TimerBong->SetEnabled(true);
}

void JudgeConnectReply(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
                       MessageBox& messageBox) {
    const NetState& net = transport.net;
    if (ReplyBytes(net) < 2) return;
    if (ReplyByte(net, 0) != kSocksVersion || ReplyByte(net, 1) != kSucceeded) {
        Fail(host, transport, proxy, messageBox, kProxyConnectFailed);
        return;
    }
    // An incomplete reply leaves the phase and the intake untouched, and the next read judges it
    // again: with 7 of an IPv4 reply's 10 bytes in, nothing happens yet.
    const std::uint32_t length = ConnectReplyLength(net);
    if (length == kUnknownAddress) {
        Fail(host, transport, proxy, messageBox, kProxyConnectFailed);
    } else if (length != 0 && ReplyBytes(net) >= length) {
        Succeed(host, view, transport, proxy, length);
    }
}

}  // namespace

ProxyHandshake::ProxyHandshake(TimerFactory& timers) : TimerProxy(timers.CreateTimer()) {
    TimerProxy->SetInterval(kProxyPollMs);
}

void ProxyTick(ProgramHost& host, TableState& table, Transport& transport, ProxyHandshake& proxy,
               const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox) {
    if (host.Ended()) return;
    const int state = transport.socket.State();
    // A socket closed without a close event was closed by the client itself: the handshake was abandoned.
    if (state == kSocketClosed || (proxy.phase == Phase::Awaiting && state != kSocketConnected)) {
        // Ends without a box. When the peer closed the connection, the failure is reported through
        // ProxyConnectionLost instead, provided the phase is still not Idle by then.
        StopWaiting(proxy);
        return;
    }
    // Tested before the deadline, so a connection found on the very tick the limit runs out still
    // counts. ProxyConnected then starts a fresh wait, hence the return.
    if (proxy.phase == Phase::Connecting && state == kSocketConnected) {
        ProxyConnected(host, table, transport, proxy, launch, gbk, clock, messageBox);
        return;
    }
    if (clock.TickMs() >= proxy.DeadlineMs) Fail(host, transport, proxy, messageBox, kProxyRequestFailed);
}

void StartProxy(Transport& transport, ProxyHandshake& proxy, const LaunchParameters& launch, Clock& clock) {
    // Tells a Fail still waiting in its box that the connection it was about has been replaced.
    ++proxy.Attempt;
    // Sends arriving bytes to the proxy intake and ProxyStep until Succeed sets it again;
    // ReconnectForLobby, for one, sets it to true just before coming here.
    transport.net.GameDataMode = false;
    Socket& socket = transport.socket;
    socket.SetRemote(ToUtf8(launch.ProxyHost), static_cast<std::uint16_t>(launch.ProxyPort));
    if (socket.State() != kSocketClosed) socket.Close();
    socket.Connect();
    // Restarts the poll even when an earlier handshake was still waiting.
    StopWaiting(proxy);
    WaitUntil(proxy, clock, Phase::Connecting);
}

void ProxyStep(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
               const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox) {
    if (proxy.phase != Phase::Awaiting) return;
    const NetState& net = transport.net;
    switch (proxy.state) {
        case ProxyState::AwaitingMethodChoice:
            if (ReplyBytes(net) < 2) return;
            if (ReplyByte(net, 0) != kSocksVersion ||
                (ReplyByte(net, 1) != kNoAuthentication && ReplyByte(net, 1) != kUserPassword)) {
                Fail(host, transport, proxy, messageBox, kProxyRequestFailed);
                return;
            }
            // Method 2 asks for the credentials first; method 0 goes straight to the connect
            // request.
            proxy.state =
                ReplyByte(net, 1) == kUserPassword ? ProxyState::CredentialsNext : ProxyState::ConnectRequestNext;
            SendProxyRequest(host, transport, proxy, launch, gbk, clock, messageBox);
            return;
        case ProxyState::AwaitingVerdict:
            if (ReplyBytes(net) < 2) return;
            if (ReplyByte(net, 0) != kCredentialsVersion || ReplyByte(net, 1) != kCredentialsAccepted) {
                Fail(host, transport, proxy, messageBox, kProxyAuthFailed);
                return;
            }
            proxy.state = ProxyState::ConnectRequestNext;
            SendProxyRequest(host, transport, proxy, launch, gbk, clock, messageBox);
            return;
        case ProxyState::AwaitingConnectReply:
            JudgeConnectReply(host, view, transport, proxy, messageBox);
            return;
        default:
            return;
    }
}

void ProxyConnectionLost(ProgramHost& host, Transport& transport, ProxyHandshake& proxy, MessageBox& messageBox) {
    // Also reached when a direct connection closes, where the phase is Idle and nothing is to be
    // done. Fail sets Idle itself, so a repeated close event shows no second box.
    if (proxy.phase != Phase::Idle) Fail(host, transport, proxy, messageBox, kProxyRequestFailed);
}

}  // namespace tandrel
