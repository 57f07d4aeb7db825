/*
 * Serves one HTTP request per connection, one connection at a time, on a background thread. Each
 * constructor opens the listening socket, which also fills in port_, and only then starts Serve;
 * when listening fails no thread starts and the port stays 0. Serve polls, accepts and hands the
 * connection to Answer, which reads the request's head and then either writes page_ or sleeps and
 * returns; Serve closes the connection in both cases.
 */
#include "web_page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace tandrel::e2e {

namespace {

constexpr int kPollMs = 100;
constexpr int kRequestWaitMs = 2000;

// A socket listening on 127.0.0.1 at a port the system chooses; -1 on failure.
int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Reads the request's head; what it asks for does not matter.
void ReadRequest(int connection) {
    std::string request;
    char buffer[2048];
    pollfd wait{connection, POLLIN, 0};
    // The limit holds for each wait, not for the whole head. A timeout, a closed connection or an
    // error ends the reading, and Answer goes on with its reply all the same.
    while (request.find("\r\n\r\n") == std::string::npos && poll(&wait, 1, kRequestWaitMs) > 0) {
        const ssize_t n = read(connection, buffer, sizeof buffer);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

WebPageServer::WebPageServer(std::string page) : page_(std::move(page)) {
    listenFd_ = ListenOnLoopback(port_);
    if (listenFd_ >= 0) thread_ = std::thread([this] { Serve(); });
}

WebPageServer::WebPageServer(std::chrono::milliseconds hangUpAfter) : hangUpAfter_(hangUpAfter) {
    listenFd_ = ListenOnLoopback(port_);
    if (listenFd_ >= 0) thread_ = std::thread([this] { Serve(); });
}

WebPageServer::~WebPageServer() {
    // The thread must be joined before the socket is closed, since Serve still polls and accepts
    // on it. An idle Serve sees stop_ within kPollMs; one inside Answer finishes that connection
    // first, hang-up sleep included.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

std::string WebPageServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void WebPageServer::Serve() {
    pollfd listening{listenFd_, POLLIN, 0};
    while (!stop_) {
        if (poll(&listening, 1, kPollMs) <= 0) continue;
        const int connection = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void WebPageServer::Answer(int connection) const {
    ReadRequest(connection);
    // Stays zero for a server built from a page.
    if (hangUpAfter_.count() > 0) {
        std::this_thread::sleep_for(hangUpAfter_);
        return;
    }
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page_.size()) +
        "\r\nConnection: close\r\n\r\n" + page_;
    // write may take only part of the answer, so each round goes on from what was sent.
    for (std::size_t sent = 0; sent < answer.size();) {
        const ssize_t n = write(connection, answer.data() + sent, answer.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace tandrel::e2e
