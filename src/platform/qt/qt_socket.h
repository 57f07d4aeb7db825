// The socket port over QTcpSocket. Events reach the core on the GUI thread; the closed event comes once per
// connection, whether the peer closed it or it failed, and never for the core's own Close.
#pragma once

#include <QTcpSocket>
#include <string>

#include "platform/ports/socket.h"

namespace tandrel {

class QtSocket : public Socket {
public:
    QtSocket();
    ~QtSocket() override;
    QtSocket(const QtSocket&) = delete;
    QtSocket& operator=(const QtSocket&) = delete;

    void SetEvents(SocketEvents* events) override;
    void SetRemote(const std::string& host, int port) override;
    std::string RemoteHost() const override;
    int RemotePort() const override;
    int State() const override;
    void Connect() override;
    void Close() override;
    void Send(std::span<const std::uint8_t> bytes) override;
    std::size_t Read(std::span<std::uint8_t> into) override;

private:
    void ReportClosed();

    SocketEvents* events_ = nullptr;
    std::string host_;
    int port_ = 0;
    // Set once the current connection has been reported closed (or closed by the core).
    bool closeReported_ = true;
    QTcpSocket socket_;
};

}  // namespace tandrel
