// Lines the server relays: read from the viewer's side, filtered, wrapped into the history, shown in the two-line
// strip, the chat button's blink; phrases also as a bubble and a voice.
#include "chat/received_chat.h"

#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "platform/fake/fake_sound.h"

namespace tandrel {
namespace {

// Relayed builds a frame as the server would send it, and Receive hands its message straight to
// ChatLineReceived, without the network queue. One call feeds several outputs: the history, the
// two Sysmsg lines, the blink state in transport.pump and, for a phrase number found in the own
// lists, a bubble window and a voice. The tests check these apart, since one can fail or be
// switched off while the others go on. Tests with phrases write this file before the first line
// arrives, as the lists are read once per client.
constexpr char16_t kPhrases[] = u"[Phrase1]\r\nnum=2\r\n1=你好\r\n2=快点\r\n[Phrase2]\r\nnum=1\r\n1=再见\r\n";

class ReceivedChatTest : public ChatFixture {
protected:
    void Receive(const Frame& frame) {
        ChatLineReceived(table.client->view, table.client->table, table.client->transport, table.client->sounds,
                         table.client->chat, table.client->resourcePaths, table.client->gbk,
                         table.client->ports.desktop, chat_line::Read(frame));
    }
    // Gives two strings even when a line has no entry, so a test can compare the whole strip at
    // once.
    std::vector<std::u16string> Strip() {
        return {table.Ctl("Sysmsg", 0).entries.empty() ? u"" : table.Ctl("Sysmsg", 0).entries[0],
                table.Ctl("Sysmsg", 1).entries.empty() ? u"" : table.Ctl("Sysmsg", 1).entries[0]};
    }
    std::vector<FakeSound::Call> VoiceLoads() {
        std::vector<FakeSound::Call> loads;
        for (const auto& call : table.fake.sound.Calls())
            if (call.op == FakeSound::Op::Load && call.channel > 0) loads.push_back(call);
        return loads;
    }
};

TEST_F(ReceivedChatTest, LinesReadFromTheViewersSide) {
    struct Case {
        const char* what;
        int from;
        std::u16string text;
        int addressed;  // screen position, -1 for everybody
        std::u16string line;
    };
    // Without an addressee the text already has its heading, and on an own line the name becomes 你
    // wherever it stands, even inside the message. With an addressee the heading is built here
    // from both seats, seen by the viewer. The word filter removes the word from a player's line
    // but leaves server text alone.
    const Case cases[] = {
        {"other's line as it came", 1, u"左边说道： hi", -1, u"左边说道： hi"},
        {"own line", 0, u"自己说道： 我是自己", -1, u"你说道： 我是你"},
        {"own line to the top", 0, u"hi", 2, u"你对对面说道： hi"},
        {"left to me", 1, u"hi", 0, u"左边对你说道： hi"},
        {"left to right", 1, u"hi", 3, u"左边对右边说道： hi"},
        {"server text unfiltered", -1, u"shit happens", -1, u"shit happens"},
        {"other's line filtered", 3, u"右边说道： shit", -1, u"右边说道： "},
    };
    for (const Case& c : cases) {
        const std::uint8_t addressee = c.addressed < 0 ? 0 : RoundTable::SeatOf(c.addressed);
        Receive(Relayed(c.from, c.text, 0, 0, addressee));
        ASSERT_FALSE(History().entries.empty()) << c.what;
        // The history keeps growing over the cases, so only its last line belongs to the current
        // one; each text is short enough not to wrap.
        EXPECT_EQ(History().entries.back(), c.line) << c.what;
        EXPECT_EQ(History().topIndex, static_cast<int>(History().entries.size()) - 1) << c.what;
    }
}

// The strip fills from the top and scrolls once both lines are taken: the third text pushes "one"
// out and moves "two" up.
TEST_F(ReceivedChatTest, TheStripShowsTheNewestLineBelowTheOneBefore) {
    Receive(Relayed(1, u"one"));
    EXPECT_EQ(Strip(), (std::vector<std::u16string>{u"one", u""}));
    Receive(Relayed(1, u"two"));
    EXPECT_EQ(Strip(), (std::vector<std::u16string>{u"one", u"two"}));
    Receive(Relayed(1, u"three"));
    EXPECT_EQ(Strip(), (std::vector<std::u16string>{u"two", u"three"}));
}

// The strip shows just the first wrapped piece, 45 characters; the other 15 are found in the
// history alone, behind the blank of a continuation line.
TEST_F(ReceivedChatTest, ALongLineIsCutInTheStripAndWrappedWholeInTheHistory) {
    const std::u16string line(60, u'x');
    Receive(Relayed(1, line));
    EXPECT_EQ(Strip()[0], std::u16string(45, u'x'));
    EXPECT_EQ(History().entries,
              (std::vector<std::u16string>{std::u16string(45, u'x'), u" " + std::u16string(15, u'x')}));
}

// The line break inside the text does not start a new entry; cutting goes by width alone, and this
// text is well under the limit.
TEST_F(ReceivedChatTest, ControlCharactersAndMarkupStayInTheirLineAsPlainText) {
    Receive(Relayed(1, u"<b>bold</b>\r\n<img src=x>\x07"));
    EXPECT_EQ(History().entries.back(), u"<b>bold</b>\r\n<img src=x>\x07");
    EXPECT_EQ(History().entries.size(), 1u);
}

TEST_F(ReceivedChatTest, ALineFromAnotherSeatStartsTheBlinkTheOwnDoesNot) {
    Receive(Relayed(0, u"mine"));
    EXPECT_FALSE(table.client->transport.pump.BlinkPending);
    // A leftover count, to show that a new line starts the blink from the beginning.
    table.client->transport.pump.BlinkTick = 5;
    Receive(Relayed(2, u"theirs"));
    EXPECT_TRUE(table.client->transport.pump.BlinkPending);
    EXPECT_EQ(table.client->transport.pump.BlinkCount, 8);
    EXPECT_EQ(table.client->transport.pump.BlinkTick, 0);
}

// List 1, phrase 2 is looked up in the viewer's own file: the bubble shows 快点 without the heading
// that the history line keeps.
TEST_F(ReceivedChatTest, APhraseShowsABubbleAtTheSpeakerAndPlaysTheVoiceOnTheSpeakersChannel) {
    WritePhraseFile(kPhrases);
    PlayerInfo& speaker = table.Table().Players[3];
    speaker.VoiceTagA = u"01";
    speaker.VoiceTagB = u"00";
    speaker.Gender = 1;
    Receive(Relayed(3, u"右边说道： 快点", 1, 2));
    Form* bubble = table.client->view.speakBoxes[3];
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->visible);
    EXPECT_EQ(bubble->caption, u"speakbox");
    EXPECT_EQ(bubble->left, table.Main().left + 11400);
    EXPECT_EQ(bubble->top, table.Main().top + 3000);
    EXPECT_EQ(bubble->Find("labPhrase")->caption, u"快点");
    const auto loads = VoiceLoads();
    ASSERT_EQ(loads.size(), 1u);
    // The file name is put together from the speaker's data: "v", the tags 01 and 00, the gender
    // 1, and the phrase number as three digits, 002.
    EXPECT_EQ(loads[0].path, table.client->resourcePaths.VoiceFolder + "v01001002.wav");
    // One channel for each position, so players speaking at the same time do not cut each other
    // off.
    EXPECT_EQ(loads[0].channel, kEffectChannel + 1 + 3) << "the voice channel of the speaker's position";
    const FakeSound::Channel& voice = table.fake.sound.ChannelState(kEffectChannel + 1 + 3);
    EXPECT_TRUE(voice.playing);
    EXPECT_FALSE(voice.looping);
    EXPECT_EQ(voice.volume, -800);
    EXPECT_EQ(History().entries.back(), u"右边说道： 快点");
}

// List 2 has one phrase, so 5 is past its end, and 0 is no phrase at all. The third line names a
// valid phrase but meets a minimized table. In these cases no window is even created, while the
// history and the blink work as for any line.
TEST_F(ReceivedChatTest, APhraseThatTheOwnListLacksOrAMinimisedTableGivesNoBubbleButItsLine) {
    WritePhraseFile(kPhrases);
    Receive(Relayed(1, u"x", 2, 5));
    Receive(Relayed(1, u"y", 1, 0));
    table.Main().minimized = true;
    Receive(Relayed(2, u"z", 1, 1));
    for (Form* bubble : table.client->view.speakBoxes) EXPECT_EQ(bubble, nullptr);
    EXPECT_TRUE(VoiceLoads().empty());
    EXPECT_EQ(History().entries.size(), 3u);
    EXPECT_TRUE(table.client->transport.pump.BlinkPending);
}

TEST_F(ReceivedChatTest, WithoutTheFunctionSoundsAPhraseIsShownButNotSpoken) {
    WritePhraseFile(kPhrases);
    table.client->sounds.switches.FunctionSoundOn = false;
    Receive(Relayed(2, u"x", 2, 1));
    EXPECT_NE(table.client->view.speakBoxes[2], nullptr);
    // The voice is not even loaded, rather than loaded and kept silent.
    EXPECT_TRUE(VoiceLoads().empty());
}

TEST_F(ReceivedChatTest, AVoiceThatCannotBeReadLeavesThePhraseSilentButShown) {
    WritePhraseFile(kPhrases);
    table.fake.sound.SetUnreadable(table.client->resourcePaths.VoiceFolder + "v0001.wav");
    Receive(Relayed(1, u"左边说道： 你好", 1, 1));
    EXPECT_NE(table.client->view.speakBoxes[1], nullptr);
    EXPECT_FALSE(table.fake.sound.ChannelState(kEffectChannel + 1 + 1).playing);
    EXPECT_EQ(History().entries.back(), u"左边说道： 你好");
    // One unreadable file must not switch off the sounds that follow.
    EXPECT_TRUE(table.client->sounds.switches.FunctionSoundOn);
}

// Windows are kept in speakBoxes by position, so the second phrase changes the label of the first
// window and the form count rises by one, not two.
TEST_F(ReceivedChatTest, TwoPhrasesOfOnePlayerReuseTheWindow) {
    WritePhraseFile(kPhrases);
    const std::size_t forms = table.client->model.Forms().size();
    Receive(Relayed(1, u"a", 1, 1));
    Receive(Relayed(1, u"b", 1, 2));
    EXPECT_EQ(table.client->model.Forms().size(), forms + 1);
    EXPECT_EQ(table.client->view.speakBoxes[1]->Find("labPhrase")->caption, u"快点");
}

TEST_F(ReceivedChatTest, HostileTextBytesDecodeWithoutReadingPastTheText) {
    Frame frame = Relayed(1, u"");
    // Fills 200 bytes without a zero among them, so decoding has to stop by length and not at a
    // terminator.
    for (std::size_t i = 16; i < 216; ++i) frame[i] = 0xFF;
    Receive(frame);
    ASSERT_FALSE(History().entries.empty());
    // The 45 characters of a full narrow line: each decoded character counts one width here.
    EXPECT_EQ(Strip()[0].size(), 45u);
}

}  // namespace
}  // namespace tandrel
