/*
 * Turns what stands in the chat box into an outgoing line and keeps the address in front of it
 * consistent while the player edits. A face click stores the prefix and seat bit in ChatState;
 * Enter or the send button passes the box text through ComposeChatText into ChatOutText and queues
 * a frame. Erasing an address takes two events: the key press saves the old text and arms a flag,
 * and the change event that follows acts on it. InitChat must have wired the timer, since its tick
 * reopens the lock Enter closes.
 */
#include "chat/chat_input.h"

#include "chat/chat_history.h"
#include "state/chat.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "view/hidden_mode.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/chat_message.h"
#include "wire/outgoing.h"

namespace tandrel {

namespace {

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr std::size_t kHistoryLimit = 100;
constexpr char16_t kSaidTo[] = u"说 ：";
constexpr char16_t kSaid[] = u"说道： ";

// Strips only the ordinary space: "  hi " becomes "hi", and text of nothing but spaces becomes
// empty.
std::u16string_view TrimBlanks(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

// Nothing but the address (or, with no address, nothing but blanks) is not worth sending.
bool WorthSending(const Chat& chat, std::u16string_view body) {
    return !body.empty() && TrimBlanks(body) != chat.state.AddressPrefix;
}

// The size test is needed because substr throws when its start lies past the end.
std::u16string DropFront(const std::u16string& text, std::size_t count) {
    return count >= text.size() ? std::u16string() : text.substr(count);
}

void SetBoxText(TableView& view, const std::u16string& text) {
    Item& box = view.ui.main.Chat;
    view.MainForm.SetText(box, text);
    view.MainForm.SetCaret(box, static_cast<int>(text.size()));
}

void QueueTypedLine(TableState& table, Transport& transport, Chat& chat, const std::u16string& body) {
    // Composing comes first because it reads the prefix that the next line clears. The frame gets
    // only seat and addressee here; the words wait in ChatOutText.
    const std::uint8_t addressee = ComposeChatText(table, transport, chat, body, body, false);
    chat.state.AddressPrefix.clear();
    Frame frame = ChatFrame(table.Seats[0].SeatBit, chat_line::kTyped, 0, addressee);
    QueueFrame(transport.out, frame);
}

void Enter(TableView& view, TableState& table, Transport& transport, Chat& chat, const LaunchParameters& launch) {
    if (launch.Spectator) return;
    const std::u16string body = view.ui.main.Chat.caption;
    if (chat.state.ChatReady) {
        chat.state.ChatReady = false;
        // The lock starts before the text is judged, so Enter on blanks or a bare address also
        // costs the wait and leaves the box as it was.
        chat.TimerChat->SetEnabled(true);
        if (!WorthSending(chat, body)) return;
        SetBoxText(view, u"");
        QueueTypedLine(table, transport, chat, body);
    } else if (!body.empty()) {
        AddHistoryLine(view, kTooFastLine);
        SetBoxText(view, u"");
    }
}

void Backspace(TableView& view, Chat& chat) {
    if (chat.state.AddressPrefix.empty()) return;
    const Item& box = view.ui.main.Chat;
    chat.state.TextBeforeErase = box.caption;
    // With a selection its start counts, otherwise the caret. For the seven-character prefix
    // "你对Bo说 ：" a caret at 7 arms the erase, while at 8 Backspace removes one character of the
    // message.
    const int before = box.selectionLength > 0 ? box.selectionStart : box.caret;
    if (before <= static_cast<int>(chat.state.AddressPrefix.size())) chat.state.PrefixEraseArmed = true;
}

}  // namespace

void InitChat(Chat& chat) {
    chat.TimerChat->SetInterval(kChatLockMs);
    chat.TimerChat->SetTick([&] {
        // Switching the timer off makes each run a single shot; the next Enter that finds the lock
        // open starts it again.
        chat.TimerChat->SetEnabled(false);
        chat.state.ChatReady = true;
    });
}

void ChatFaceClick(TableView& view, TableState& table, Chat& chat, int position) {
    // Position 0 is the player's own seat, so only 1 to kSeatCount - 1 can be addressed; the
    // bounds also guard both array lookups below.
    if (!table.SessionLive || position <= 0 || position >= kSeatCount) return;
    const std::u16string& name = table.Players[static_cast<std::size_t>(position)].NickName;
    if (name.empty()) return;
    ChatState& s = chat.state;
    std::u16string prefix = u"你对" + name + kSaidTo;
    Item& box = view.ui.main.Chat;
    s.TextBeforeAddress = box.caption;
    s.AddressSeatBit = table.Seats[static_cast<std::size_t>(position)].SeatBit;
    // A second click swaps the address and keeps the message: "你对Bo说 ：hi" becomes "你对Cy说 ：hi".
    // This must run while AddressPrefix still holds the old address.
    if (!box.caption.empty() && s.TextBeforeAddress.find(s.AddressPrefix) != std::u16string::npos)
        s.TextBeforeAddress = DropFront(s.TextBeforeAddress, s.AddressPrefix.size());
    s.AddressPrefix = std::move(prefix);
    SetBoxText(view, s.AddressPrefix + s.TextBeforeAddress);
    view.MainForm.SetFocus(box);
}

void ChatKeyPress(TableView& view, TableState& table, Transport& transport, Chat& chat, const LaunchParameters& launch,
                  int key) {
    Item& history = view.ui.Talk.Text1;
    // Emptied before the key is handled, so a too-fast notice added by this same Enter stays in
    // the list.
    if (history.entries.size() > kHistoryLimit) view.ui.Talk.form.ClearEntries(history);
    if (key == kEnterKey) Enter(view, table, transport, chat, launch);
    if (key == kBackspaceKey) Backspace(view, chat);
}

void ChatKeyDown(ProgramHost& host, TableView& view, TableState& table, int key) {
    if (key != kHideKey) return;
    for (Form* window : {&view.ui.Information.form, &view.ui.Talk.form, &view.ui.huifu.form, &view.ui.VosSet.form,
                         &view.frmExit, &view.ui.Hero.form}) {
        if (window->visible) window->Hide();
    }
    EnterHiddenMode(host, view, table);
}

void ChatChange(TableView& view, Chat& chat) {
    ChatState& s = chat.state;
    if (!s.PrefixEraseArmed) return;
    s.PrefixEraseArmed = false;
    // The rest comes from the text saved before the key, since the box has already lost a
    // character: "你对Bo说 ：hi" leaves "hi".
    const std::u16string rest = DropFront(s.TextBeforeErase, s.AddressPrefix.size());
    s.AddressPrefix.clear();
    s.AddressSeatBit = 0;
    s.TextBeforeAddress.clear();
    SetBoxText(view, rest);
}

void ChatSendButton(TableView& view, TableState& table, Transport& transport, Chat& chat) {
    const std::u16string body = view.ui.main.Chat.caption;
    // Cleared before the check, so unlike with Enter, blanks or a bare address vanish from the box
    // too.
    SetBoxText(view, u"");
    if (!WorthSending(chat, body)) return;
    QueueTypedLine(table, transport, chat, body);
}

std::uint8_t ComposeChatText(TableState& table, Transport& transport, Chat& chat, std::u16string body,
                             std::u16string_view boxText, bool phrase) {
    const ChatState& s = chat.state;
    const std::u16string& ownName = table.Players[0].NickName;
    std::uint8_t addressee = 0;
    // The address counts only while the box still contains it unbroken; once edited, the line goes
    // out as plain speech with addressee 0.
    if (!s.AddressPrefix.empty() && boxText.find(s.AddressPrefix) != std::u16string_view::npos) {
        // A phrase comes without the address in front, so cutting the prefix's length would eat
        // its own words.
        if (!phrase) body = DropFront(body, s.AddressPrefix.size());
        addressee = s.AddressSeatBit;
        // With no seat bit the text itself must say who speaks to whom: substr(1) drops "你", so
        // Ann's "hi" to Bo becomes "Ann对Bo说 ：hi". With a seat bit the body stays bare.
        if (addressee == 0) body = ownName + s.AddressPrefix.substr(1) + body;
    } else {
        body = ownName + kSaid + body;
    }
    transport.net.ChatOutText = std::move(body);
    return addressee;
}

}  // namespace tandrel
