// Typing and sending in the chat box: the address a face click puts in front, Backspace into it, the 800 ms lock
// of Enter, the send button, and how the text of the outgoing line is made.
#include "chat/chat_input.h"

#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "table/action_buttons.h"
#include "table/table_keys.h"

namespace tandrel {
namespace {

// The address is seven characters long: five, then a blank and a full-width colon. A click on the
// face at position 3 gives this one, at position 1 the next; caret places and cuts below are
// counted against that 7.
constexpr char16_t kAddressRight[] = u"你对右边说 ：";
constexpr char16_t kAddressLeft[] = u"你对左边说 ：";

using ChatInputTest = ChatFixture;

// With no address set, the own name and "说道： " go in front of the typed text, and addressee 0
// stands for the whole table.
TEST_F(ChatInputTest, EnterSendsTheTypedLineAfterTheOwnNameToEverybody) {
    Type(u"大家好");
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"自己说道： 大家好");
    EXPECT_EQ(sent[0].message.seat, kOwnSeatBit);
    EXPECT_EQ(sent[0].message.list, 0);
    EXPECT_EQ(sent[0].message.phrase, 0);
    EXPECT_EQ(sent[0].message.addressee, 0);
    EXPECT_TRUE(Box().caption.empty());
}

// Once a player is addressed, the seat bit in the frame carries the addressee, so neither the own
// name nor the address goes into the text.
TEST_F(ChatInputTest, AFaceClickAddressesThatPlayerAndEnterSendsOnlyTheText) {
    Type(u"hi");
    Click(Main(), Ui().Tou[3]);
    EXPECT_EQ(Box().caption, std::u16string(kAddressRight) + u"hi");
    // The caret lands behind both the address and the text already typed, here at 7 + 2 = 9, so
    // typing simply goes on.
    EXPECT_EQ(Box().caret, static_cast<int>(Box().caption.size()));
    EXPECT_EQ(Main().FocusItem(), &Box());
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"hi");
    EXPECT_EQ(sent[0].message.addressee, RoundTable::SeatOf(3));
    // The send also drops the address, so the next line goes to everybody again unless a face is
    // clicked anew.
    EXPECT_TRUE(C().chat.state.AddressPrefix.empty());
}

// Each case breaks just one condition of addressing: the face must be another player's, the
// session live and the chair's player named.
TEST_F(ChatInputTest, FaceClicksThatDoNotAddress) {
    struct Case {
        const char* what;
        int position;
        bool live;
        bool named;
    };
    for (const Case c :
         {Case{"own face", 0, true, true}, Case{"not live", 1, false, true}, Case{"empty chair", 2, true, false}}) {
        table.Table().SessionLive = c.live;
        const std::u16string name = table.Table().Players[c.position].NickName;
        if (!c.named) table.Table().Players[c.position].NickName.clear();
        ChatFaceClick(table.client->view, table.client->table, table.client->chat, c.position);
        EXPECT_TRUE(Box().caption.empty()) << c.what;
        EXPECT_TRUE(C().chat.state.AddressPrefix.empty()) << c.what;
        // The table is shared by all the cases, so the name is put back before the next one;
        // SessionLive needs no such step because every case sets it.
        table.Table().Players[c.position].NickName = name;
    }
}

// The old address is taken off before the new one goes in front, so the two never pile up and the
// typed "ab" survives.
TEST_F(ChatInputTest, ASecondFaceClickReplacesTheFirstAddress) {
    Click(Main(), Ui().Tou[1]);
    Type(Box().caption + u"ab");
    Click(Main(), Ui().Tou[3]);
    EXPECT_EQ(Box().caption, std::u16string(kAddressRight) + u"ab");
}

// The send cuts by length, not by content: the first 7 characters of the box go, whatever they
// are. Here those are "xy" and the address's first five, which leaves its blank and colon before
// the "z". The addressee still comes from the click.
TEST_F(ChatInputTest, TextTypedBeforeTheAddressCutsTheAddressFromTheFrontWhenSent) {
    Click(Main(), Ui().Tou[1]);
    // "xy" typed at the box's start, in front of the 7-character address.
    Type(u"xy" + std::u16string(kAddressLeft) + u"z");
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u" ：z");
    EXPECT_EQ(sent[0].message.addressee, RoundTable::SeatOf(1));
}

// Blanks behind the address count as nothing to say. Enter then leaves the box as it was, unlike a
// line that is sent, yet the lock starts all the same.
TEST_F(ChatInputTest, NothingButTheAddressIsNotSentButStillLocks) {
    Click(Main(), Ui().Tou[1]);
    Type(std::u16string(kAddressLeft) + u"  ");
    Press(kEnter);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Box().caption, std::u16string(kAddressLeft) + u"  ");
    EXPECT_FALSE(C().chat.state.ChatReady);
}

TEST_F(ChatInputTest, BlanksAloneAreNotSent) {
    Type(u"   ");
    Press(kEnter);
    EXPECT_TRUE(Sent().empty());
}

