// The item model's revision and its change notice. The count grows with every change of any form or item; the
// notice tells the shell that a change came, so that it draws when the model changed instead of looking at the
// count on a timer.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace tandrel {

class RevisionCounter {
public:
    std::uint64_t Value() const { return value_; }

    // Counts one change; an increment, so that every `++revision_` in a form also gives the notice. Only the first
    // change after the notice was set or last acknowledged calls it, so a deal tick that moves twenty items costs
    // one call.
    RevisionCounter& operator++() {
        ++value_;
        if (notice_ && !noticeGiven_) {
            noticeGiven_ = true;
            notice_();
        }
        return *this;
    }

    void SetNotice(std::function<void()> notice) {
        notice_ = std::move(notice);
        noticeGiven_ = false;
    }
    void Acknowledge() { noticeGiven_ = false; }

private:
    std::uint64_t value_ = 0;
    std::function<void()> notice_;
    bool noticeGiven_ = false;
};

}  // namespace tandrel
