// The sockets: one listening socket and the players' connections, all non-blocking under one poll. Bytes become
// 272-byte frames here, whatever pieces they arrive in; a peer that sends garbage only sends frames the server
// ignores, one that stops reading is dropped once too much waits for it, one that never logs in is closed by the
// server. The loop also turns the signals into an outage, a notice or the end of the run.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tableserver/clock.h"
#include "tableserver/signal_pipe.h"
#include "tableserver/table_server.h"

namespace tandrel::tableserver {

class NetLoop final : public Outlet {
public:
    NetLoop(const Clock& clock, int outageSeconds);
    ~NetLoop() override;
    NetLoop(const NetLoop&) = delete;
    NetLoop& operator=(const NetLoop&) = delete;

    // Binds and listens on a dotted IPv4 address (or "localhost"); returns what went wrong, or nothing.
    std::string Listen(const std::string& host, std::uint16_t port);
    // The port in use, also when 0 was asked for.
    std::uint16_t Port() const { return port_; }
    // Runs until INT, TERM or HUP.
    void Run(TableServer& server, SignalPipe& signals);

    void Send(ConnectionId connection, const Frame& frame) override;
    void Close(ConnectionId connection) override;

private:
    struct Connection {
        int fd = -1;
        std::vector<std::uint8_t> in;
        std::vector<std::uint8_t> out;
        bool closing = false;
        std::int64_t closingSince = 0;
        bool dead = false;
    };

    bool OpenListener();
    void CloseListener();
    void Accept(TableServer& server);
    void Read(ConnectionId id, TableServer& server);
    void Flush(ConnectionId id, TableServer& server);
    void Drop(ConnectionId id, TableServer& server, bool tellServer);
    void StartOutage(TableServer& server);
    void Sweep();
    int PollTimeoutMs(const TableServer& server) const;

    const Clock& clock_;
    int outageSeconds_;
    sockaddr_in address_{};
    std::uint16_t port_ = 0;
    int listener_ = -1;
    std::int64_t reopenAt_ = -1;
    ConnectionId nextId_ = 1;
    std::map<ConnectionId, Connection> connections_;
};

}  // namespace tandrel::tableserver
