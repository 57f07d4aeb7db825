// The row of command buttons AnNiu(0..8): send, chat, start/continue, settings, hide, record, history, rules,
// exit.
#pragma once

namespace tandrel {

struct Chat;
class Desktop;
class GbkCodec;
struct LaunchParameters;
struct OperatorSettings;
struct ReconnectState;
struct SoundSettingsState;
struct TableSounds;
struct TableState;
struct TableView;
class Timer;
struct Transport;

void AnNiuClick(TableView& view, TableState& table, ReconnectState& reconnect, Transport& transport,
                TableSounds& sounds, SoundSettingsState& soundSettings, Chat& chat, Timer& TimerDcard,
                const LaunchParameters& launch, const OperatorSettings& settings, GbkCodec& gbk, Desktop& desktop,
                int index);

}  // namespace tandrel
