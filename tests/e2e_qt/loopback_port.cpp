/*
 * Finds a free port by drawing random candidates and trying to bind each in turn, until one
 * succeeds or the tries run out.
 */
#include "loopback_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <random>

namespace tandrel::e2e {

namespace {

constexpr int kLowest = 20000;
constexpr int kHighest = 32767;
constexpr int kTries = 50;

// Binds without listening and closes the socket before returning, so the port is free again for
// the caller's program. Failing to get a socket counts as a port that cannot be bound.
bool CanBind(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

}  // namespace

int PickLoopbackPort() {
    std::random_device seed;
    std::mt19937 random(seed());
    // Both bounds are included, so 32767 can be drawn.
    std::uniform_int_distribution<int> ports(kLowest, kHighest);
    for (int i = 0; i < kTries; ++i) {
        const int port = ports(random);
        if (CanBind(port)) return port;
    }
    return 0;
}

}  // namespace tandrel::e2e
