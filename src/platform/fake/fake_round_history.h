// A round history that keeps what it is handed in memory, counts the requests to show it, and raises its events
// when the test says so.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/round_history.h"

namespace tandrel {

class FakeRoundHistory final : public RoundHistory {
public:
    void SetEvents(RoundHistoryEvents* events) override { events_ = events; }
    void Store(const HistoryRound& round) override { stored_.push_back(round); }
    void ShowHistory() override { ++shown_; }

    const std::vector<HistoryRound>& Stored() const { return stored_; }
    int ShowCalls() const { return shown_; }
    void RaiseSetAside(const std::string& name) {
        if (events_ != nullptr) events_->OnHistorySetAside(name);
    }
    void RaiseUnavailable() {
        if (events_ != nullptr) events_->OnHistoryUnavailable();
    }

private:
    RoundHistoryEvents* events_ = nullptr;
    std::vector<HistoryRound> stored_;
    int shown_ = 0;
};

}  // namespace tandrel
