// Every port in one bundle, so the client's root object can be built over fakes in a test or over the Qt
// adapters in the program. The bundle does not own the adapters.
#pragma once

#include "platform/ports/clock.h"
#include "platform/ports/desktop.h"
#include "platform/ports/lobby_link.h"
#include "platform/ports/message_box.h"
#include "platform/ports/round_history.h"
#include "platform/ports/socket.h"
#include "platform/ports/sound.h"
#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "platform/ports/web_pane.h"

namespace tandrel {

struct Platform {
    Clock& clock;
    TimerFactory& timers;
    Waits& waits;
    Socket& socket;
    LobbyLink& lobby;
    MessageBox& messageBox;
    Desktop& desktop;
    Sound& sound;
    WebPaneFactory& webPanes;
    RoundHistory& history;
};

}  // namespace tandrel
