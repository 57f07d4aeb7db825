/*
 * Carries signals from handler context into ordinary code as single bytes in a pipe. The
 * constructor makes the pipe, publishes its write end to OnSignal and installs the handlers; Take
 * later drains the bytes in order.
 */
#include "tableserver/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace tandrel::tableserver {

namespace {

constexpr int kHandled[] = {SIGUSR1, SIGUSR2, SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach nothing but static storage: this is the one place the program keeps any. Only one
// SignalPipe lives at a time.
volatile std::sig_atomic_t writeEndForHandler = -1;

void OnSignal(int number) {
    // The handler can interrupt code that is about to read errno, so write must not leave its own
    // there.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(writeEndForHandler, &byte, 1);
    errno = saved;
}

void Install(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

}  // namespace

SignalPipe::SignalPipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make the signal pipe");
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    for (int end : ends) {
        // Non-blocking at both ends: a full pipe cannot stall the handler, and Take's loop ends
        // once the pipe is empty.
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    writeEndForHandler = writeEnd_;
    for (int number : kHandled) Install(number, OnSignal);
    Install(SIGPIPE, SIG_IGN);
}

SignalPipe::~SignalPipe() {
    // The handlers go before the descriptors close, so no signal is written to a closed or reused
    // number.
    for (int number : kHandled) Install(number, SIG_DFL);
    writeEndForHandler = -1;
    close(readEnd_);
    close(writeEnd_);
}

std::vector<int> SignalPipe::Take() {
    std::vector<int> numbers;
    unsigned char bytes[64];
    ssize_t got = 0;
    while ((got = read(readEnd_, bytes, sizeof bytes)) > 0) numbers.insert(numbers.end(), bytes, bytes + got);
    return numbers;
}

}  // namespace tandrel::tableserver
