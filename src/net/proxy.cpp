#include "net/proxy.h"

#include <span>
#include <string_view>

#include "net/connection_start.h"
#include "net/net_context.h"
#include "text/utf.h"
#include "view/system_lines.h"
#include "view/table_texts.h"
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
    return net.ProxyBuf[(net.ProxyRead + index) % kProxyBufSize];
}

std::uint32_t ReplyBytes(const NetState& net) { return FillLevel(net.ProxyRead, net.ProxyWrite, kProxyBufSize); }

// One byte per character in the ANSI code page; a character that needs two bytes, or has none, goes as 0.
std::size_t PutOneByteEach(GbkCodec& gbk, std::u16string_view text, std::span<std::uint8_t> out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint8_t bytes[2];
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
        if (value > 255) return 0;
    }
    return static_cast<std::uint8_t>(value);
}

void PutAddress(std::u16string_view host, std::span<std::uint8_t, 4> out) {
    for (std::uint8_t& part : out) {
        const std::size_t dot = host.find(u'.');
        part = AddressPart(host.substr(0, dot));
        host = dot == std::u16string_view::npos ? std::u16string_view() : host.substr(dot + 1);
    }
}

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
            return have > kReplyHead ? kReplyHead + 1 + ReplyByte(net, kReplyHead) + kReplyPort : 0;
        default:
            return kUnknownAddress;
    }
}

void StopWaiting(NetContext& c) {
    c.proxy.phase = Phase::Idle;
    c.proxy.TimerProxy->SetEnabled(false);
}

void WaitUntil(NetContext& c, Phase phase) {
    c.proxy.phase = phase;
    c.proxy.DeadlineMs = c.ports.clock.TickMs() + kProxyAnswerLimitMs;
    c.proxy.TimerProxy->SetEnabled(true);
}

// The handshake stops where it is; the window stays open without a connection.
void Fail(NetContext& c, const char16_t* text) {
    // Before the box: a modal box lets events run, and a late reply must not be judged again.
    StopWaiting(c);
    ProxyHandshake& h = c.proxy;
    if (!h.BoxOpen) {
        const std::uint32_t attempt = h.Attempt;
        h.BoxOpen = true;
        c.ports.messageBox.Show(text, std::u16string(kWarningTitle));
        h.BoxOpen = false;
        if (c.Ended || h.Attempt != attempt) return;
    }
    c.ports.socket.Close();
}

// Builds the request of the current state into Request and advances the state; the length, or 0 when the
// credentials are too long to send.
std::size_t BuildRequest(NetContext& c) {
    ProxyHandshake& h = c.proxy;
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
            const std::u16string& user = c.launch.ProxyUser;
            const std::u16string& password = c.launch.ProxyPassword;
            if (user.size() > kMaxCredentialLength || password.size() > kMaxCredentialLength) return 0;
            h.state = ProxyState::AwaitingVerdict;
            std::size_t at = 0;
            out[at++] = kCredentialsVersion;
            out[at++] = static_cast<std::uint8_t>(user.size());
            at += PutOneByteEach(c.gbk, user, out.subspan(at));
            out[at++] = static_cast<std::uint8_t>(password.size());
            at += PutOneByteEach(c.gbk, password, out.subspan(at));
            return at;
        }
        case ProxyState::ConnectRequestNext: {
            h.state = ProxyState::AwaitingConnectReply;
            out[0] = kSocksVersion;
            out[1] = kConnectCommand;
            out[2] = 0;
            out[3] = kAddressIpv4;
            PutAddress(c.launch.ServerHost, out.subspan<4, 4>());
            const auto port = static_cast<std::uint16_t>(c.launch.ServerPort);
            out[8] = static_cast<std::uint8_t>(port >> 8);
            out[9] = static_cast<std::uint8_t>(port & 0xFF);
            return 10;
        }
        default:
            return 0;
    }
}

void SendProxyRequest(NetContext& c) {
    const std::size_t length = BuildRequest(c);
    if (length == 0) {
        Fail(c, kProxyAuthFailed);
        return;
    }
    c.net.ProxyRead = 0;
    c.net.ProxyWrite = 0;
    WaitUntil(c, Phase::Awaiting);
    c.ports.socket.Send(std::span<const std::uint8_t>(c.proxy.Request).first(length));
}

