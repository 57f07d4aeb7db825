/*
 * Stands in for the lobby by looking up window titles in a set and logging each send and post
 * before answering it. Messages the other way go through Deliver to the handler kept by Listen.
 */
#include "platform/fake/fake_lobby_link.h"

namespace tandrel {

std::optional<std::int32_t> FakeLobbyLink::Send(const std::u16string& title, const WindowMessage& message) {
    bool exists = FindWindow(title);
    // Logged before the answerer runs, so anything it sends in turn is recorded after this
    // message.
    Log(Mode::Send, title, message, exists);
    if (!exists) {
        // A silent window also answers nothing; the record's delivered flag tells the two cases
        // apart.
        return std::nullopt;
    }
    return answerer_(title, message);
}

bool FakeLobbyLink::Post(const std::u16string& title, const WindowMessage& message) {
    bool exists = FindWindow(title);
    Log(Mode::Post, title, message, exists);
    return exists;
}

bool FakeLobbyLink::Listen(const std::u16string& title, Handler handler) {
    ++listenCalls_;
    if (listenFails_) {
        // A failed call is counted but leaves an earlier handler and title in place.
        return false;
    }
    listenTitle_ = title;
    handler_ = std::move(handler);
    return true;
}

void FakeLobbyLink::StopListening() { handler_ = nullptr; }

void FakeLobbyLink::SetSendAnswer(std::optional<std::int32_t> answer) {
    answerer_ = [answer](const std::u16string&, const WindowMessage&) { return answer; };
}

std::optional<std::int32_t> FakeLobbyLink::Deliver(const WindowMessage& message) {
    if (!handler_) {
        return std::nullopt;
    }
    // A copy, because the handler may stop listening or listen anew.
    auto handler = handler_;
    return handler(message);
}

void FakeLobbyLink::Log(Mode mode, const std::u16string& title, const WindowMessage& message, bool delivered) {
    records_.push_back({mode, title, message, clock_ != nullptr ? clock_->TickMs() : 0, delivered});
}

std::vector<std::uint32_t> FakeLobbyLink::PostedMessages() const {
    std::vector<std::uint32_t> posted;
    for (const Record& record : records_) {
        // Posts to titles without a window are included.
        if (record.mode == Mode::Post) posted.push_back(record.message.message);
    }
    return posted;
}

bool FakeLobbyLink::RestoreSent() const {
    for (const Record& record : records_) {
        // The delivered flag is not looked at, so a restore sent to a missing window counts too.
        if (record.mode == Mode::Send && record.message.message == kWmSysCommand && record.message.first == kScRestore) {
            return true;
        }
    }
    return false;
}

}  // namespace tandrel
