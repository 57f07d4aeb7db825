#include "platform/fake/fake_lobby_link.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_time.h"

namespace tandrel {
namespace {

class FakeLobbyLinkTest : public ::testing::Test {
  protected:
    FakeTime time;
    FakeLobbyLink link{&time};
    // The fields are the message number, then its first and second parameter.
    const WindowMessage restore{kWmSysCommand, kScRestore, 0};
};

TEST_F(FakeLobbyLinkTest, OnlyExistingWindowsAreFoundAndReached) {
    EXPECT_FALSE(link.FindWindow(u"大厅"));
    EXPECT_EQ(link.Send(u"大厅", restore), std::nullopt);
    EXPECT_FALSE(link.Post(u"大厅", restore));

    link.AddWindow(u"大厅");
    time.Advance(40);
    EXPECT_TRUE(link.FindWindow(u"大厅"));
    EXPECT_FALSE(link.FindWindow(u"大厅 ")) << "titles match exactly";
    EXPECT_EQ(link.Send(u"大厅", restore), 0);
    EXPECT_TRUE(link.Post(u"大厅", {1025, 3, -4}));

    link.RemoveWindow(u"大厅");
    EXPECT_FALSE(link.Post(u"大厅", restore));

    const auto& records = link.Records();
    ASSERT_EQ(records.size(), 5u);
    using Mode = FakeLobbyLink::Mode;
    // The FindWindow calls leave no record, so five entries remain, in call order. The first two
    // were made before the clock moved and carry tick 0, the other three carry 40.
    const std::vector<std::pair<Mode, bool>> expected = {
        {Mode::Send, false}, {Mode::Post, false}, {Mode::Send, true}, {Mode::Post, true}, {Mode::Post, false}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].mode, expected[i].first) << i;
        EXPECT_EQ(records[i].delivered, expected[i].second) << i;
        EXPECT_EQ(records[i].tickMs, i < 2 ? 0 : 40) << i;
    }
    EXPECT_EQ(records[3].message.message, 1025u);
    EXPECT_EQ(records[3].message.first, 3);
    EXPECT_EQ(records[3].message.second, -4);
}

TEST_F(FakeLobbyLinkTest, SendsAnswerAsScripted) {
    link.AddWindow(u"lobby");
    link.AddWindow(u"other");
    link.SetSendAnswer(7);
    EXPECT_EQ(link.Send(u"lobby", restore), 7);
    link.SetSendAnswer(std::nullopt);
    EXPECT_EQ(link.Send(u"lobby", restore), std::nullopt) << "a silent window";
    // An answerer computes the reply from title and message, and it takes over from the empty
    // answer set just before.
    link.SetSendAnswerer([](const std::u16string& title, const WindowMessage& message) {
        return std::optional<std::int32_t>(title == u"lobby" ? message.first : -1);
    });
    EXPECT_EQ(link.Send(u"lobby", restore), kScRestore);
    EXPECT_EQ(link.Send(u"other", restore), -1);
}

TEST_F(FakeLobbyLinkTest, DeliveredMessagesReachTheListenerAndItsAnswerComesBack) {
    EXPECT_EQ(link.Deliver(restore), std::nullopt) << "nobody listens yet";

    std::vector<WindowMessage> received;
    ASSERT_TRUE(link.Listen(u"牛牛 1号桌", [&](const WindowMessage& message) {
        received.push_back(message);
        return message.first + 1;
    }));
    EXPECT_EQ(link.ListenTitle(), u"牛牛 1号桌");
    // Listening under a title does not make that title a window that can be found; that takes
    // AddWindow.
    EXPECT_FALSE(link.FindWindow(u"牛牛 1号桌"));
    EXPECT_EQ(link.Deliver(restore), kScRestore + 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, kWmSysCommand);

    link.StopListening();
    EXPECT_FALSE(link.Listening());
    EXPECT_EQ(link.Deliver(restore), std::nullopt);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(FakeLobbyLinkTest, HandlerMayStopListeningWhileHandling) {
    link.Listen(u"table", [&](const WindowMessage&) {
        // The handler is dropped while it is still running, yet its return value must reach the
        // caller of Deliver.
        link.StopListening();
        return 5;
    });
    EXPECT_EQ(link.Deliver(restore), 5);
    EXPECT_FALSE(link.Listening());
}

TEST_F(FakeLobbyLinkTest, FailedListenKeepsNoHandler) {
    link.SetListenFails(true);
    EXPECT_FALSE(link.Listen(u"table", [](const WindowMessage&) { return 1; }));
    EXPECT_FALSE(link.Listening());
    // The failed attempt still counts as a call.
    EXPECT_EQ(link.ListenCalls(), 1);
}

}  // namespace
}  // namespace tandrel
