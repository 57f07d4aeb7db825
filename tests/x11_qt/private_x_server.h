// A private X server (Xvfb) for tests that must read back what the window system was told: it picks a free
// display itself and is stopped with the object.
#pragma once

#include <sys/types.h>

#include <string>

namespace tandrel::x11_test {

class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N" once the server accepts clients; empty when it could not be started (no Xvfb) or did not come up.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace tandrel::x11_test
