/*
 * Turns termination signals into calls made from the event loop, by way of a non-blocking pipe.
 * The pipe and its notifier stand before the handler is installed, the handler writes one byte for
 * each signal, and Deliver reads the bytes and passes each to the callback. The destructor takes
 * this down in the opposite order.
 */
#include "platform/qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace tandrel {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but static storage; this is the only such variable, hence one EndSignals.
volatile std::sig_atomic_t writeEndForHandler = -1;

void OnSignal(int number) {
    // write may change errno, which the interrupted code may be about to read.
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

EndSignals::EndSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    writeEndForHandler = writeEnd_;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Deliver);
    for (int number : kEndSignals) Install(number, OnSignal);
}

EndSignals::~EndSignals() {
    if (notifier_ == nullptr) return;
    // The default actions come back first, so that no handler writes to a descriptor already
    // closed.
    for (int number : kEndSignals) Install(number, SIG_DFL);
    writeEndForHandler = -1;
    delete notifier_;
    close(readEnd_);
    close(writeEnd_);
}

void EndSignals::Deliver() {
    unsigned char bytes[16];
    ssize_t got = 0;
    // Reads until the pipe is empty, where the non-blocking read fails at once instead of waiting.
    while ((got = read(readEnd_, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < got; ++i) onSignal_(bytes[i]);
    }
}

}  // namespace tandrel
