// A seated table for the chat: four named players whose seats all have their bits, the session live, and short
// ways to type into the chat box, press its keys, read the chat frames queued for the server and hand the client
// the lines the server relays.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "table/round_fixture.h"
#include "wire/chat_message.h"
#include "wire/rings.h"

namespace tandrel {

struct SentChat {
    chat_line::Message message;
    std::u16string text;
};

class ChatFixture : public ::testing::Test {
protected:
    // The table laid out on a screen of that size.
    explicit ChatFixture(int width = 1024, int height = 768) : table(width, height) {
        for (int p = 0; p < kPositions; ++p) table.Table().Seats[p].SeatBit = RoundTable::SeatOf(p);
        table.Table().SessionLive = true;
        // As the seating leaves it: the window up, the message lines free for the chat.
        Main().minimized = false;
        for (int line = 0; line < 2; ++line) Main().ClearEntries(table.Ctl("Sysmsg", line));
    }

    Client& C() { return *table.client; }
    Form& Main() { return table.Main(); }
    Item& Box() { return table.Ctl("Chat"); }
    Item& History() { return table.client->view.ui.Talk.Text1; }
    MainFormControls& Ui() { return table.client->view.ui.main; }

    // What typing leaves in the box: the text, with the caret at its end.
    void Type(const std::u16string& text) {
        Main().SetText(Box(), text);
        Main().SetCaret(Box(), static_cast<int>(text.size()));
        table.client->OnTextChanged(TextChangeEvent{&Main(), &Box()});
    }
    // A key that types a character into the box (a letter, Enter, Backspace).
    void Press(int key) { Key(key, true); }
    // A key that types nothing there: a function key, an arrow, Alt.
    void PressNonTyping(int key) { Key(key, false); }
    void Key(int key, bool typed) {
        KeyEvent event;
        event.form = &Main();
        event.item = &Box();
        event.key = key;
        event.typed = typed;
        table.client->OnKey(event);
    }
    // An event on a control as the shell reports it.
    void Click(const Form& form, const Item& control, MouseAction action = MouseAction::Click, int entry = -1) {
        ItemEvent event;
        event.form = &form;
        event.item = &control;
        event.action = action;
        event.entry = entry;
        table.client->OnItemEvent(event);
    }

    // Every chat frame queued since the last call, oldest first.
    std::vector<SentChat> Sent() {
        std::vector<SentChat> sent;
        NetState& net = table.client->transport.net;
        while (TakeSendFrame(net)) {
            const chat_line::Message message = chat_line::Read(net.SendBuffer);
            if (net.SendBuffer[offset::kType] != chat_line::kType) continue;
            sent.push_back({message, table.client->gbk.GbkToText(message.text)});
        }
        return sent;
    }

    // A line as the server relays it: from the seat of `from` (a screen position, or -1 for the server itself).
    Frame Relayed(int from, const std::u16string& text, std::uint8_t list = 0, std::uint8_t phrase = 0,
                  std::uint8_t addressee = 0) {
        chat_line::Message message{from < 0 ? std::uint8_t{0} : RoundTable::SeatOf(from), list, phrase, addressee,
                                   table.client->gbk.TextToGbk(text)};
        Frame frame{};
        chat_line::Write(frame, message);
        return frame;
    }

    // A phrase file beside the program, written in GBK.
    void WritePhraseFile(const std::u16string& content) { WritePhraseFile(content, table); }
    void WritePhraseFile(const std::u16string& content, RoundTable& into) {
        folder = std::filesystem::temp_directory_path() /
                 ("tandrel-chat-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        const std::vector<std::uint8_t> bytes = table.client->gbk.TextToGbk(content);
        std::ofstream(folder / "chat.ini", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        into.fake.desktop.SetProgramFolder(folder.string());
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    RoundTable table;
    std::filesystem::path folder;
};

inline constexpr int kEnter = 13;
inline constexpr int kBackspace = 8;

}  // namespace tandrel
