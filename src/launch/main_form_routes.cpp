#include "launch/main_form_routes.h"

#include <cstddef>

#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "chat/phrase_window.h"
#include "launch/client.h"
#include "launch/control_routes.h"
#include "records/boards.h"
#include "table/action_buttons.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/hover_feedback.h"

namespace tandrel {

namespace {

// A mouse position on the form as a position within the item it fell on.
double XWithin(const ItemEvent& event) { return event.x - event.item->left; }

// Moves over the bare table change the buttons' pictures back; a press closes the windows over it.
void TableSurface(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Down) TableSurfaceMouseDown(client.view);
    if (event.action == MouseAction::Move) TableSurfaceMouseMove(client.view, client.table, client.buttons);
}

// The history and phrase windows are placed over the table as topmost windows of their own: left up, they would
// stay behind where the table was, so they go before the window is dragged away.
void DragStrip(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Down) HideChatWindows(client.view);
}

void TopBar(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Move) TopBarMouseMove(client.view);
}

void BottomBar(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Move) BottomBarMouseMove(client.view, client.table, client.buttons);
}

void CommandButton(Client& client, const ItemEvent& event, int index) {
    if (event.action == MouseAction::Move) ActionButtonHover(client.view, client.table, client.buttons, index);
    if (event.action == MouseAction::Click) {
        AnNiuClick(client.view, client.table, client.reconnect, client.transport, client.sounds, client.soundSettings,
                   client.chat, *client.TimerDcard, client.launch, client.settings, client.gbk, client.ports.desktop,
                   index);
    }
}

void ChoiceButton(Client& client, const ItemEvent& event, int index) {
    if (event.action == MouseAction::Click)
        OperationClick(client.view, client.table, client.pick, client.transport, client.sounds, index);
}

void BetButton(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Down) BetButtonPress(client.view, client.buttons);
    if (event.action == MouseAction::Move) BetButtonHover(client.view, client.buttons);
    if (event.action == MouseAction::Click) SendCoinClick(client.view, client.table, client.transport, client.sounds);
}

void SliderBar(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Down) SliderBarMouseDown(client.view, client.table, XWithin(event));
}

void Knob(Client& client, const ItemEvent& event) {
    if (event.action == MouseAction::Down) KnobMouseDown(client.bet, XWithin(event));
    if (event.action == MouseAction::Move) KnobMouseMove(client.view, client.table, client.bet, XWithin(event));
    if (event.action == MouseAction::Up) KnobMouseUp(client.bet);
}

void OwnCard(Client& client, const ItemEvent& event, int index) {
    if (event.action == MouseAction::Down) {
        OwnCardMouseDown(client.view, client.table, client.pick, client.transport, client.sounds, index, event.button);
    }
}

// A face shows its player's card under the mouse; a click addresses the next chat line to that player.
void Face(Client& client, const ItemEvent& event, int position) {
    if (event.action == MouseAction::Move) ShowPlayerInfo(client.view, client.table, position);
    if (event.action == MouseAction::Click) ChatFaceClick(client.view, client.table, client.chat, position);
}

// The phrase buttons 0 and 1 open phrase lists 1 and 2.
void PhraseButton(Client& client, const ItemEvent& event, int index) {
    if (event.action == MouseAction::Move) PhraseButtonHover(client.view, client.buttons, index);
    if (event.action == MouseAction::Click)
        TogglePhraseList(client.view, client.chat, client.gbk, client.ports.desktop, index + 1);
}

// Binds each element of a control array to `handler` with the element's index.
template <std::size_t N>
void BindEach(HandlerTable<ItemEvent>& mouse, const ControlArray<N>& array,
              void (*handler)(Client&, const ItemEvent&, int)) {
    for (int i = 0; i < array.size(); ++i) {
        mouse.Bind(array[i], [handler, i](Client& client, const ItemEvent& event) { handler(client, event, i); });
    }
}

}  // namespace

void BindMainFormRoutes(HandlerTable<ItemEvent>& mouse, TableView& view) {
    MainFormControls& ui = view.ui.main;
    mouse.BindSurface(view.MainForm, TableSurface);
    mouse.Bind(ui.LbMove, DragStrip);
    mouse.Bind(ui.imgDinglan, TopBar);
    mouse.Bind(ui.imgDilan, BottomBar);
    BindEach(mouse, ui.AnNiu, CommandButton);
    BindEach(mouse, ui.Operation, ChoiceButton);
    mouse.Bind(ui.sendcoin, BetButton);
    mouse.Bind(ui.zhutiao_img, SliderBar);
    mouse.Bind(ui.move_img, Knob);
    BindEach(mouse, ui.cardImage[0], OwnCard);
    BindEach(mouse, ui.Tou, Face);
    mouse.Bind(ui.imgword1, [](Client& client, const ItemEvent& event) { PhraseButton(client, event, 0); });
    mouse.Bind(ui.imgword2, [](Client& client, const ItemEvent& event) { PhraseButton(client, event, 1); });
    mouse.Bind(ui.Lbchat, OnClick([](Client& client) { ShowChatHistory(client.view); }));
    for (int line = 0; line < ui.Sysmsg.size(); ++line) BindList(mouse, view.MainForm, ui.Sysmsg[line]);
}

}  // namespace tandrel
