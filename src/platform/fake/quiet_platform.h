// Adapters that record nothing and allocate nothing once built, for measuring the core alone: benchmarks and
// the allocation count of the frame paths. Timers only remember what they were told; time moves only when
// the test says so; the socket hands out bytes the test lent it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/ports/platform.h"

namespace tandrel {

// Fire is not part of Timer, so a test needs the QuietTimer itself to run a tick.
class QuietTimer final : public Timer {
public:
    void SetInterval(int ms) override { interval_ = ms; }
    int Interval() const override { return interval_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    void SetTick(std::function<void()> tick) override { tick_ = std::move(tick); }
    // Runs the callback before returning, whatever the interval and enabled flag say: a disabled
    // timer still ticks when fired. With no callback set it does nothing.
    void Fire() {
        if (tick_) tick_();
    }

private:
    int interval_ = 0;
    bool enabled_ = false;
    std::function<void()> tick_;
};

// One number serves both clocks, so wall time and tick move together. Waiting and sleeping add
// their seconds and return at once; no timer fires on the way, since the timers handed out have no
// link back to this object.
class QuietTime final : public Clock, public TimerFactory, public Waits {
public:
    double SecondsSinceMidnight() const override { return seconds_; }
    // Cuts off fractions of a millisecond: at the starting 36000 s the tick reads 36000000, and
    // after Advance(0.25) it reads 36000250.
    std::int64_t TickMs() const override { return static_cast<std::int64_t>(seconds_ * 1000); }
    std::unique_ptr<Timer> CreateTimer() override { return std::make_unique<QuietTimer>(); }
    void WaitEvents(double seconds) override { seconds_ += seconds; }
    void SleepSeconds(double seconds) override { seconds_ += seconds; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 36000;
};

class QuietSocket final : public Socket {
public:
    void SetEvents(SocketEvents* events) override { events_ = events; }
    void SetRemote(const std::string&, int) override {}
    std::string RemoteHost() const override { return {}; }
    int RemotePort() const override { return 0; }
    int State() const override { return state_; }
    // Connect and Close change only the state; neither raises an event.
    void Connect() override { state_ = kSocketConnected; }
    void Close() override { state_ = kSocketClosed; }
    void Send(std::span<const std::uint8_t>) override {}
    // Copies what fits and moves the view past it. With 10 bytes lent and room for 4, successive
    // calls return 4, 4, 2 and then 0.
    std::size_t Read(std::span<std::uint8_t> into) override {
        const std::size_t count = std::min(into.size(), lent_.size());
        std::copy_n(lent_.begin(), count, into.begin());
        lent_ = lent_.subspan(count);
        return count;
    }
    // Makes `bytes` (which must outlive the reads) available and raises the data-arrival event.
    void Lend(std::span<const std::uint8_t> bytes) {
        // The view is set before the event because the handler may call Read from inside it. Bytes
        // left unread from an earlier Lend are replaced, not added to.
        lent_ = bytes;
        if (events_ != nullptr) events_->OnDataArrived(bytes.size());
    }

private:
    SocketEvents* events_ = nullptr;
    int state_ = kSocketConnected;
    std::span<const std::uint8_t> lent_;
};

// Every window exists and answers 0.
class QuietLobbyLink final : public LobbyLink {
public:
    bool FindWindow(const std::u16string&) override { return true; }
    std::optional<std::int32_t> Send(const std::u16string&, const WindowMessage&) override { return 0; }
    bool Post(const std::u16string&, const WindowMessage&) override { return true; }
    // Reports success but drops the handler, so no lobby message reaches the core through this
    // link.
    bool Listen(const std::u16string&, Handler) override { return true; }
    void StopListening() override {}
};

class QuietMessageBox final : public MessageBox {
public:
    void Show(const std::u16string&, const std::u16string&) override {}
};

class QuietDesktop final : public Desktop {
public:
    ScreenSize ScreenPixels() const override { return {1024, 768}; }
    std::string ProgramFolder() const override { return "/nonexistent/tandrel-quiet-program"; }
    // Folders cannot be created under /proc on Linux, so a writer that tries to make this one
    // fails and leaves no files behind.
    std::string StateFolder() const override { return "/proc/nonexistent/tandrel-quiet-state"; }
    std::u16string LaunchString() const override { return {}; }
    bool AcquireSingleInstance() override { return true; }
    void OpenWebAddress(const std::string&) override {}
    // Returns to the caller, so code after the call still runs; the flag is never cleared.
    void EndProgram(int) override { ended_ = true; }
    bool Ended() const { return ended_; }

private:
    bool ended_ = false;
};

class QuietSound final : public Sound {
public:
    bool OpenDevice() override { return true; }
    bool Load(int, const std::string&) override { return true; }
    bool Play(int, bool) override { return true; }
    bool Stop(int) override { return true; }
    bool Rewind(int) override { return true; }
    bool SetVolume(int, int) override { return true; }
};

class QuietWebPane final : public WebPane {
public:
    void Navigate(std::string_view) override {}
    void Show() override {}
    void Hide() override {}
    void Place(const PixelRect&) override {}
    // Both handlers are dropped, so a page load neither completes nor fails here.
    void SetOnDocumentComplete(std::function<void(const std::string&)>) override {}
    void SetOnNavigationError(std::function<void(const std::string&)>) override {}
};

class QuietWebPaneFactory final : public WebPaneFactory {
public:
    std::unique_ptr<WebPane> CreateWebPane(const std::string&) override { return std::make_unique<QuietWebPane>(); }
};

// Takes every round and keeps none.
class QuietRoundHistory final : public RoundHistory {
public:
    void SetEvents(RoundHistoryEvents*) override {}
    void Store(const HistoryRound&) override {}
    void ShowHistory() override {}
};

struct QuietPlatform {
    QuietTime time;
    QuietSocket socket;
    QuietLobbyLink lobby;
    QuietMessageBox messageBox;
    QuietDesktop desktop;
    QuietSound sound;
    QuietWebPaneFactory webPanes;
    QuietRoundHistory history;

    // The order must match the members of Platform; time fills the first three places because it
    // is clock, timer factory and waits at once. The result refers to this object's members, so
    // this object must outlive it.
    Platform Ports() { return {time, time, time, socket, lobby, messageBox, desktop, sound, webPanes, history}; }
};

}  // namespace tandrel
