// The record file "info.qz" in the user's state folder (made at the first round written): the rounds played since the
// table was joined, one section "juNum:<round>" per round with the roster and the result window's twelve captions.
// Nicknames and other server texts go into the file as they are; the profile-file class writes control characters as
// blanks, so a name with a line break stays inside its value and cannot add or change a section or key.
#pragma once

#include <string>

namespace tandrel {

class Desktop;
class GbkCodec;
struct TableState;
struct TableView;

std::string RecordFilePath(const Desktop& desktop);
// Leaving the table forgets its rounds.
void DeleteRecordFile(const Desktop& desktop);
// Writes the settled round `round` into its section, key by key over whatever the section held.
void WriteRoundRecord(TableView& view, TableState& table, GbkCodec& gbk, Desktop& desktop, int round);
// Fills the result window from the file's round `round` (nothing for 0); the caller shows the window.
void ShowRoundRecord(TableView& view, GbkCodec& gbk, Desktop& desktop, int round);

}  // namespace tandrel
