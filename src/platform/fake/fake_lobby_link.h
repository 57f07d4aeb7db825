// The lobby's side of the window-message link, played by the test: which windows exist, what the client sent or
// posted to them (in order, at which virtual time), what a send answers, and messages from the lobby to us.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ports/clock.h"
#include "platform/ports/lobby_link.h"

namespace tandrel {

class FakeLobbyLink final : public LobbyLink {
  public:
    enum class Mode { Send, Post };
    struct Record {
        Mode mode = Mode::Post;
        std::u16string title;
        WindowMessage message;
        std::int64_t tickMs = 0;  // 0 without a clock
        bool delivered = false;   // false when no window had the title
    };
    using Answerer = std::function<std::optional<std::int32_t>(const std::u16string& title, const WindowMessage&)>;

    // With a clock, every record carries the tick at which it was made.
    explicit FakeLobbyLink(const Clock* clock = nullptr) : clock_(clock) {}

    bool FindWindow(const std::u16string& title) override { return windows_.contains(title); }
    std::optional<std::int32_t> Send(const std::u16string& title, const WindowMessage& message) override;
    bool Post(const std::u16string& title, const WindowMessage& message) override;
    bool Listen(const std::u16string& title, Handler handler) override;
    void StopListening() override;

    // The windows that exist. Our own listening title is not one of them unless added.
    void AddWindow(const std::u16string& title) { windows_.insert(title); }
    void RemoveWindow(const std::u16string& title) { windows_.erase(title); }
    // What a send to an existing window answers: 0 unless set; nothing means the window stayed silent.
    void SetSendAnswer(std::optional<std::int32_t> answer);
    void SetSendAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }
    // Makes the next Listen calls fail, as when the listening socket cannot be made.
    void SetListenFails(bool fails) { listenFails_ = fails; }

    // A message from the lobby to our window: the result of our handler, nothing when we are not listening.
    std::optional<std::int32_t> Deliver(const WindowMessage& message);

    const std::vector<Record>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // The numbers of the messages posted, in order.
    std::vector<std::uint32_t> PostedMessages() const;
    // Whether a window was sent the system command to restore itself.
    bool RestoreSent() const;
    bool Listening() const { return static_cast<bool>(handler_); }
    // The title of the last successful Listen, kept after StopListening.
    const std::u16string& ListenTitle() const { return listenTitle_; }
    int ListenCalls() const { return listenCalls_; }

  private:
    void Log(Mode mode, const std::u16string& title, const WindowMessage& message, bool delivered);

    const Clock* clock_;
    std::set<std::u16string> windows_;
    Answerer answerer_ = [](const std::u16string&, const WindowMessage&) { return std::optional<std::int32_t>(0); };
    bool listenFails_ = false;
    Handler handler_;
    std::u16string listenTitle_;
    int listenCalls_ = 0;
    std::vector<Record> records_;
};

}  // namespace tandrel
