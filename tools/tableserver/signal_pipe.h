// Signals reach the network loop through a pipe: the handler only writes the signal's number into it, and the
// loop reads the numbers back when poll says the pipe is readable. USR1 starts an outage, USR2 sends the notice,
// INT, TERM and HUP (its terminal closed) end the server; a peer that goes away mid-write must not end it, so PIPE
// is ignored.
#pragma once

#include <vector>

namespace tandrel::tableserver {

class SignalPipe {
public:
    // Throws std::runtime_error when the pipe cannot be made.
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    int ReadEnd() const { return readEnd_; }
    // The signals that came since the last call, in order.
    std::vector<int> Take();

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
};

}  // namespace tandrel::tableserver
