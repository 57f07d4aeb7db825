// What the development lobby is told on its command line, and the launch line it gives the client from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandrel::lobby {

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

struct LobbyOptions {
    // A table server to play at; without one the lobby starts its own on 127.0.0.1.
    std::optional<Endpoint> server;
    std::string name = "player";
    std::string key = "devkey";
    std::string location = "新手场 1号桌";
    std::optional<Endpoint> proxy;
    std::string proxyUser;
    std::string proxyPassword;
    // Empty: found beside the lobby in the runnable tree.
    std::string clientPath;
    std::string tableServerPath;
    std::optional<std::uint32_t> seed;
    // The web page our own table server names in its login answer; empty: none.
    std::string page;
    // A second client watches the table; at our own server with a key the lobby makes up, at another server with
    // `watchKey`, which that server must know as a watch key.
    bool watch = false;
    std::string watchName = "watcher";
    std::string watchKey;
    bool help = false;
    bool version = false;
};

// Fills `options` from the arguments after the program name; false with the reason in `error` otherwise.
bool ParseLobbyOptions(const std::vector<std::string>& arguments, LobbyOptions& options, std::string& error);

// "HOST:PORT" with a port of 1..32767 (the client reads ports as 16-bit signed numbers).
std::optional<Endpoint> ParseEndpoint(const std::string& text);

// The fifteen-field launch line for a table at `server`; nothing, with the reason, when a value cannot travel in
// it (a `$` inside a field, a name or key the client could not put into its login frame, a proxy with a host
// name instead of a dotted address).
std::optional<std::string> BuildLaunchLine(const LobbyOptions& options, const Endpoint& server, std::string& error);

// The spectator's launch line: five fields (the watcher's name, the watch key, the server, its port, the location)
// and a number, with no `$` after it. Nothing, with the reason, for values that cannot travel in it.
std::optional<std::string> BuildWatchLaunchLine(const LobbyOptions& options, const Endpoint& server,
                                                const std::string& watchKey, std::string& error);

const char* LobbyUsage();

}  // namespace tandrel::lobby
