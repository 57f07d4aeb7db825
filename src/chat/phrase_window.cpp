/*
 * Loads the two phrase lists, shows one of them at a time and sends a chosen phrase as a list
 * number and an item number. TogglePhraseList and SendPhrase both call LoadPhrases first, so
 * whichever runs first fills the lists. The text of a sent phrase also goes through
 * ComposeChatText, which must see the chat box and the address before SendPhrase clears them.
 */
#include "chat/phrase_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "chat/chat_history.h"
#include "chat/chat_input.h"
#include "platform/ports/desktop.h"
#include "records/ini_file.h"
#include "state/chat.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "text/gbk.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/outgoing.h"

namespace tandrel {

namespace {

constexpr char kPhraseFile[] = "chat.ini";

// The leading decimal number of a value ("3x" is 3, "2.5" is 2 by rounding half to even, "x" is 0), as a 16-bit
// count; a count that does not fit reads as none.
int PhraseCount(const std::u16string& value) {
    std::string digits;
    for (char16_t ch : value) {
        const bool digit = ch >= u'0' && ch <= u'9';
        // Accepts one decimal point, and a sign only in front; the first other character ends the
        // number.
        if (!digit && !(ch == u'.' && digits.find('.') == std::string::npos) &&
            !(digits.empty() && (ch == u'-' || ch == u'+'))) {
            break;
        }
        digits.push_back(static_cast<char>(ch));
    }
    double number = 0;
    try {
        number = digits.empty() ? 0 : std::stod(digits);
    } catch (const std::exception&) {
        // A lone "-" or "." passes the scan but is no number, and too many digits overflow a
        // double; stod throws for both, and the count is 0.
        number = 0;
    }
    const double count = std::nearbyint(number);
    // The limit is tested on the double, before the cast, because converting a value outside int's
    // range is undefined. "40000" and "-3" both give 0.
    return count > 32767 ? 0 : static_cast<int>(std::max(0.0, count));
}

void LoadList(const IniFile& ini, const std::u16string& section, Form& window, Item& list) {
    const int count = PhraseCount(ini.GetIniKey(section, u"num"));
    for (int i = 1; i <= count; ++i) {
        // Keys in the file count from 1. They are plain decimal digits, so widening them char by
        // char is exact.
        const std::string key = std::to_string(i);
        window.AddEntry(list, ini.GetIniKey(section, std::u16string(key.begin(), key.end())));
    }
}

Item& ListOf(TableView& view, int list) { return list == 1 ? view.ui.huifu.List1 : view.ui.huifu.List2; }

void ShowOnly(TableView& view, int list) {
    Form& window = view.ui.huifu.form;
    window.SetVisible(ListOf(view, list), true);
    // 3 - list names the other list: 2 for 1, and 1 for 2.
    window.SetVisible(ListOf(view, 3 - list), false);
}

}  // namespace

void LoadPhrases(TableView& view, Chat& chat, GbkCodec& gbk, Desktop& desktop) {
    if (chat.state.PhrasesLoaded) return;
    // Set before the file is looked for, so a missing file is not searched for again on later
    // calls.
    chat.state.PhrasesLoaded = true;
    const std::filesystem::path file = std::filesystem::path(desktop.ProgramFolder()) / kPhraseFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const IniFile ini(file.string(), gbk);
    Form& window = view.ui.huifu.form;
    LoadList(ini, u"Phrase1", window, view.ui.huifu.List1);
    LoadList(ini, u"Phrase2", window, view.ui.huifu.List2);
}

void TogglePhraseList(TableView& view, Chat& chat, GbkCodec& gbk, Desktop& desktop, int list) {
    if (list != 1 && list != 2) return;
    LoadPhrases(view, chat, gbk, desktop);
    // The history is placed by the same PlaceChatWindow rule and could cover the same spot, so it
    // gives way first.
    if (view.ui.Talk.form.visible) view.ui.Talk.form.Hide();
    Form& window = view.ui.huifu.form;
    if (!window.visible) {
        window.Show();
        PlaceChatWindow(view, window, view.ScaleX);
        ShowOnly(view, list);
    } else if (ListOf(view, list).visible) {
        window.Hide();
    } else {
        ShowOnly(view, list);
    }
}

void SendPhrase(TableView& view, TableState& table, Transport& transport, Chat& chat, GbkCodec& gbk, Desktop& desktop,
                int list) {
    if (list != 1 && list != 2) return;
    LoadPhrases(view, chat, gbk, desktop);
    const Item& phrases = ListOf(view, list);
    const int selected = phrases.selected;
    if (selected < 0 || selected >= static_cast<int>(phrases.entries.size())) return;
    Item& box = view.ui.main.Chat;
    const std::uint8_t addressee =
        ComposeChatText(table, transport, chat, phrases.entries[static_cast<std::size_t>(selected)], box.caption, true);
    // The item number counts from 1, as typed lines send 0 there: the third phrase, index 2, goes
    // out as 3, and the receiver subtracts 1 again.
    Frame frame = ChatFrame(table.Seats[0].SeatBit, static_cast<std::uint8_t>(list),
                            static_cast<std::uint8_t>(selected + 1), addressee);
    view.MainForm.SetText(box, u"");
    chat.state.AddressPrefix.clear();
    QueueFrame(transport.out, frame);
    view.ui.huifu.form.Hide();
}

}  // namespace tandrel
