// A game server played by the test: it listens on 127.0.0.1, takes one client, and collects what the client
// writes as 272-byte frames, each with the moment it was seen whole.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace tandrel::e2e {

using WireFrame = std::array<std::uint8_t, 272>;

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int Port() const { return port_; }
    // Accepts the client when it has connected; true once there is one.
    bool Accept();
    // Reads what arrived; whole frames are appended to Frames().
    void Poll();
    const std::vector<WireFrame>& Frames() {
        Poll();
        return frames_;
    }
    // When each frame of Frames() was complete, as far as the last Poll could tell.
    const std::vector<std::chrono::steady_clock::time_point>& Arrivals() {
        Poll();
        return arrivals_;
    }
    std::size_t PendingBytes() const { return partial_.size(); }
    bool Send(const WireFrame& frame);
    // Writes what the socket takes now without waiting; how many bytes that was.
    std::size_t SendSome(std::span<const std::uint8_t> bytes);
    // Writes every byte, waiting while the client holds the rest back, and collecting what it writes meanwhile;
    // false when the time ran out or the connection failed.
    bool SendAll(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout);
    // Caps the kernel's buffer for what we send to the client (once it is accepted).
    void LimitSendBuffer(int bytes);

private:
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
    std::vector<std::uint8_t> partial_;
    std::vector<WireFrame> frames_;
    std::vector<std::chrono::steady_clock::time_point> arrivals_;
};

}  // namespace tandrel::e2e
