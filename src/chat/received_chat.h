// Chat lines relayed by the server, the own included: each is read from the viewer's side, filtered, added to the
// history and the two-line strip at the foot of the table, and a phrase is also shown in a bubble and spoken.
#pragma once

#include <string>

#include "wire/chat_message.h"

namespace tandrel {

struct Chat;
class Desktop;
class GbkCodec;
struct ResourcePaths;
struct TableSounds;
struct TableState;
struct TableView;
struct Transport;

void ChatLineReceived(TableView& view, TableState& table, Transport& transport, TableSounds& sounds, Chat& chat,
                      const ResourcePaths& resourcePaths, GbkCodec& gbk, Desktop& desktop,
                      const chat_line::Message& message);
// Adds a line to the history, wrapped, and to the strip, where the newest line is the lower one.
void ShowChatLine(TableView& view, const std::u16string& line);

}  // namespace tandrel
