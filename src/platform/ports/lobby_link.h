// Window messages between the client and the lobby program that started it. Windows are found by their exact
// title; a send waits for the receiver's answer, a post does not. Messages addressed to our own window reach
// the core through the handler given to Listen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tandrel {

// Windows system-command message and its two parameters, as the lobby understands them.
inline constexpr std::uint32_t kWmSysCommand = 274;
inline constexpr std::int32_t kScRestore = 61728;
inline constexpr std::int32_t kScMinimize = 61472;

struct WindowMessage {
    std::uint32_t message = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

class LobbyLink {
public:
    using Handler = std::function<std::int32_t(const WindowMessage&)>;

    virtual ~LobbyLink() = default;
    virtual bool FindWindow(const std::u16string& title) = 0;
    // Delivers and waits (at most 5 s) for the receiver's result; nothing when the window is missing or silent.
    virtual std::optional<std::int32_t> Send(const std::u16string& title, const WindowMessage& message) = 0;
    // Delivers without waiting; false when the window is missing.
    virtual bool Post(const std::u16string& title, const WindowMessage& message) = 0;
    // Receives messages for our own window under `title` until StopListening or another Listen.
    virtual bool Listen(const std::u16string& title, Handler handler) = 0;
    virtual void StopListening() = 0;
};

// Message numbers exchanged with the lobby, named as the window system names them.
namespace lobbymsg {
inline constexpr std::uint32_t kEndSession = 22;     // to the lobby: still connecting; from it: connect again
inline constexpr std::uint32_t kClear = 771;         // to the lobby: login going out; from it: leave if you can
inline constexpr std::uint32_t kUser = 1024;         // to the lobby: no round / table left; from it: leave
inline constexpr std::uint32_t kRoundActive = 1125;  // to the lobby: a round is on; from it: is a round on?
inline constexpr std::uint32_t kLoginOut = 1126;     // to the lobby: the login awaits its answer
}  // namespace lobbymsg

}  // namespace tandrel
