// What the lobby's launch line tells the client, filled once at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tandrel {

struct LaunchParameters {
    std::u16string PlayerName;
    std::u16string SessionKey;
    std::u16string ServerHost;
    std::int16_t ServerPort = 0;
    std::u16string TableLocation;
    std::int16_t ProxyType = 0;
    std::u16string ProxyHost;
    std::int16_t ProxyPort = 0;
    std::u16string ProxyUser;
    std::uint8_t ProxyUserLength = 0;
    std::u16string ProxyPassword;
    std::uint8_t ProxyPasswordLength = 0;
    bool UseCustomCaption = false;
    std::u16string LobbyTitle;
    std::u16string WindowCaption;
    bool Spectator = false;
};

// A proxy credential travels with its length in one byte.
inline constexpr std::size_t kMaxCredentialLength = 255;

// The launch line's proxy types that connect.
inline constexpr std::int16_t kDirectConnection = 0;
inline constexpr std::int16_t kSocks5Proxy = 5;

}  // namespace tandrel
