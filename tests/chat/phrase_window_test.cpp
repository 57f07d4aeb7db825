// The phrase window: its lists read once from "chat.ini", the buttons that open and switch them, and a double
// click that sends a phrase; the chat history window beside it.
#include "chat/phrase_window.h"

#include <gtest/gtest.h>

#include "chat/chat_history.h"
#include "chat_fixture.h"

namespace tandrel {
namespace {

// Entries are counted from 0 here, while the file's keys and the sent phrase number start at 1:
// entry 1 is the phrase under key 2. List gives List1 for 1 and List2 for any other number.
class PhraseWindowTest : public ChatFixture {
protected:
    Form& Phrases() { return table.client->view.ui.huifu.form; }
    Form& Talk() { return table.client->view.ui.Talk.form; }
    Item& List(int n) { return n == 1 ? table.client->view.ui.huifu.List1 : table.client->view.ui.huifu.List2; }
    void DoubleClick(int list, int entry) { Click(Phrases(), List(list), MouseAction::DoubleClick, entry); }
};

TEST_F(PhraseWindowTest, CountsReadWithTheLeadingNumberRule) {
    struct Case {
        const char* num;
        std::size_t entries;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Reading stops at the first
    // character that is no part of a number, so 3x gives 3 and x3 gives 0. Zero, a negative count,
    // no text and 40000 leave the list empty.
    for (const Case c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"3x", 3}, Case{"x3", 0}, Case{"0", 0}, Case{"-2", 0},
                         Case{"", 0}, Case{"40000", 0}}) {
        // Each case needs its own table, because a client reads its lists once and would keep
        // those of the first case.
        RoundTable other;
        std::u16string file = u"[Phrase1]\r\nnum=";
        for (const char* ch = c.num; *ch != 0; ++ch) file.push_back(static_cast<char16_t>(*ch));
        // Only two keys are written whatever num says, so the size checked below follows num and
        // not the keys present.
        file += u"\r\n1=一\r\n2=二\r\n";
        WritePhraseFile(file, other);
        LoadPhrases(other.client->view, other.client->chat, other.client->gbk, other.client->ports.desktop);
        const auto& ui = other.client->view.ui.huifu;
        EXPECT_EQ(ui.List1.entries.size(), c.entries) << c.num;
        if (c.entries == 4) {
            EXPECT_EQ(ui.List1.entries[3], u"") << "a missing key gives an empty entry";
        }
        EXPECT_TRUE(ui.List2.entries.empty());
    }
}

TEST_F(PhraseWindowTest, AMissingFileGivesTwoEmptyListsAndDoubleClicksDoNothing) {
    LoadPhrases(table.client->view, table.client->chat, table.client->gbk, table.client->ports.desktop);
    EXPECT_TRUE(List(1).entries.empty());
    EXPECT_TRUE(List(2).entries.empty());
    DoubleClick(1, 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PhraseWindowTest, TheListsAreReadOncePerRun) {
    WritePhraseFile(u"[Phrase1]\r\nnum=1\r\n1=一\r\n");
    LoadPhrases(table.client->view, table.client->chat, table.client->gbk, table.client->ports.desktop);
    // A second reading would find two entries, so the size of 1 shows that the first lists were
    // kept.
    WritePhraseFile(u"[Phrase1]\r\nnum=2\r\n1=一\r\n2=二\r\n");
    LoadPhrases(table.client->view, table.client->chat, table.client->gbk, table.client->ports.desktop);
    EXPECT_EQ(List(1).entries.size(), 1u);
}

TEST_F(PhraseWindowTest, ThePhraseButtonsOpenSwitchAndClose) {
    Talk().Show();
    Click(Main(), Ui().imgword1);
    EXPECT_FALSE(Talk().visible);
    ASSERT_TRUE(Phrases().visible);
    EXPECT_TRUE(Phrases().topmost);
    EXPECT_TRUE(List(1).visible);
    EXPECT_FALSE(List(2).visible);
    const int left = Phrases().left;
    const int top = Phrases().top;
    // The window is moved by 150 units so that a switch that placed it anew would be noticed.
    Phrases().Place(left + 150, top, Phrases().width, Phrases().height);
    Click(Main(), Ui().imgword2);
    EXPECT_TRUE(Phrases().visible);
    EXPECT_FALSE(List(1).visible);
    EXPECT_TRUE(List(2).visible);
    EXPECT_EQ(Phrases().left, left + 150) << "switching lists does not move the window";
    // The button of the list already on view closes the window; the other button only switches.
    Click(Main(), Ui().imgword2);
    EXPECT_FALSE(Phrases().visible);
}

TEST_F(PhraseWindowTest, BothWindowsOpenOverTheLowerMiddleOfTheTable) {
    // The phrase window has to open first, since its button hides the history.
    Click(Main(), Ui().imgword1);
    ShowChatHistory(table.client->view);
    const Form& main = Main();
    // Form positions count 15 units to a pixel: on a surface 1000 pixels wide the left edge lies
    // 0.3 * 1000 * 15 = 4500 units into the surface. The cast cuts off the fraction, hence the
    // tolerance of one unit below.
    const int left = main.left + main.surfaceLeft * 15 + static_cast<int>(0.3 * main.SurfacePixelWidth() * 15);
    const int top = main.top + main.surfaceTop * 15 + static_cast<int>(0.66 * main.SurfacePixelHeight() * 15);
    for (Form* window : {&Phrases(), &Talk()}) {
        EXPECT_TRUE(window->visible);
        EXPECT_NEAR(window->left, left, 1);
        EXPECT_NEAR(window->top, top, 1);
    }
    ShowChatHistory(table.client->view);
    EXPECT_FALSE(Talk().visible);
    EXPECT_TRUE(Phrases().visible) << "the history leaves the phrase window alone";
}

TEST_F(PhraseWindowTest, TheSmallTablePlacesByTheWindowSize) {
    RoundTable small(800, 600);
    ShowChatHistory(small.client->view);
    const Form& main = small.Main();
    const Form& talk = small.client->view.ui.Talk.form;
    // Here the fractions are taken of the form's own height and width, which are already in units,
    // so no factor of 15 applies to them.
    EXPECT_NEAR(talk.top, main.top + main.surfaceTop * 15 + 0.6 * main.height, 1);
    EXPECT_NEAR(talk.left, main.left + main.surfaceLeft * 15 + 0.22 * main.width, 1);
}

TEST_F(PhraseWindowTest, ADoubleClickSendsThePhraseAndDiscardsTheTypedText) {
    WritePhraseFile(u"[Phrase1]\r\nnum=2\r\n1=一\r\n2=二\r\n[Phrase2]\r\nnum=1\r\n1=三\r\n");
    Click(Main(), Ui().imgword1);
    Type(u"typed");
    DoubleClick(1, 1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"自己说道： 二");
    EXPECT_EQ(sent[0].message.list, 1);
    EXPECT_EQ(sent[0].message.phrase, 2);
    EXPECT_EQ(sent[0].message.addressee, 0);
    EXPECT_TRUE(Box().caption.empty());
    EXPECT_FALSE(Phrases().visible);
}

TEST_F(PhraseWindowTest, APhraseToAnAddressCarriesTheAddresseeAndIgnoresTheLock) {
    WritePhraseFile(u"[Phrase2]\r\nnum=1\r\n1=三\r\n");
    Press(kEnter);  // the lock does not hold phrases back
    Click(Main(), Ui().imgword2);
    Click(Main(), Ui().Tou[3]);
    DoubleClick(2, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The seat number names the addressee, so the text is the bare phrase without speaker or
    // prefix.
    EXPECT_EQ(sent[0].text, u"三");
    EXPECT_EQ(sent[0].message.addressee, RoundTable::SeatOf(3));
    EXPECT_TRUE(C().chat.state.AddressPrefix.empty());
}

TEST_F(PhraseWindowTest, APhraseToAnAddressWithoutSeatBitCarriesNameAndAddress) {
    WritePhraseFile(u"[Phrase2]\r\nnum=1\r\n1=三\r\n");
    // Without a seat bit the addressee does not go out as a number: the field stays 0, as for a
    // phrase to everybody, and the text has to say who speaks to whom.
    table.Table().Seats[3].SeatBit = 0;
    Click(Main(), Ui().imgword2);
    Click(Main(), Ui().Tou[3]);
    DoubleClick(2, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"自己对右边说 ：三");
    EXPECT_EQ(sent[0].message.addressee, 0);
}

TEST_F(PhraseWindowTest, TheTopLabelsCloseTheirWindows) {
    Click(Main(), Ui().imgword1);
    Click(Phrases(), table.client->view.ui.huifu.Label1);
    EXPECT_FALSE(Phrases().visible);
    Click(Main(), Ui().Lbchat);
    EXPECT_TRUE(Talk().visible);
    Click(Talk(), table.client->view.ui.Talk.Label1);
    EXPECT_FALSE(Talk().visible);
}

TEST_F(PhraseWindowTest, AltThenCInTheHistoryClosesItInThatOrderOnlyWithNothingBetween) {
    struct Case {
        std::vector<int> keys;
        bool closed;
    };
    // 18, 67 and 65 are the key codes of Alt, C and A; the A in the last case breaks the pair.
    for (const Case& c : {Case{{18, 67}, true}, Case{{67, 18}, false}, Case{{18, 65, 67}, false}}) {
        Talk().Show();
        for (int key : c.keys) {
            KeyEvent event;
            event.form = &Talk();
            event.item = &History();
            event.key = key;
            table.client->OnKey(event);
        }
        EXPECT_EQ(!Talk().visible, c.closed) << c.keys.size();
        // A key 0 goes in between the cases so that the Alt that ends the second one cannot pair
        // with a key of the next.
        HistoryKeyDown(table.client->view, table.client->buttons, 0);
    }
}

}  // namespace
}  // namespace tandrel