// The lock runs from the Enter that started it, and a refused Enter does not renew it: 799 ms is
// too soon, and 1 ms later, at exactly 800, the next line goes out.
TEST_F(ChatInputTest, EnterWithin800msIsRefusedWithALineInTheHistoryAndTheTextIsLost) {
    Press(kEnter);  // on the empty box: sends nothing, but starts the lock
    table.fake.time.Advance(799);
    Type(u"too soon");
    Press(kEnter);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Box().caption.empty());
    ASSERT_FALSE(History().entries.empty());
    EXPECT_EQ(History().entries.back(), u"（发送消息太快！）");
    // The history is scrolled so that its newest line, the refusal, is the one at the top index.
    EXPECT_EQ(History().topIndex, static_cast<int>(History().entries.size()) - 1);
    table.fake.time.Advance(1);
    Type(u"now");
    Press(kEnter);
    EXPECT_EQ(Sent().size(), 1u);
}

// The spectator check belongs to the Enter key alone; the button's path sends the same text that
// Enter left standing in the box.
TEST_F(ChatInputTest, ASpectatorsEnterDoesNothingButTheSendButtonSends) {
    table.client->launch.Spectator = true;
    Type(u"hello");
    Press(kEnter);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Box().caption, u"hello");
    AnNiuClick(table.client->view, table.client->table, table.client->reconnect, table.client->transport,
               table.client->sounds, table.client->soundSettings, table.client->chat, *table.client->TimerDcard,
               table.client->launch, table.client->settings, table.client->gbk, table.client->ports.desktop,
               kSendButton);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(Box().caption.empty());
}

// The clock never advances here, so both clicks fall within the lock that the first Enter started.
// That Enter found an empty box and queued nothing, hence two frames and not three.
TEST_F(ChatInputTest, TheSendButtonNeitherObeysNorStartsTheLock) {
    Press(kEnter);
    Type(u"one");
    AnNiuClick(table.client->view, table.client->table, table.client->reconnect, table.client->transport,
               table.client->sounds, table.client->soundSettings, table.client->chat, *table.client->TimerDcard,
               table.client->launch, table.client->settings, table.client->gbk, table.client->ports.desktop,
               kSendButton);
    Type(u"two");
    AnNiuClick(table.client->view, table.client->table, table.client->reconnect, table.client->transport,
               table.client->sounds, table.client->soundSettings, table.client->chat, *table.client->TimerDcard,
               table.client->launch, table.client->settings, table.client->gbk, table.client->ports.desktop,
               kSendButton);
    EXPECT_EQ(Sent().size(), 2u);
}

// The button empties the box even when there is nothing to send, where Enter would leave the text.
// The address stays in the chat state although the box no longer shows it.
TEST_F(ChatInputTest, TheSendButtonWithOnlyTheAddressEmptiesTheBoxAndKeepsTheAddress) {
    Click(Main(), Ui().Tou[1]);
    AnNiuClick(table.client->view, table.client->table, table.client->reconnect, table.client->transport,
               table.client->sounds, table.client->soundSettings, table.client->chat, *table.client->TimerDcard,
               table.client->launch, table.client->settings, table.client->gbk, table.client->ports.desktop,
               kSendButton);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Box().caption.empty());
    EXPECT_EQ(C().chat.state.AddressPrefix, kAddressLeft);
}

// The erase takes two steps: the key press arms it while the caret is inside the address, and the
// text change that follows carries it out, putting back the text without the address.
TEST_F(ChatInputTest, BackspaceInsideTheAddressTakesTheWholeAddressAtOnce) {
    Type(u"abc");
    Click(Main(), Ui().Tou[1]);
    Main().SetCaret(Box(), 3);
    Press(kBackspace);
    // The box's own deletion of the character before the caret; the erase discards it.
    Type(std::u16string(kAddressLeft).erase(2, 1) + u"abc");
    EXPECT_EQ(Box().caption, u"abc");
    EXPECT_EQ(Box().caret, 3);
    EXPECT_TRUE(C().chat.state.AddressPrefix.empty());
    EXPECT_EQ(C().chat.state.AddressSeatBit, 0);
    // With the prefix and the seat bit both cleared, the line goes out under the own name like any
    // unaddressed one.
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"自己说道： abc");
}

// At caret 0 the box has nothing to delete, so no text change follows the key and the erase stays
// armed. The next change, here a typed "Q", sets it off and is lost with the address.
TEST_F(ChatInputTest, BackspaceAtTheStartStaysArmedAndTheNextChangeIsDiscarded) {
    Type(u"abc");
    Click(Main(), Ui().Tou[1]);
    Main().SetCaret(Box(), 0);
    Press(kBackspace);
    EXPECT_TRUE(C().chat.state.PrefixEraseArmed);
    Type(u"Q" + Box().caption);
    EXPECT_EQ(Box().caption, u"abc");
}

