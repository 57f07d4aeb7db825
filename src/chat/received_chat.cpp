/*
 * Takes a decoded chat message to the screen. A line from a seat is turned to the viewer's side,
 * filtered and passed to ShowChatLine, which feeds both the history and the strip; a phrase first
 * goes to the speaker's bubble and to the voice player. Positions are screen positions, where 0 is
 * the viewer, and the same index serves players, bubbles and voices. A line from another seat also
 * sets the blink fields in the transport's pump.
 */
#include "chat/received_chat.h"

#include <string>

#include "chat/chat_filter.h"
#include "chat/chat_history.h"
#include "chat/chat_wrapping.h"
#include "chat/phrase_window.h"
#include "chat/speech_bubbles.h"
#include "chat/voice_file_name.h"
#include "platform/ports/desktop.h"
#include "rules/seat_bits.h"
#include "sound/voice_phrases.h"
#include "state/chat.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "view/form.h"
#include "view/resource_paths.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

constexpr std::size_t kStripCharacters = 45;
constexpr char16_t kSaid[] = u"说道： ";
constexpr char16_t kYou[] = u"你";
// What a bubble is given: the fade's top opacity, its steps in and out, and the ticks it holds.
constexpr int kBubbleOpacity = 210;
constexpr int kBubbleFadeIn = 8;
constexpr int kBubbleFadeOut = 4;
// Measured on the bubble's FadeClock, which rises by kBubbleFadeIn at each tick, so 2000 spans 250
// ticks.
constexpr int kBubbleHold = 2000;
constexpr int kBlinkSteps = 8;

void ReplaceAll(std::u16string& text, const std::u16string& what, std::u16string_view with) {
    // An empty search text matches everywhere without moving forward, so the loop would never end;
    // a player's name may be empty.
    if (what.empty()) return;
    std::u16string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from);
    text = std::move(out);
}

void ShowPhrase(TableView& view, TableState& table, TableSounds& sounds, Chat& chat, const ResourcePaths& resourcePaths,
                GbkCodec& gbk, Desktop& desktop, const chat_line::Message& message, int position) {
    LoadPhrases(view, chat, gbk, desktop);
    const Item& list = message.list == 1 ? view.ui.huifu.List1 : view.ui.huifu.List2;
    // Phrase numbers count from 1. A 0 would wrap to the largest index here, and the test on the
    // next line turns it into an empty phrase.
    const std::size_t item = static_cast<std::size_t>(message.phrase) - 1;
    const std::u16string phrase = message.phrase >= 1 && item < list.entries.size() ? list.entries[item] : u"";
    if (phrase.empty() || view.MainForm.minimized) return;
    // Builds the bubble on the first phrase and does nothing later; the Show below brings back one
    // that was hidden since.
    ShowBubble(view, chat, position);
    view.MainForm.SetFocus(view.ui.main.Chat);
    if (Form* bubble = view.speakBoxes[static_cast<std::size_t>(position)]) {
        bubble->Show();
        showMe(view, chat, position, position, phrase, kBubbleOpacity, kBubbleFadeIn, kBubbleFadeOut, kBubbleHold);
    }
    if (!sounds.switches.FunctionSoundOn) return;
    const std::string file =
        VoiceFileName(table.Players[static_cast<std::size_t>(position)], message.list, message.phrase);
    if (!view.MainForm.minimized) PlayVoicePhrase(sounds.port, resourcePaths.VoiceFolder + file, position);
}

std::u16string LineFromViewersSide(TableState& table, const chat_line::Message& message, std::u16string text,
                                   int position) {
    const std::u16string& ownName = table.Players[0].NickName;
    // The sender left the names out, so they are added here. Bob's "hi" to Ann reads "你对Ann说道： hi"
    // for Bob, "Bob对你说道： hi" for Ann and has both names for the others.
    if (message.addressee != 0) {
        const int addressed = ScreenPosition(message.addressee, table.Seats[0].SeatBit);
        std::u16string line = table.Players[static_cast<std::size_t>(position)].NickName + u"对" +
                              table.Players[static_cast<std::size_t>(addressed)].NickName + kSaid + text;
        if (position == 0) ReplaceAll(line, ownName, kYou);
        if (addressed == 0) ReplaceAll(line, ownName, kYou);
        return line;
    }
    // Here the sender has already put the name in front, so the viewer's own "Bob说道： hi" becomes
    // "你说道： hi".
    if (position == 0) ReplaceAll(text, ownName, kYou);
    return text;
}

}  // namespace

void ChatLineReceived(TableView& view, TableState& table, Transport& transport, TableSounds& sounds, Chat& chat,
                      const ResourcePaths& resourcePaths, GbkCodec& gbk, Desktop& desktop,
                      const chat_line::Message& message) {
    std::u16string text;
    DecodeMixedGbk(gbk, message.text, text);
    // Without a bit among the low four there is no seat to turn into a position, so the text is
    // shown as decoded and the steps below are skipped.
    if ((message.seat & 0x0F) == 0) {
        ShowChatLine(view, text);
        return;
    }
    const int position = ScreenPosition(message.seat, table.Seats[0].SeatBit);
    if (table.Seats[0].SeatBit != 0 && (message.list == 1 || message.list == 2))
        ShowPhrase(view, table, sounds, chat, resourcePaths, gbk, desktop, message, position);
    // The filter comes last: run earlier, it could change a nickname that contains a listed word,
    // and ReplaceAll would no longer find it.
    ShowChatLine(view, FilterText(LineFromViewersSide(table, message, text, position)));
    if (position != 0) {
        transport.pump.BlinkCount = kBlinkSteps;
        transport.pump.BlinkPending = true;
        transport.pump.BlinkTick = 0;
    }
}

void ShowChatLine(TableView& view, const std::u16string& line) {
    // An empty line wraps to nothing and leaves the history alone, but still takes a row of the
    // strip below.
    for (const std::u16string& wrapped : WrappedLines(line, kHistoryWrapWidth)) AddHistoryLine(view, wrapped);
    Form& main = view.MainForm;
    Item& upper = view.ui.main.Sysmsg[0];
    Item& lower = view.ui.main.Sysmsg[1];
    Item* target = &upper;
    // Lines A, B, C in turn: A goes to the upper row, B to the lower; for C, B moves up and C
    // takes the lower row.
    if (!lower.entries.empty()) {
        const std::u16string moved = lower.entries.front();
        main.ClearEntries(upper);
        main.AddEntry(upper, moved);
        target = &lower;
    } else if (!upper.entries.empty()) {
        target = &lower;
    }
    main.ClearEntries(*target);
    // The cut counts characters, not widths, and affects the strip alone; the history has the
    // whole line.
    main.AddEntry(*target, line.substr(0, kStripCharacters));
}

}  // namespace tandrel
