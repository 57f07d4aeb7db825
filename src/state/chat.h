// The chat: what it remembers between events, the send lock's timer (TimerChat) and the fade timers tmrFadeIn of
// the four speech bubbles, one per screen position.
#pragma once

#include <array>
#include <memory>

#include "platform/ports/timer.h"
#include "state/chat_state.h"

namespace tandrel {

struct Chat {
    explicit Chat(TimerFactory& timers)
        : TimerChat(timers.CreateTimer()),
          tmrFadeIn{timers.CreateTimer(), timers.CreateTimer(), timers.CreateTimer(), timers.CreateTimer()} {}

    ChatState state;
    std::unique_ptr<Timer> TimerChat;
    std::array<std::unique_ptr<Timer>, 4> tmrFadeIn;
};

}  // namespace tandrel
