#include "launch/window_routes.h"

#include "chat/phrase_window.h"
#include "launch/client.h"
#include "launch/control_routes.h"
#include "launch/leaving.h"
#include "records/boards.h"
#include "sound/sound_settings.h"

namespace tandrel {

namespace {

// The history board's lists, Num and the Grade lists, whose rows are the settled rounds. Like the window system's
// list box, a list answers the left button only; the press before it selected the row.
void HistoryList(Client& client, const ItemEvent& event, int list) {
    if (event.action == MouseAction::Scroll) {
        HistoryListsScroll(client.view, event.entry);
        return;
    }
    if (event.button != 1) return;
    const int row = event.item->selected;
    if (event.action == MouseAction::Click) HistoryRowClick(client.view, list, row);
    if (event.action == MouseAction::DoubleClick)
        HistoryRowDoubleClick(client.view, client.gbk, client.ports.desktop, row);
}

// A left double click on phrase list 1 or 2 sends the phrase its press selected.
void PhraseList(Client& client, const ItemEvent& event, int list) {
    if (event.action != MouseAction::DoubleClick || event.button != 1) return;
    SendPhrase(client.view, client.table, client.transport, client.chat, client.gbk, client.ports.desktop, list);
}

void BindDialogs(HandlerTable<ItemEvent>& mouse, TableView& view) {
    mouse.Bind(view.ui.exit.pbCloseMe, OnClick(ExitConfirmed));
    mouse.Bind(view.ui.exit.pbCancel, OnClick(ExitCancelled));
    mouse.Bind(view.ui.message.imgOK, OnClick(MessageWindowOk));
    mouse.Bind(view.ui.message.imgCancel, OnClick(MessageWindowCancel));
}

void BindHistoryBoard(HandlerTable<ItemEvent>& mouse, HistoryBoardControls& ui) {
    for (int spot = 0; spot < ui.Image1.size(); ++spot)
        mouse.Bind(ui.Image1[spot], OnClick([](Client& client) { CloseHistoryBoard(client.view); }));
    BindList(mouse, ui.form, ui.Num,
             [](Client& client, const ItemEvent& event) { HistoryList(client, event, kRoundNumberList); });
    for (int list = 0; list < ui.Grade.size(); ++list) {
        BindList(mouse, ui.form, ui.Grade[list],
                 [list](Client& client, const ItemEvent& event) { HistoryList(client, event, list); });
    }
}

// The history and phrase windows: their top labels close them.
void BindChatWindows(HandlerTable<ItemEvent>& mouse, TableView& view) {
    ChatHistoryControls& talk = view.ui.Talk;
    mouse.Bind(talk.Label1, OnClick([](Client& client) { client.view.ui.Talk.form.Hide(); }));
    BindList(mouse, talk.form, talk.Text1);
    PhraseWindowControls& phrases = view.ui.huifu;
    mouse.Bind(phrases.Label1, OnClick([](Client& client) { client.view.ui.huifu.form.Hide(); }));
    BindList(mouse, phrases.form, phrases.List1,
             [](Client& client, const ItemEvent& event) { PhraseList(client, event, 1); });
    BindList(mouse, phrases.form, phrases.List2,
             [](Client& client, const ItemEvent& event) { PhraseList(client, event, 2); });
}

// A row's toggle (Command2) and OK and Cancel (Command1); the rows' labels do nothing.
void BindSoundSettings(HandlerTable<ItemEvent>& mouse, SoundSettingsControls& ui) {
    for (int row = 0; row < ui.Command2.size(); ++row) {
        mouse.Bind(ui.Command2[row], OnClick([row](Client& client) {
                       SoundSettingsToggleClick(client.view.ui.VosSet, client.soundSettings, client.sounds, row);
                   }));
    }
    for (int button = 0; button < ui.Command1.size(); ++button) {
        mouse.Bind(ui.Command1[button], OnClick([button](Client& client) {
                       SoundSettingsButtonClick(client.view.ui.VosSet, client.soundSettings, client.sounds, button);
                   }));
    }
}

// A click anywhere on the prompt closes it.
void BindPrompt(HandlerTable<ItemEvent>& mouse, PromptWindowControls& ui) {
    const MouseHandler close = OnClick([](Client& client) { client.view.ui.ChuPai.form.Hide(); });
    mouse.BindSurface(ui.form, close);
    mouse.Bind(ui.Label1, close);
    mouse.Bind(ui.Label2, close);
}

}  // namespace

void BindWindowRoutes(HandlerTable<ItemEvent>& mouse, TableView& view) {
    BindDialogs(mouse, view);
    BindHistoryBoard(mouse, view.ui.Hero);
    BindChatWindows(mouse, view);
    BindSoundSettings(mouse, view.ui.VosSet);
    BindPrompt(mouse, view.ui.ChuPai);
}

}  // namespace tandrel
