// Every timing of the client in one place: timer periods, the turn and continue countdowns, and the waits of the
// handlers. Periods are in milliseconds of the Timer port, waits in seconds of the Waits port.
#pragma once

#include <cstdint>

namespace tandrel {

// The pump, the one place where frames move, and the keep-alive.
inline constexpr int kPumpIntervalMs = 50;
inline constexpr int kKeepAliveIntervalMs = 5000;
// A re-login frame goes out after this pause, so the server has closed the old connection's seat.
inline constexpr double kReloginPauseSeconds = 0.005;
// The leave frame is given this long to leave before the socket closes; longer after a re-login.
inline constexpr double kLeaveWaitSeconds = 0.4;
inline constexpr double kLeaveWaitAfterReloginSeconds = 0.8;

// The proxy handshake watches its connection and deadline at this period, and gives up on a silent proxy.
inline constexpr int kProxyPollMs = 50;
inline constexpr std::int64_t kProxyAnswerLimitMs = 10000;

// Reconnection: a tick that starts the first attempt, then an attempt every interval; giving up waits a moment
// before handing the player back to the lobby.
inline constexpr int kReconnectTickMs = 1;
inline constexpr int kReconnectIntervalMs = 3000;
inline constexpr double kGiveUpWaitSeconds = 1.5;

// The period of TimerDcard. A whole deal is 235 ticks, so this period plays it in about 3.5 s, well inside the
// 6 s the deal handler waits.
inline constexpr int kDealTickMs = 15;
inline constexpr double kDealWaitSeconds = 6;
// The seat-change banner's dots grow every this many milliseconds.
inline constexpr int kSeatChangeTickMs = 300;

// Enter in the chat box sends at most one typed line per this many milliseconds.
inline constexpr int kChatLockMs = 800;
// The speech bubble's fade timer. A bubble's fade is 329 ticks from first show to gone, so this period shows it
// for about 3 s.
inline constexpr int kBubbleFadeTickMs = 9;

// Countdowns, in clock seconds: the banker call, the bet and the showing of the hand, the continue after a result.
inline constexpr std::int16_t kBankerCallSeconds = 20;
inline constexpr std::int16_t kTurnSeconds = 25;
inline constexpr std::int16_t kContinueSeconds = 20;
// The countdown a turn starts from until the login answer names one, and the one a hidden table takes instead of
// the named one: nobody watches the clock there, so the client answers for the player almost at once.
inline constexpr std::int16_t kCountdownDefault = 10;
inline constexpr std::int16_t kHiddenCountdownDefault = 2;
// The seconds a countdown gives the player again once a hidden table comes back up.
inline constexpr std::int16_t kRestoredCountdownDefault = 20;
// A player left in a round: the continue countdown the rest get, short or long as the server says, and at a
// hidden table one second, so the next step answers.
inline constexpr std::int16_t kShortLeaveCountdown = 10;
inline constexpr std::int16_t kLongLeaveCountdown = 12;
inline constexpr std::int16_t kHiddenLeaveCountdown = 1;
// Below this many seconds the countdown's label turns red.
inline constexpr std::int16_t kHurrySeconds = 6;

// The table drop and the server's notice block every event for this long, so the player sees them.
inline constexpr double kDropBlockSeconds = 2;
inline constexpr double kNoticeBlockSeconds = 2;

// Returning to the lobby lets events run in steps of this length while a closing socket still reports connected.
inline constexpr double kCloseWaitStepSeconds = 0.01;
inline constexpr int kCloseWaitSteps = 100;

}  // namespace tandrel
