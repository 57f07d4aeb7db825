// The chat box at the foot of the table: the address a click on a face puts in front of the text, the Enter that
// sends a typed line at most once per 800 ms, the send button, the Backspace that takes the whole address away,
// the box's own hide key, and the rule that turns what was typed, or a phrase, into an outgoing chat line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tandrel {

struct Chat;
struct LaunchParameters;
class ProgramHost;
struct TableState;
struct TableView;
struct Transport;

// The hide key, on the table and in the chat box alike (Windows virtual-key code).
inline constexpr int kHideKey = 112;  // F1

// Enter's send lock: TimerChat runs for 800 ms after each Enter; this wires its tick.
void InitChat(Chat& chat);

// A click on the face at a screen position: addresses that player.
void ChatFaceClick(TableView& view, TableState& table, Chat& chat, int position);
// A key that types a character into the chat box, before the box changes its text: Enter sends, Backspace may arm
// the erase of the address. Every typed character first empties a history list of more than 100 lines.
void ChatKeyPress(TableView& view, TableState& table, Transport& transport, Chat& chat, const LaunchParameters& launch,
                  int key);
// Any key down in the chat box: F1 is the box's hide key. It hides the windows over the table (the sound dialog
// only hidden, so that its toggles stay for a later Cancel; the result window stays), minimises the table and the
// lobby and lets the countdowns answer at once.
void ChatKeyDown(ProgramHost& host, TableView& view, TableState& table, int key);
// The chat box's text changed (the model already holds the new text): an armed erase takes the address away.
void ChatChange(TableView& view, Chat& chat);
// The send button: sends the box's text like Enter, without the lock and also for a spectator.
void ChatSendButton(TableView& view, TableState& table, Transport& transport, Chat& chat);

// Sets ChatOutText from `body` and gives the frame's addressee byte. `boxText` is what the chat box held when
// sending began; a typed body loses the address from its front, a phrase (`phrase` true) is kept whole.
std::uint8_t ComposeChatText(TableState& table, Transport& transport, Chat& chat, std::u16string body,
                             std::u16string_view boxText, bool phrase);

}  // namespace tandrel
