#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "chat/phrase_window.h"
#include "launch/client.h"
#include "launch/leaving.h"
#include "records/boards.h"
#include "sound/sound_settings.h"
#include "table/action_buttons.h"
#include "table/betting.h"
#include "table/bull_picking.h"
#include "table/hover_feedback.h"
#include "table/table_keys.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// A mouse position on the form as a position within the item it fell on.
double XWithin(Client& client, const ItemEvent& event) {
    return event.x - Control(client.view.MainForm, event.name, event.index).left;
}

// Moves that change pictures: the buttons' hover and, over the bare table and its bars, the way back.
void RouteMove(Client& client, const ItemEvent& event) {
    const std::string& name = event.name;
    if (name.empty()) TableSurfaceMouseMove(client.view, client.table, client.buttons);
    if (name == "AnNiu") ActionButtonHover(client.view, client.table, client.buttons, event.index);
    if (name == "sendcoin") BetButtonHover(client.view, client.buttons);
    if (name == "imgword1") PhraseButtonHover(client.view, client.buttons, 0);
    if (name == "imgword2") PhraseButtonHover(client.view, client.buttons, 1);
    if (name == "imgDilan") BottomBarMouseMove(client.view, client.table, client.buttons);
    if (name == "imgDinglan") TopBarMouseMove(client.view);
}

void RouteMainForm(Client& client, const ItemEvent& event) {
    const std::string& name = event.name;
    switch (event.action) {
        case MouseAction::Down:
            if (name.empty()) TableSurfaceMouseDown(client.view);
            if (name == "sendcoin") BetButtonPress(client.view, client.buttons);
            if (name == "cardImage0")
                OwnCardMouseDown(client.view, client.table, client.pick, client.transport, client.sounds, event.index,
                                 event.button);
            if (name == "zhutiao_img") SliderBarMouseDown(client.view, client.table, XWithin(client, event));
            if (name == "move_img") KnobMouseDown(client.bet, XWithin(client, event));
            break;
        case MouseAction::Move:
            RouteMove(client, event);
            if (name == "move_img") KnobMouseMove(client.view, client.table, client.bet, XWithin(client, event));
            if (name == "Tou") ShowPlayerInfo(client.view, client.table, event.index);
            break;
        case MouseAction::Up:
            if (name == "move_img") KnobMouseUp(client.bet);
            break;
        case MouseAction::Click:
            if (name == "Operation")
                OperationClick(client.view, client.table, client.pick, client.transport, client.sounds, event.index);
            if (name == "sendcoin") SendCoinClick(client.view, client.table, client.transport, client.sounds);
            if (name == "AnNiu")
                AnNiuClick(client.view, client.table, client.reconnect, client.transport, client.sounds,
                           client.soundSettings, client.chat, *client.TimerDcard, client.launch, client.settings,
                           client.gbk, client.ports.desktop, event.index);
            if (name == "Tou") ChatFaceClick(client.view, client.table, client.chat, event.index);
            if (name == "imgword1") TogglePhraseList(client.view, client.chat, client.gbk, client.ports.desktop, 1);
            if (name == "imgword2") TogglePhraseList(client.view, client.chat, client.gbk, client.ports.desktop, 2);
            if (name == "Lbchat") ShowChatHistory(client.view);
            break;
        default:
            break;
    }
}

// A left press on a list box selects the entry under the mouse, as the window system's list box does, before the
// list's own handlers read the selection.
void SelectPressedEntry(Client& client, const ItemEvent& event) {
    if (event.entry < 0 || event.button != 1) return;
    if (event.action != MouseAction::Down && event.action != MouseAction::DoubleClick) return;
    Form* form = client.view.model.FindForm(event.form);
    Item* list = form == nullptr ? nullptr : form->Find(event.name, event.index);
    if (list == nullptr || list->kind != ItemKind::List) return;
    if (event.entry >= static_cast<int>(list->entries.size())) return;
    form->SetSelected(*list, event.entry);
}

