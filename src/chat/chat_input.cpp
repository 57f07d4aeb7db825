#include "chat/chat_input.h"

#include "chat/chat_history.h"
#include "state/timings.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "wire/chat_message.h"
#include "wire/outgoing.h"

namespace tandrel {

namespace {

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr std::size_t kHistoryLimit = 100;
constexpr char16_t kSaidTo[] = u"说 ：";
constexpr char16_t kSaid[] = u"说道： ";

std::u16string_view TrimBlanks(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

// Nothing but the address (or, with no address, nothing but blanks) is not worth sending.
bool WorthSending(const TableContext& c, std::u16string_view body) {
    return !body.empty() && TrimBlanks(body) != c.chat.AddressPrefix;
}

std::u16string DropFront(const std::u16string& text, std::size_t count) {
    return count >= text.size() ? std::u16string() : text.substr(count);
}

void SetBoxText(TableContext& c, const std::u16string& text) {
    Item& box = c.view.ui.main.Chat;
    c.view.MainForm.SetText(box, text);
    c.view.MainForm.SetCaret(box, static_cast<int>(text.size()));
}

void QueueTypedLine(TableContext& c, const std::u16string& body) {
    const std::uint8_t addressee = ComposeChatText(c, body, body, false);
    c.chat.AddressPrefix.clear();
    Frame frame = ChatFrame(c.table.Seats[0].SeatBit, chat_line::kTyped, 0, addressee);
    QueueFrame(c.out, frame);
}

void Enter(TableContext& c) {
    if (c.launch.Spectator) return;
    const std::u16string body = c.view.ui.main.Chat.caption;
    if (c.chat.ChatReady) {
        c.chat.ChatReady = false;
        c.TimerChat.SetEnabled(true);
        if (!WorthSending(c, body)) return;
        SetBoxText(c, u"");
        QueueTypedLine(c, body);
    } else if (!body.empty()) {
        AddHistoryLine(c, kTooFastLine);
        SetBoxText(c, u"");
    }
}

void Backspace(TableContext& c) {
    if (c.chat.AddressPrefix.empty()) return;
    const Item& box = c.view.ui.main.Chat;
    c.chat.TextBeforeErase = box.caption;
    const int before = box.selectionLength > 0 ? box.selectionStart : box.caret;
    if (before <= static_cast<int>(c.chat.AddressPrefix.size())) c.chat.PrefixEraseArmed = true;
}

}  // namespace

void InitChat(TableContext& c) {
    c.TimerChat.SetInterval(kChatLockMs);
    c.TimerChat.SetTick([&c] {
        c.TimerChat.SetEnabled(false);
        c.chat.ChatReady = true;
    });
}

void ChatFaceClick(TableContext& c, int position) {
    if (!c.table.SessionLive || position <= 0 || position >= kSeatCount) return;
    const std::u16string& name = c.table.Players[static_cast<std::size_t>(position)].NickName;
    if (name.empty()) return;
    ChatState& s = c.chat;
    std::u16string prefix = u"你对" + name + kSaidTo;
    Item& box = c.view.ui.main.Chat;
    s.TextBeforeAddress = box.caption;
    s.AddressSeatBit = c.table.Seats[static_cast<std::size_t>(position)].SeatBit;
    if (!box.caption.empty() && s.TextBeforeAddress.find(s.AddressPrefix) != std::u16string::npos)
        s.TextBeforeAddress = DropFront(s.TextBeforeAddress, s.AddressPrefix.size());
    s.AddressPrefix = std::move(prefix);
    SetBoxText(c, s.AddressPrefix + s.TextBeforeAddress);
    c.view.MainForm.SetFocus(box);
}

void ChatKeyPress(TableContext& c, int key) {
    Item& history = c.view.ui.Talk.Text1;
    if (history.entries.size() > kHistoryLimit) c.view.ui.Talk.form.ClearEntries(history);
    if (key == kEnterKey) Enter(c);
    if (key == kBackspaceKey) Backspace(c);
}

void ChatChange(TableContext& c) {
    ChatState& s = c.chat;
    if (!s.PrefixEraseArmed) return;
    s.PrefixEraseArmed = false;
    const std::u16string rest = DropFront(s.TextBeforeErase, s.AddressPrefix.size());
    s.AddressPrefix.clear();
    s.AddressSeatBit = 0;
    s.TextBeforeAddress.clear();
    SetBoxText(c, rest);
}

void ChatSendButton(TableContext& c) {
    const std::u16string body = c.view.ui.main.Chat.caption;
    SetBoxText(c, u"");
    if (!WorthSending(c, body)) return;
    QueueTypedLine(c, body);
}

std::uint8_t ComposeChatText(TableContext& c, std::u16string body, std::u16string_view boxText, bool phrase) {
    const ChatState& s = c.chat;
    const std::u16string& ownName = c.table.Players[0].NickName;
    std::uint8_t addressee = 0;
    if (!s.AddressPrefix.empty() && boxText.find(s.AddressPrefix) != std::u16string_view::npos) {
        if (!phrase) body = DropFront(body, s.AddressPrefix.size());
        addressee = s.AddressSeatBit;
        if (addressee == 0) body = ownName + s.AddressPrefix.substr(1) + body;
    } else {
        body = ownName + kSaid + body;
    }
    c.net.ChatOutText = std::move(body);
    return addressee;
}

}  // namespace tandrel
