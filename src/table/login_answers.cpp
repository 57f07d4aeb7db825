#include "table/login_answers.h"

#include <exception>
#include <string_view>

#include "state/timings.h"
#include "table/resets.h"
#include "text/web_address.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "view/table_context.h"
#include "view/table_texts.h"
#include "view/web_panes.h"
#include "wire/frame_fields.h"
#include "wire/session_messages.h"
#include "wire/text_fields.h"

namespace tandrel {

namespace {

// With the table hidden nobody watches the clock: answer for the player almost at once.
constexpr std::int16_t kHiddenCountdownDefault = 2;

constexpr char16_t kConnectedLine[] = u"连接服务器成功！";
constexpr char16_t kWelcomeLead[] = u"欢迎进入";
constexpr char16_t kStartFailedLine[] = u"启动游戏失败，请检查您的防火墙，并重新在大厅就座后进入游戏！";
constexpr char16_t kVerificationLine[] = u"验证错误，请重新在大厅就座后进入游戏！";
constexpr char16_t kReconnectingLine[] = u"正在重连服务器，请等待...！";
constexpr char16_t kReconnectRefused[] = u"重连服务器失败，退出后请重新入座！";

// The login answer must get as far as it can: a step that fails is skipped and the next one runs.
template <typename Step>
void TryStep(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void LoginAccepted(TableContext& client, const Frame& frame) {
    TableState& t = client.table;
    t.SessionLive = true;
    TryStep([&] { client.host.NotifyLobby(lobbymsg::kClear); });
    TryStep([&] {
        ShowSystemLine(client, 0, kConnectedLine);
        ShowSystemLine(client, 1,
                       {kWelcomeLead, client.settings.WelcomeAddressA, u"  ", client.settings.WelcomeAddressB});
    });
    t.LoggedIn = true;
    t.CountdownDefault = t.HiddenMode ? kHiddenCountdownDefault : frame[login_answer::kCountdownAt];
    TryStep([&] {
        ReadByteText(client.gbk, frame, login_answer::kWebPageAt, login_answer::kWebPageLength, t.WebPageUrl);
        MakePageAddress(t.WebPageUrl);
    });
    TryStep([&] {
        if (!t.WebPageUrl.empty()) ShowFirstWebPane(client);
    });
}

void LoginRefused(TableContext& client, std::u16string_view reason) {
    TryStep([&] { client.host.NotifyLobby(lobbymsg::kEndSession); });
    TryStep([&] { ShowSystemLine(client, 0, reason); });
    client.host.AbandonTable();
}

}  // namespace

void LoginAnswer(TableContext& client, const Frame& frame) {
    client.TimerKeepAlive.SetEnabled(true);
    client.view.frmOtherExit.Hide();
    client.table.LoginSent = false;
    switch (frame[login_answer::kAnswerAt]) {
        case login_answer::kAccepted:
            LoginAccepted(client, frame);
            break;
        case login_answer::kNotStarted:
            LoginRefused(client, kStartFailedLine);
            break;
        default:
            LoginRefused(client, kVerificationLine);
            break;
    }
}

void ReconnectAnswer(TableContext& client, const Frame& frame) {
    if (frame[reconnect_answer::kAcceptedAt] == kFlagYes) {
        client.table.SessionLive = true;
        client.table.Reconnected = true;
        ClearSystemLine(client, 1);
        ShowSystemLine(client, 0, kReconnectingLine);
        return;
    }
    client.ports.messageBox.Show(kReconnectRefused, std::u16string(kWarningTitle));
    client.host.AbandonTable();
}

void ServerNotice(TableContext& client, const Frame& frame) {
    client.table.RoundActive = false;
    client.table.ContinueCountdownOn = false;
    client.ports.waits.SleepSeconds(kNoticeBlockSeconds);
    ReadMixedGbkText(client.gbk, frame, server_notice::kTextAt, kLongTextLength, MessageWindowText(client.view));
    OpenMessageWindow(client.view);
    DropTable(client);
}

}  // namespace tandrel
