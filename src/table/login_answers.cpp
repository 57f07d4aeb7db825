/*
 * Acts on the server's answers about the session: login, reconnect and a closing notice. An
 * accepted login marks the session live and then runs its display steps one by one, each allowed
 * to fail without stopping the rest. Both kinds of refusal tell the player first and then abandon
 * the table. A notice stops the round, waits, shows its text and drops the table.
 */
#include "table/login_answers.h"

#include <exception>
#include <string_view>

#include "platform/ports/lobby_link.h"
#include "platform/ports/message_box.h"
#include "platform/ports/waits.h"
#include "platform/ports/web_pane.h"
#include "state/operator_settings.h"
#include "state/program_host.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "table/resets.h"
#include "text/gbk.h"
#include "text/web_address.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "view/table_texts.h"
#include "view/table_view.h"
#include "view/web_panes.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

constexpr char16_t kConnectedLine[] = u"连接服务器成功！";
constexpr char16_t kWelcomeLead[] = u"欢迎进入";
constexpr char16_t kStartFailedLine[] = u"启动游戏失败，请检查您的防火墙，并重新在大厅就座后进入游戏！";
constexpr char16_t kVerificationLine[] = u"验证错误，请重新在大厅就座后进入游戏！";
constexpr char16_t kReconnectingLine[] = u"正在重连服务器，请等待...！";
constexpr char16_t kReconnectRefused[] = u"重连服务器失败，退出后请重新入座！";

// The login answer must get as far as it can: a step that fails is skipped and the next one runs.
template <typename Step>
void TryStep(Step&& step) {
    // Standard exceptions end here unreported, so nothing that must happen may sit inside a step.
    // State flags and AbandonTable are kept outside for that reason.
    try {
        step();
    } catch (const std::exception&) {
    }
}

void LoginAccepted(ProgramHost& host, TableView& view, TableState& table, const OperatorSettings& settings,
                   WebPaneFactory& webPanes, const login_answer::Message& message) {
    // Set before the steps, so the session counts as live even if the lobby message or the
    // greeting fails.
    table.SessionLive = true;
    TryStep([&] { host.NotifyLobby(lobbymsg::kClear); });
    TryStep([&] {
        ShowSystemLine(view, 0, kConnectedLine);
        ShowSystemLine(view, 1, {kWelcomeLead, settings.WelcomeAddressA, u"  ", settings.WelcomeAddressB});
    });
    table.LoggedIn = true;
    // In hidden mode the server's countdown is ignored in favour of the fixed one. The value
    // chosen here is what Countdown is reset to after each turn.
    table.CountdownDefault = table.HiddenMode ? kHiddenCountdownDefault : message.countdownDefault;
    TryStep([&] {
        // The address is decoded into the table state and then rewritten in place, so the order
        // matters. The pane has its own step and still gets its chance if this one throws; an
        // empty address opens no pane.
        DecodeByteText(message.webPage, table.WebPageUrl);
        MakePageAddress(table.WebPageUrl);
    });
    TryStep([&] {
        if (!table.WebPageUrl.empty()) ShowFirstWebPane(view, table, webPanes);
    });
}

void LoginRefused(ProgramHost& host, TableView& view, std::u16string_view reason) {
    TryStep([&] { host.NotifyLobby(lobbymsg::kEndSession); });
    TryStep([&] { ShowSystemLine(view, 0, reason); });
    // Outside TryStep, so it is reached even when the lobby could not be told or the line could
    // not be shown.
    host.AbandonTable();
}

}  // namespace

void LoginAnswer(ProgramHost& host, TableView& view, TableState& table, Transport& transport,
                 const OperatorSettings& settings, WebPaneFactory& webPanes, const login_answer::Message& message) {
    // These three steps apply to a refusal as well: any answer means that the login is no longer
    // pending.
    transport.TimerKeepAlive->SetEnabled(true);
    view.frmOtherExit.Hide();
    table.LoginSent = false;
    switch (message.answer) {
        case login_answer::kAccepted:
            LoginAccepted(host, view, table, settings, webPanes, message);
            break;
        case login_answer::kNotStarted:
            LoginRefused(host, view, kStartFailedLine);
            break;
        // Any value other than the two known ones is treated as a failed verification, so an
        // unknown answer never lets the player in.
        default:
            LoginRefused(host, view, kVerificationLine);
            break;
    }
}

void ReconnectAnswer(ProgramHost& host, TableView& view, TableState& table, MessageBox& messageBox,
                     const reconnect_answer::Message& message) {
    // Acceptance only restores the flags and shows a waiting line; the table itself is not rebuilt
    // here.
    if (message.accepted) {
        table.SessionLive = true;
        table.Reconnected = true;
        ClearSystemLine(view, 1);
        ShowSystemLine(view, 0, kReconnectingLine);
        return;
    }
    messageBox.Show(kReconnectRefused, std::u16string(kWarningTitle));
    host.AbandonTable();
}

void ServerNotice(TableView& view, TableState& table, Transport& transport, GbkCodec& gbk, Waits& waits,
                  const server_notice::Message& message) {
    // Both flags are cleared before the wait, so neither the round nor the continue countdown
    // counts as running during it.
    table.RoundActive = false;
    table.ContinueCountdownOn = false;
    waits.SleepSeconds(kNoticeBlockSeconds);
    // The text is written straight into the message window's own string, so it has to be filled
    // before the window opens.
    DecodeMixedGbk(gbk, message.text, MessageWindowText(view));
    OpenMessageWindow(view);
    DropTable(view, table, transport, waits);
}

}  // namespace tandrel
