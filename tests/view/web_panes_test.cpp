// The two web panes as the login answer and the seat-change banner use them, on a table laid out by start-up.
#include "view/web_panes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "table/login_answers.h"
#include "wire/session_messages.h"

namespace tandrel {
namespace {

constexpr char kPage[] = "http://127.0.0.1:8000/house-rules.html";

Frame LoginWithPage(const std::string& page) {
    Frame frame{};
    login_answer::Write(frame, {login_answer::kAccepted, 20, page});
    return frame;
}

void ExpectRect(const PixelRect& rect, const PixelRect& expected) {
    EXPECT_EQ(rect.left, expected.left);
    EXPECT_EQ(rect.top, expected.top);
    EXPECT_EQ(rect.width, expected.width);
    EXPECT_EQ(rect.height, expected.height);
}

class WebPanesTest : public ::testing::Test {
protected:
    void LogIn(const std::string& page = kPage) {
        LoginAnswer(*t.client, t.client->view, t.client->table, t.client->transport, t.client->settings,
                    t.client->ports.webPanes, login_answer::Read(LoginWithPage(page)));
    }
    FakeWebPaneRecord& First() { return *t.fake.webPanes.Panes().at(0); }
    FakeWebPaneRecord* Second() {
        const auto& panes = t.fake.webPanes.Panes();
        return panes.size() < 2 ? nullptr : panes[1].get();
    }
    bool Failed() const { return t.client->view.WebBrowser1Failed; }

    DealTable t{1024, 768};
};

// At both scales: the first pane inside the brand picture's one-pixel edge, 80 x 79 scaled; the second under the
// banner, as wide as the banner's picture and twice as high, the banner placed by the vertical factor.
TEST(WebPanePlaceTest, BothPanesLieAtTheirPlacesAtBothScales) {
    const struct {
        int width, height;
        PixelRect first, second;
    } cases[] = {
        {1024, 768, {937, 681, 80, 79}, {26, 561, 185, 70}},
        // 20.3125, 410.9375 + 35 for the banner; 732.03125, 532.03125 to 794.53125, 593.75 for the brand corner.
        {800, 600, {732, 532, 63, 62}, {20, 446, 185, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DealTable t(c.width, c.height);
        LoginAnswer(*t.client, t.client->view, t.client->table, t.client->transport, t.client->settings,
                    t.client->ports.webPanes, login_answer::Read(LoginWithPage(kPage)));
        ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                             t.client->ports.webPanes);
        const auto& panes = t.fake.webPanes.Panes();
        ASSERT_EQ(panes.size(), 2u);
        ASSERT_TRUE(panes[0]->place.has_value());
        ExpectRect(*panes[0]->place, c.first);
        ASSERT_TRUE(panes[1]->place.has_value());
        ExpectRect(*panes[1]->place, c.second);
    }
}

TEST_F(WebPanesTest, NoPaneIsMadeBeforeThereIsAPage) {
    EXPECT_TRUE(t.fake.webPanes.Panes().empty());
    LogIn("");
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    EXPECT_TRUE(t.fake.webPanes.Panes().empty());
    EXPECT_TRUE(t.Ctl("ImgShuffle").visible);
}

TEST_F(WebPanesTest, TheLoginLoadsThePageInTheFirstPaneAndTheBannerInTheSecond) {
    LogIn();
    ASSERT_EQ(t.fake.webPanes.Panes().size(), 1u);
    EXPECT_EQ(First().navigations, std::vector<std::string>{kPage});
    EXPECT_TRUE(First().visible);

    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    ASSERT_NE(Second(), nullptr);
    EXPECT_EQ(Second()->navigations, std::vector<std::string>{kPage});
    EXPECT_TRUE(Second()->visible);
    // Every showing of the banner loads the page again, in the same pane.
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    EXPECT_EQ(t.fake.webPanes.Panes().size(), 2u);
    EXPECT_EQ(Second()->navigations.size(), 2u);
}

TEST_F(WebPanesTest, ALoadedPageGoesBackToTheBrandCornerInFront) {
    LogIn();
    First().place = PixelRect{};
    const int shown = First().showCalls;
    ASSERT_TRUE(First().CompleteDocument(kPage));
    ASSERT_TRUE(First().place.has_value());
    ExpectRect(*First().place, {937, 681, 80, 79});
    EXPECT_EQ(First().showCalls, shown + 1);
    EXPECT_TRUE(First().visible);
    EXPECT_FALSE(Failed());
}

// One failed load hides the first pane and uncovers the brand picture until the program ends: later loads, a
// later login and its page loading fine do not bring the pane back.
TEST_F(WebPanesTest, AFailedLoadHidesTheFirstPaneForTheRestOfTheRun) {
    EXPECT_FALSE(Failed());
    LogIn();
    ASSERT_TRUE(First().FailNavigation(kPage));
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(First().visible);

    const int shown = First().showCalls;
    First().CompleteDocument(kPage);
    LogIn("http://127.0.0.1:8000/other.html");
    First().CompleteDocument("http://127.0.0.1:8000/other.html");
    EXPECT_EQ(First().navigations, (std::vector<std::string>{kPage, "http://127.0.0.1:8000/other.html"}));
    EXPECT_EQ(First().showCalls, shown);
    EXPECT_FALSE(First().visible);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(t.fake.webPanes.PanesMadeFor("MainForm"), 1);

    // The second pane does not depend on the first.
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    ASSERT_NE(Second(), nullptr);
    EXPECT_TRUE(Second()->visible);
}

TEST_F(WebPanesTest, TheFlagStartsClearWithEveryProgram) {
    LogIn();
    First().FailNavigation(kPage);
    DealTable again(1024, 768);
    EXPECT_FALSE(again.client->view.WebBrowser1Failed);
    LoginAnswer(*again.client, again.client->view, again.client->table, again.client->transport, again.client->settings,
                again.client->ports.webPanes, login_answer::Read(LoginWithPage(kPage)));
    EXPECT_TRUE(again.fake.webPanes.Panes().at(0)->visible);
}

// A later login without a page leaves the address empty: the banner then shows no stale page below it.
TEST_F(WebPanesTest, TheBannerShowsNoPageOnceTheAddressIsGone) {
    LogIn();
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    ASSERT_NE(Second(), nullptr);
    LogIn("");
    ShowSeatChangeBanner(t.client->view, t.client->table, t.client->deal, *t.client->TimerShuffle,
                         t.client->ports.webPanes);
    EXPECT_FALSE(Second()->visible);
    EXPECT_EQ(Second()->navigations.size(), 1u);
}

}  // namespace
}  // namespace tandrel