// Connected to the proxy: the method offer goes out and the connection watch takes over.
void ProxyConnected(NetContext& c) {
    c.table.LoginSent = true;
    c.net.ProxyRead = 0;
    c.net.ProxyWrite = 0;
    c.proxy.state = ProxyState::MethodOfferNext;
    SendProxyRequest(c);
    c.pump.WatchConnection = true;
    c.pump.WatchTick = 0;
}

// The proxy reaches the game server: from here on the socket carries frames.
void Succeed(NetContext& c, std::uint32_t replyLength) {
    StopWaiting(c);
    NetState& net = c.net;
    net.ProxyRead = (net.ProxyRead + replyLength) % kProxyBufSize;
    net.GameDataMode = true;
    c.host.NotifyLobby(lobbymsg::kClear);
    ClearSystemLine(c, 0);
    ShowSystemLine(c, 0, kProxyConnectedLine);
    c.ports.socket.Send(net.LoginFrame);
    c.TimerBong.SetEnabled(true);
}

void JudgeConnectReply(NetContext& c) {
    const NetState& net = c.net;
    if (ReplyBytes(net) < 2) return;
    if (ReplyByte(net, 0) != kSocksVersion || ReplyByte(net, 1) != kSucceeded) {
        Fail(c, kProxyConnectFailed);
        return;
    }
    const std::uint32_t length = ConnectReplyLength(net);
    if (length == kUnknownAddress) {
        Fail(c, kProxyConnectFailed);
    } else if (length != 0 && ReplyBytes(net) >= length) {
        Succeed(c, length);
    }
}

// Polls the socket while the handshake waits: the connection being made, and the deadline.
void ProxyTick(NetContext& c) {
    if (c.Ended) return;
    const int state = c.ports.socket.State();
    // A socket closed without a close event was closed by the client itself: the handshake was abandoned.
    if (state == kSocketClosed || (c.proxy.phase == Phase::Awaiting && state != kSocketConnected)) {
        StopWaiting(c);
        return;
    }
    if (c.proxy.phase == Phase::Connecting && state == kSocketConnected) {
        ProxyConnected(c);
        return;
    }
    if (c.ports.clock.TickMs() >= c.proxy.DeadlineMs) Fail(c, kProxyRequestFailed);
}

}  // namespace

void InitProxy(NetContext& c) {
    c.proxy.TimerProxy = c.ports.timers.CreateTimer();
    c.proxy.TimerProxy->SetInterval(kProxyPollMs);
    c.proxy.TimerProxy->SetTick([&c] { ProxyTick(c); });
}

void StartProxy(NetContext& c) {
    ++c.proxy.Attempt;
    c.net.GameDataMode = false;
    Socket& socket = c.ports.socket;
    socket.SetRemote(ToUtf8(c.launch.ProxyHost), static_cast<std::uint16_t>(c.launch.ProxyPort));
    if (socket.State() != kSocketClosed) socket.Close();
    socket.Connect();
    // Restarts the poll even when an earlier handshake was still waiting.
    StopWaiting(c);
    WaitUntil(c, Phase::Connecting);
}

void ProxyStep(NetContext& c) {
    if (c.proxy.phase != Phase::Awaiting) return;
    const NetState& net = c.net;
    switch (c.proxy.state) {
        case ProxyState::AwaitingMethodChoice:
            if (ReplyBytes(net) < 2) return;
            if (ReplyByte(net, 0) != kSocksVersion ||
                (ReplyByte(net, 1) != kNoAuthentication && ReplyByte(net, 1) != kUserPassword)) {
                Fail(c, kProxyRequestFailed);
                return;
            }
            c.proxy.state =
                ReplyByte(net, 1) == kUserPassword ? ProxyState::CredentialsNext : ProxyState::ConnectRequestNext;
            SendProxyRequest(c);
            return;
        case ProxyState::AwaitingVerdict:
            if (ReplyBytes(net) < 2) return;
            if (ReplyByte(net, 0) != kCredentialsVersion || ReplyByte(net, 1) != kCredentialsAccepted) {
                Fail(c, kProxyAuthFailed);
                return;
            }
            c.proxy.state = ProxyState::ConnectRequestNext;
            SendProxyRequest(c);
            return;
        case ProxyState::AwaitingConnectReply:
            JudgeConnectReply(c);
            return;
        default:
            return;
    }
}

void ProxyConnectionLost(NetContext& c) {
    if (c.proxy.phase != Phase::Idle) Fail(c, kProxyRequestFailed);
}

}  // namespace tandrel
