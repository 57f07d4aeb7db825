// One TCP client connection to the game server (or to the proxy in front of it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tandrel {

// The values of the socket's state property as the table logic tests them.
enum SocketState : int {
    kSocketClosed = 0,
    kSocketConnecting = 6,
    kSocketConnected = 7,
};

class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    virtual void OnConnected() = 0;
    // `available` bytes can now be read with Socket::Read.
    virtual void OnDataArrived(std::size_t available) = 0;
    // The peer closed the connection (or it failed); the state may still read connected until Close().
    virtual void OnClosed() = 0;
};

class Socket {
public:
    virtual ~Socket() = default;
    virtual void SetEvents(SocketEvents* events) = 0;
    virtual void SetRemote(const std::string& host, int port) = 0;
    virtual std::string RemoteHost() const = 0;
    virtual int RemotePort() const = 0;
    virtual int State() const = 0;
    virtual void Connect() = 0;
    virtual void Close() = 0;
    // Writes the whole buffer in one write; ignored unless connected.
    virtual void Send(std::span<const std::uint8_t> bytes) = 0;
    // Moves up to into.size() available bytes into `into`, oldest first; returns how many.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
};

}  // namespace tandrel