// The board's closing spots and its lists, Num and the Grade lists, whose rows are the settled rounds. Like the
// window system's list box, a list answers the left button only.
void RouteHistoryBoard(Client& client, const ItemEvent& event) {
    if (event.name == "Image1") {
        if (event.action == MouseAction::Click) CloseHistoryBoard(client.view);
        return;
    }
    if (event.name != "Num" && event.name != "Grade") return;
    if (event.action == MouseAction::Scroll) {
        HistoryListsScroll(client.view, event.entry);
        return;
    }
    if (event.button != 1) return;
    const int list = event.name == "Num" ? kRoundNumberList : event.index;
    const int row = Control(*client.view.model.FindForm(event.form), event.name, event.index).selected;
    if (event.action == MouseAction::Click) HistoryRowClick(client.view, list, row);
    if (event.action == MouseAction::DoubleClick)
        HistoryRowDoubleClick(client.view, client.gbk, client.ports.desktop, row);
}

// The history and phrase windows: their top labels close them, a double click on a phrase sends it.
void RouteChatWindows(Client& client, const ItemEvent& event) {
    Form* window = client.view.model.FindForm(event.form);
    if (event.action == MouseAction::Click && event.name == "Label1") window->Hide();
    if (event.action != MouseAction::DoubleClick || event.button != 1 || event.form != "huifu") return;
    if (event.name == "List1")
        SendPhrase(client.view, client.table, client.transport, client.chat, client.gbk, client.ports.desktop, 1);
    if (event.name == "List2")
        SendPhrase(client.view, client.table, client.transport, client.chat, client.gbk, client.ports.desktop, 2);
}

}  // namespace

void RouteItemEvent(Client& client, const ItemEvent& event) {
    SelectPressedEntry(client, event);
    if (event.form == client.view.MainForm.Name()) {
        RouteMainForm(client, event);
        return;
    }
    if (event.form == "Hero") {
        RouteHistoryBoard(client, event);
        return;
    }
    if (event.form == "Talk" || event.form == "huifu") {
        RouteChatWindows(client, event);
        return;
    }
    if (event.action != MouseAction::Click) return;
    if (event.form == "frmExit") {
        if (event.name == "pbCloseMe") ExitConfirmed(client);
        if (event.name == "pbCancel") ExitCancelled(client);
    } else if (event.form == "frmOtherExit") {
        if (event.name == "imgOK") MessageWindowOk(client);
        if (event.name == "imgCancel") MessageWindowCancel(client);
    } else if (event.form == "VosSet") {
        SoundSettingsClick(client.view.ui.VosSet, client.soundSettings, client.sounds.switches, client.ports.sound,
                           client.sounds.files, event.name, event.index);
    } else if (event.form == "ChuPai") {
        client.view.ui.ChuPai.form.Hide();
    }
}

void RouteKey(Client& client, const KeyEvent& event) {
    if (!event.down) return;
    // The chat box has the keyboard nearly always, so the table's keys (Esc, the hide key, Alt then C) work there
    // too, after the box's own.
    if (event.form == client.view.MainForm.Name() && event.name == "Chat") {
        ChatKeyPress(client.view, client.table, client.transport, client.chat, client.launch, event.key);
        if (client.Ended()) return;
        TableKeyDown(client, client.view, client.table, client.buttons, client.soundSettings, client.launch, event.key);
    } else if (event.form == client.view.MainForm.Name()) {
        TableKeyDown(client, client.view, client.table, client.buttons, client.soundSettings, client.launch, event.key);
    } else if (event.form == "Talk" && event.name == "Text1") {
        HistoryKeyDown(client.view, client.buttons, event.key);
    }
}

void RouteTextChange(Client& client, const std::string& form, const std::string& name) {
    if (form == client.view.MainForm.Name() && name == "Chat") ChatChange(client.view, client.chat);
}

}  // namespace tandrel
