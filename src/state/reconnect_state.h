// Where getting back to the table after a lost connection stands (the hidden controller frmReconnect): the table
// resets clear it at every round, the reconnection controller counts its attempts in it.
#pragma once

#include <cstdint>

namespace tandrel {

struct ReconnectState {
    bool Loaded = false;
    std::int16_t ReconnectAttempts = 0;
    std::int16_t Countdown = 0;
};

}  // namespace tandrel
