// The transport's state: both rings, the frame being dispatched, the proxy intake, the kept pair and the
// persistent login frame. Everything is a fixed array created once with the client; nothing here allocates
// while frames flow.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "wire/frame.h"

namespace tandrel {

inline constexpr std::uint32_t kRingSize = 34816;  // exactly 128 frames, so a cut frame never wraps
inline constexpr std::uint32_t kProxyBufSize = 1024;

struct NetState {
    std::array<std::uint8_t, kRingSize> RecvRing{};
    std::uint32_t RecvRead = 0;
    std::uint32_t RecvWrite = 0;
    std::array<std::uint8_t, kRingSize> SendRing{};
    std::uint32_t SendRead = 0;
    std::uint32_t SendWrite = 0;

    Frame FrameIn{};
    Frame SendBuffer{};
    Frame LoginFrame{};
    // The login as it was before a re-login wrote over it; the frame goes back to it when the table is left, so
    // the next visit logs in afresh instead of re-logging into a session the server has closed.
    Frame PlainLogin{};

    std::array<std::uint8_t, kProxyBufSize> ProxyBuf{};
    std::uint32_t ProxyRead = 0;
    std::uint32_t ProxyWrite = 0;

    std::array<std::uint8_t, 2> KeptPair{};
    bool GameDataMode = false;
    std::u16string ChatOutText;
};

// Timers and flags of the 50 ms pump; every counter grows by one at the start of each tick.
struct PumpState {
    bool SendPending = false;
    bool DataArrived = false;
    bool LoginPending = false;
    bool BlinkPending = false;
    bool WatchConnection = false;
    int SendTick = 0;
    int RecvTick = 0;
    int LoginTick = 0;
    int BlinkTick = 0;
    int WatchTick = 0;
    std::int32_t SilenceCount = 0;
    std::int16_t BlinkCount = 0;
    double LastTurnSecond = 0;
    double LastContinueSecond = 0;
};

}  // namespace tandrel