TEST_F(ChatInputTest, BackspaceBehindTheAddressOrASelectionStartingBehindItLeavesTheAddress) {
    Type(u"abc");
    Click(Main(), Ui().Tou[1]);
    // Two characters past the address, so at 9, between the "b" and the "c".
    const int behind = static_cast<int>(std::u16string(kAddressLeft).size()) + 2;
    Main().SetCaret(Box(), behind);
    Press(kBackspace);
    EXPECT_FALSE(C().chat.state.PrefixEraseArmed);
    // This selection begins at 1, inside the address, so Backspace arms the erase again.
    Main().SetSelection(Box(), 1, 5);
    Press(kBackspace);
    EXPECT_TRUE(C().chat.state.PrefixEraseArmed);
}

// The limit of 100 covers the whole outgoing text: 16 characters of name and 4 of "说道： " leave
// room for 80 of the 100 typed.
TEST_F(ChatInputTest, ALongLineIsCutToItsFirst100CharactersAfterTheName) {
    table.Table().Players[0].NickName = std::u16string(16, u'名');
    Type(std::u16string(100, u'x'));
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, std::u16string(16, u'名') + u"说道： " + std::u16string(80, u'x'));
}

// Only a typed character empties the history: an arrow, a function key or Alt pressed while the box has the
// keyboard, as the table's keys are, leaves it whole.
TEST_F(ChatInputTest, TypedCharactersEmptyAHistoryOfMoreThan100LinesAndOtherKeysDoNot) {
    // Exactly 100 lines are still kept; the history is emptied only by a typed key that finds more
    // than that, so the 101st line makes the difference.
    for (int i = 0; i < 100; ++i) Main().AddEntry(History(), u"line");
    Press('A');
    EXPECT_EQ(History().entries.size(), 100u);
    Main().AddEntry(History(), u"line");
    // Alt, Up, F2 and Shift.
    for (const int key : {kAltKey, 38, 113, 16}) {
        PressNonTyping(key);
        EXPECT_EQ(History().entries.size(), 101u) << "key " << key;
    }
    Press('A');
    EXPECT_TRUE(History().entries.empty());
}

// The box's own hide key only hides the windows over the table: the sound dialog keeps the toggles a later Cancel
// undoes, and the result window stays, unlike the table's F1, which unloads the one and closes the other.
TEST_F(ChatInputTest, F1InTheChatBoxHidesTheWindowsAndTheTableAndKeepsTheSoundDialogsToggles) {
    // These six windows are the ones the hide key must close; the result window is shown
    // separately because it has to stay open.
    auto& ui = table.client->view.ui;
    Form* hidden[] = {&ui.Information.form,        &ui.Talk.form, &ui.huifu.form, &ui.VosSet.form,
                      &table.client->view.frmExit, &ui.Hero.form};
    for (Form* window : hidden) window->Show();
    ui.suanfen.form.Show();
    C().soundSettings.Loaded = true;
    C().soundSettings.ToggledSinceOpen[1] = true;
    // A value other than 0 is set first, so that the 0 checked at the end can only come from the
    // hide key.
    table.Table().CountdownDefault = 15;
    PressNonTyping(kHideKey);
    for (Form* window : hidden) EXPECT_FALSE(window->visible) << window->Name();
    EXPECT_TRUE(ui.suanfen.form.visible) << "the result window is not the box's to close";
    EXPECT_TRUE(C().soundSettings.Loaded);
    EXPECT_TRUE(C().soundSettings.ToggledSinceOpen[1]) << "a later Cancel still undoes the toggle";
    EXPECT_TRUE(Main().minimized);
    EXPECT_TRUE(table.Table().HiddenMode);
    EXPECT_EQ(table.Table().CountdownDefault, 0);
}

// The order matters for the history's key: Alt has to come before the C, each as its own key
// event.
TEST_F(ChatInputTest, TheTablesKeysWorkInTheChatBox) {
    PressNonTyping(kEscapeKey);
    EXPECT_TRUE(table.client->view.frmExit.visible);
    PressNonTyping(kAltKey);
    Press(kChatHistoryKey);
    EXPECT_TRUE(table.client->view.ui.Talk.form.visible);
}

// A C typed and then Alt, as in Alt-Tab to another window, is not the history's key.
TEST_F(ChatInputTest, CTypedAndThenAltDoesNotOpenTheHistory) {
    Press(kChatHistoryKey);
    PressNonTyping(kAltKey);
    EXPECT_FALSE(table.client->view.ui.Talk.form.visible);
}

// Without a seat bit the frame cannot name the addressee, so the text has to. The own name takes
// the place of the address's first character, "你", and the line goes to everybody with addressee
// 0.
TEST_F(ChatInputTest, AnAddressWithoutASeatBitPutsTheOwnNameAndTheAddressInTheText) {
    table.Table().Seats[1].SeatBit = 0;
    Click(Main(), Ui().Tou[1]);
    Type(Box().caption + u"hi");
    Press(kEnter);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"自己对左边说 ：hi");
    EXPECT_EQ(sent[0].message.addressee, 0);
}

}  // namespace
}  // namespace tandrel
