#include "table/login_answers.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "state/timings.h"
#include "table/resets.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "view/table_context.h"
#include "view/table_texts.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

constexpr std::uint8_t kAccepted = 1;
constexpr std::uint8_t kGameNotStarted = 2;
constexpr std::size_t kWebPageAt = 16;
constexpr std::size_t kWebPageLength = 100;
constexpr std::size_t kNoticeAt = 16;
constexpr std::size_t kNoticeLength = 200;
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

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only called on addresses that passed IsWebAddress: plain ASCII no longer than its field, and so already UTF-8.
void ShowWebPage(TableContext& client) {
    if (!client.view.WebBrowser1) client.view.WebBrowser1 = client.ports.webPanes.CreateWebPane("MainForm");
    std::array<char, kWebPageLength> bytes{};
    const std::u16string& address = client.table.WebPageUrl;
    std::transform(address.begin(), address.end(), bytes.begin(), [](char16_t c) { return static_cast<char>(c); });
    client.view.WebBrowser1->Navigate(std::string_view(bytes.data(), address.size()));
    client.view.WebBrowser1->Show();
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
    t.CountdownDefault = t.HiddenMode ? kHiddenCountdownDefault : frame[offset::kParam11];
    TryStep([&] {
        ReadByteText(client.gbk, frame, kWebPageAt, kWebPageLength, t.WebPageUrl);
        if (!IsWebAddress(t.WebPageUrl)) t.WebPageUrl.clear();
    });
    TryStep([&] {
        if (!t.WebPageUrl.empty()) ShowWebPage(client);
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
    switch (frame[offset::kParam15]) {
        case kAccepted:
            LoginAccepted(client, frame);
            break;
        case kGameNotStarted:
            LoginRefused(client, kStartFailedLine);
            break;
        default:
            LoginRefused(client, kVerificationLine);
            break;
    }
}

void ReconnectAnswer(TableContext& client, const Frame& frame) {
    if (frame[offset::kParam15] == kAccepted) {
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
    ReadMixedGbkText(client.gbk, frame, kNoticeAt, kNoticeLength, MessageWindowText(client.view));
    OpenMessageWindow(client.view);
    DropTable(client);
}

bool IsWebAddress(const std::u16string& address) {
    // Printable ASCII only: no blanks, no control characters, nothing a pane could read as a second command.
    for (char16_t c : address) {
        if (c <= u' ' || c > u'~') return false;
    }
    for (std::u16string_view scheme : {std::u16string_view(u"http://"), std::u16string_view(u"https://")}) {
        if (address.size() > scheme.size() && StartsWithNoCase(address, scheme)) return true;
    }
    return false;
}

}  // namespace tandrel
