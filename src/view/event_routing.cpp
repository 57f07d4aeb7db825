/*
 * Turns a mouse event from the shell into a call of the game logic, chosen by form name, item name
 * and action. RouteItemEvent hands the main form's events to RouteMainForm, which also serves
 * presses, moves and releases; the other windows answer clicks alone. An event that matches no
 * branch has no effect. Nothing here looks at the state of the game before a handler is called.
 */
#include "view/table_controls.h"

#include "launch/client.h"
#include "launch/leaving.h"
#include "records/boards.h"
#include "rules/action_buttons.h"
#include "rules/betting.h"
#include "rules/bull_picking.h"

namespace tandrel {

namespace {

// A mouse position on the form as a position within the item it fell on.
double XWithin(Client& client, const ItemEvent& event) {
    // Takes off the item's left edge: x = 250 on an item whose left is 200 gives 50.
    return event.x - Control(client.MainForm, event.name, event.index).left;
}

void RouteMainForm(Client& client, const ItemEvent& event) {
    const std::string& name = event.name;
    switch (event.action) {
        case MouseAction::Down:
            if (name == "cardImage0") OwnCardMouseDown(client, event.index, event.button);
            if (name == "zhutiao_img") SliderBarMouseDown(client, XWithin(client, event));
            if (name == "move_img") KnobMouseDown(client, XWithin(client, event));
            break;
        case MouseAction::Move:
            if (name == "move_img") KnobMouseMove(client, XWithin(client, event));
            if (name == "Tou") ShowPlayerInfo(client, event.index);
            break;
        case MouseAction::Up:
            if (name == "move_img") KnobMouseUp(client);
            break;
        case MouseAction::Click:
            if (name == "Operation") OperationClick(client, event.index);
            if (name == "sendcoin") SendCoinClick(client);
            if (name == "AnNiu") AnNiuClick(client, event.index);
            break;
        default:
            break;
    }
}

}  // namespace

void RouteItemEvent(Client& client, const ItemEvent& event) {
    if (event.form == client.MainForm.Name()) {
        RouteMainForm(client, event);
        return;
    }
    // The press and release around a click stop here; otherwise one click on a button would run
    // its handler several times.
    if (event.action != MouseAction::Click) return;
    if (event.form == "frmExit") {
        if (event.name == "pbCloseMe") ExitConfirmed(client);
        if (event.name == "pbCancel") ExitCancelled(client);
    } else if (event.form == "frmOtherExit") {
        if (event.name == "imgOK") MessageWindowOk(client);
        if (event.name == "imgCancel") MessageWindowCancel(client);
    } else if (event.form == "Hero") {
        if (event.name == "Image1") CloseHistoryBoard(client);
    } else if (event.form == "ChuPai") {
        // No item name is tested, so a click on whichever item hides this window.
        client.model.FindForm("ChuPai")->Hide();
    }
}

void RouteKey(Client&, const KeyEvent&) {}

}  // namespace tandrel
