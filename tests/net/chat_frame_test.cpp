/*
 * Checks how pending chat text becomes the payload of a chat frame on its way into the send ring.
 * The fixture stores the text in the net state, queues a chat frame with a dirty payload, and
 * takes it out again to see what would be sent. Whole frames are compared, which covers the GBK
 * bytes, the zeros behind them and the kept pair at once. The last two tests check that empty text
 * stops a chat frame and that other frames leave the text waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "net_fixture.h"
#include "wire/frame.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

class ChatFrameTest : public NetTest {
protected:
    // Queues a chat frame whose payload the caller left dirty, and returns what goes out.
    Frame SendChat(const std::u16string& text) {
        client->transport.net.ChatOutText = text;
        Frame frame = ChatFrame(4, 1, 3, 8);
        // The fill runs to the end of the frame, over the kept pair too, so a byte that queueing
        // fails to write shows up as 0xEE.
        std::fill(frame.begin() + offset::kPayload, frame.end(), std::uint8_t{0xEE});
        QueueFrame(client->transport.out, frame);
        EXPECT_TRUE(TakeSendFrame(client->transport.net));
        return client->transport.net.SendBuffer;
    }
};

// Puts the tail after the repeated units: 99 times a two-byte character and then 'a' makes 199
// bytes.
Bytes Repeat(const Bytes& unit, std::size_t times, const Bytes& tail = {}) {
    Bytes out;
    for (std::size_t i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

TEST_F(ChatFrameTest, TextIsWrittenAsGbkThenZerosToTheEnd) {
    struct Case {
        const char* what;
        std::u16string text;
        Bytes payload;
    };
    // The limit is 100 characters, one or two bytes each, so 200 bytes at most. 99 wide characters
    // and "ab" make 101, so 'b' is dropped although its byte would still fit. A surrogate pair
    // counts as two characters.
    const Case cases[] = {
        {"abc", u"abc", {97, 98, 99}},
        {"one character", u"x", {'x'}},
        {"mixed widths", u"Wexo山庄!", {'W', 'e', 'x', 'o', 0xC9, 0xBD, 0xD7, 0xAF, '!'}},
        {"100 one-byte characters", std::u16string(100, u'a'), Bytes(100, 'a')},
        {"101 characters keep the first 100", std::u16string(100, u'a') + u"Z", Bytes(100, 'a')},
        {"100 two-byte characters fill 16-215", std::u16string(100, u'山'), Repeat({0xC9, 0xBD}, 100)},
        {"101 two-byte characters keep 200 bytes", std::u16string(101, u'庄'), Repeat({0xD7, 0xAF}, 100)},
        {"the cut counts characters, not bytes", std::u16string(99, u'山') + u"ab", Repeat({0xC9, 0xBD}, 99, {'a'})},
        {"no GBK form becomes '?'", u"a\u0E01b", {'a', '?', 'b'}},
        {"each half of a surrogate pair becomes '?'", u"a\U0001F600b", {'a', '?', '?', 'b'}},
    };
    client->transport.net.KeptPair = {7, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Frame sent = SendChat(c.text);

        Frame expected = ChatFrame(4, 1, 3, 8);
        std::copy(c.payload.begin(), c.payload.end(), expected.begin() + offset::kPayload);
        // The caller's frame held 0xEE here, so 7 and 9 can only come from the pair kept in the
        // net state.
        expected[offset::kKeptPair] = 7;
        expected[offset::kKeptPair + 1] = 9;
        EXPECT_EQ(sent, expected);
        // Queueing uses the text up; otherwise the next chat frame would send it again.
        EXPECT_TRUE(client->transport.net.ChatOutText.empty());
    }
}

TEST_F(ChatFrameTest, EmptyTextQueuesNothing) {
    // A value other than zero, so that a reset of the tick would be noticed.
    client->transport.pump.SendTick = 3;
    Frame frame = ChatFrame(4, 0, 0, 0);
    QueueFrame(client->transport.out, frame);
    EXPECT_EQ(client->transport.net.SendWrite, 0u);
    EXPECT_FALSE(client->transport.pump.SendPending);
    EXPECT_EQ(client->transport.pump.SendTick, 3);
    EXPECT_FALSE(TakeSendFrame(client->transport.net));
}

TEST_F(ChatFrameTest, OtherFramesLeaveThePendingTextAlone) {
    // The text has to wait for a chat frame; a keep-alive that took it would lose the line.
    client->transport.net.ChatOutText = u"later";
    Frame frame = KeepAliveFrame(4);
    QueueFrame(client->transport.out, frame);
    ASSERT_TRUE(TakeSendFrame(client->transport.net));
    EXPECT_EQ(client->transport.net.SendBuffer, KeepAliveFrame(4));
    EXPECT_EQ(client->transport.net.ChatOutText, u"later");
}

}  // namespace
}  // namespace tandrel
