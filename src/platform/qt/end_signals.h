// The signals that end a desktop program: SIGTERM (the session logs out or shuts down), SIGINT (Ctrl-C in a
// terminal) and SIGHUP (the terminal went away). The handler only writes the signal's number into a pipe; a socket
// notifier on the other end hands it to the event loop, where leaving the table and ending are safe.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tandrel {

class EndSignals : public QObject {
public:
    // `onSignal` runs in the event loop, once for each signal that arrives, with the signal's number. Only one
    // EndSignals may live at a time; the signals take their default action again when it goes.
    explicit EndSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // False when the pipe could not be made; the signals then keep their default action.
    bool Taken() const { return notifier_ != nullptr; }

private:
    void Deliver();

    std::function<void(int)> onSignal_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tandrel
