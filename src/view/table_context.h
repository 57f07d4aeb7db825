// What the table's handlers, the player's actions, the animations and the boards work on: the records of the
// table and the round, the windows, the outgoing frames, the ports they use and the program around them. It
// holds no connection, pump, proxy or reconnection machinery and no lobby link: those are the transport's and the
// program's, reached only through ProgramHost.
#pragma once

#include "platform/ports/platform.h"
#include <array>

#include "state/chat_state.h"
#include "state/choice_state.h"
#include "state/deal_state.h"
#include "state/launch_parameters.h"
#include "state/operator_settings.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/sound_files.h"
#include "state/sound_settings_state.h"
#include "state/sound_switches.h"
#include "state/table_state.h"
#include "text/gbk.h"
#include "view/resource_paths.h"
#include "view/table_view.h"
#include "wire/rings.h"

namespace tandrel {

struct TableContext {
    const Platform& ports;
    ProgramHost& host;
    // True once the program was told to end; every handler returns at once after it.
    const bool& Ended;
    GbkCodec& gbk;
    TableView& view;
    TableState& table;
    DealState& deal;
    PickState& pick;
    BetState& bet;
    ActionButtonState& buttons;
    ReconnectState& reconnect;
    // The rings and the pump's flags: frames are queued through `out`, the resets empty the rings.
    NetState& net;
    PumpState& pump;
    Outbox out;
    const LaunchParameters& launch;
    const OperatorSettings& settings;
    const ResourcePaths& resourcePaths;
    // The sound settings' switches, the file of every table sound, and the settings dialog's toggles.
    SoundSwitches& soundSwitches;
    const SoundFiles& soundFiles;
    SoundSettingsState& soundSettings;
    Timer& TimerBong;
    Timer& TimerKeepAlive;
    Timer& TimerDcard;
    Timer& TimerShuffle;
    // The chat: the address and the send lock, whose timer is TimerChat, and the fade timers tmrFadeIn of the
    // four speech bubbles, one per screen position.
    ChatState& chat;
    Timer& TimerChat;
    std::array<Timer*, 4> tmrFadeIn;
};

}  // namespace tandrel
