// A web server on 127.0.0.1 that answers every GET with the same page, on a thread of its own, so that a browser in
// another process can load the page while the test waits; or one that hangs up on every request after a while
// without an answer, which a browser takes for a failed load. It stops with the object.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tandrel::e2e {

class WebPageServer {
public:
    explicit WebPageServer(std::string page);
    explicit WebPageServer(std::chrono::milliseconds hangUpAfter);
    ~WebPageServer();
    WebPageServer(const WebPageServer&) = delete;
    WebPageServer& operator=(const WebPageServer&) = delete;

    // 0 when it could not listen.
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    void Serve();
    void Answer(int connection) const;

    std::string page_;
    std::chrono::milliseconds hangUpAfter_{0};
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tandrel::e2e
