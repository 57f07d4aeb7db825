// The look of the three windows beside the table: the history board Hero, the round result window suanfen and
// the player-information card Information. The table set-up creates them bare and hidden; each is dressed here
// before it is used. Dressing is idempotent, so every user dresses the window it is about to use and nothing
// depends on which use comes first.
#pragma once

#include <string>

namespace tandrel {

struct TableView;
class Form;

// A window beside the table as it stands, undressed; one that the table set-up did not create is a programming
// error (thrown).
Form& Window(TableView& view, const std::string& name);

Form& LoadHistoryBoard(TableView& view);
Form& LoadResultWindow(TableView& view);
Form& LoadInformationCard(TableView& view);

}  // namespace tandrel
