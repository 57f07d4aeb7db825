// The phrase window huifu: two lists of ready-made phrases read once from the phrase file "chat.ini" beside the
// program, one list shown at a time; a double click sends the selected phrase.
#pragma once

namespace tandrel {

struct Chat;
class Desktop;
class GbkCodec;
struct TableState;
struct TableView;
struct Transport;

// Reads both lists the first time they are needed; later calls do nothing. A missing file leaves them empty.
void LoadPhrases(TableView& view, Chat& chat, GbkCodec& gbk, Desktop& desktop);
// The phrase buttons: opens the window on list 1 or 2, switches lists, or hides the window when the list shows.
void TogglePhraseList(TableView& view, Chat& chat, GbkCodec& gbk, Desktop& desktop, int list);
// A double click on list 1 or 2: sends its selected phrase.
void SendPhrase(TableView& view, TableState& table, Transport& transport, Chat& chat, GbkCodec& gbk, Desktop& desktop,
                int list);

}  // namespace tandrel
