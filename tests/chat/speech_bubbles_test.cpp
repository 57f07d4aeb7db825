// The speech bubbles: one window per position, shaped and placed, and the fade counted in ticks of its timer.
#include "chat/speech_bubbles.h"

#include <gtest/gtest.h>

#include "chat_fixture.h"
#include "state/timings.h"
#include "table/main_window_state.h"

namespace tandrel {
namespace {

// A bubble goes through ShowBubble, which makes the window for a position out of sight, and
// showMe, which sets the phrase, moves the window to its seat and starts the fade timer. Speak
// does both in that order, since showMe and Bubble need a window that exists. Opacities then moves
// the fake clock one timer tick at a time and notes the opacity after each. Windows and timers are
// kept by position in view and chat, so a second phrase meets what the first one left.
class SpeechBubblesTest : public ChatFixture {
protected:
    Form& Bubble(int position) { return *table.client->view.speakBoxes[static_cast<std::size_t>(position)]; }
    void Speak(int position, const std::u16string& phrase) {
        ShowBubble(table.client->view, table.client->chat, position);
        Bubble(position).Show();
        showMe(table.client->view, table.client->chat, position, position, phrase, 210, 8, 4, 2000);
    }
    // The opacity after each of `ticks` ticks of the bubble's timer.
    std::vector<int> Opacities(int position, int ticks) {
        std::vector<int> seen;
        for (int i = 0; i < ticks; ++i) {
            table.fake.time.Advance(kBubbleFadeTickMs);
            seen.push_back(Bubble(position).opacity);
        }
        return seen;
    }
};

TEST_F(SpeechBubblesTest, AFirstPhraseMakesAShapedWindowOffScreenThenPlacesIt) {
    ShowBubble(table.client->view, table.client->chat, 1);
    Form& bubble = Bubble(1);
    EXPECT_EQ(bubble.caption, u"speakbox");
    EXPECT_TRUE(bubble.shapedToBackground);
    EXPECT_TRUE(bubble.topmost);
    EXPECT_TRUE(bubble.visible);
    EXPECT_EQ(bubble.width, 198 * 15);
    EXPECT_EQ(bubble.height, 92 * 15);
    // Just one coordinate is off screen: position 1 waits to the left at its final height,
    // position 2 above at its final left edge.
    EXPECT_EQ(bubble.left, -bubble.width);
    EXPECT_EQ(bubble.top, Main().top + 3000);
    ShowBubble(table.client->view, table.client->chat, 2);
    EXPECT_EQ(Bubble(2).top, -Bubble(2).height);
    EXPECT_EQ(Bubble(2).left, Main().left + 6150);
}

TEST_F(SpeechBubblesTest, FourPositionsGiveFourWindowsEachAtItsPlace) {
    // Left and top offsets from the main window, in units of 15 to a pixel.
    const int places[4][2] = {{1500, 8550}, {1050, 3000}, {6150, 1050}, {11400, 3000}};
    for (int p = 0; p < 4; ++p) Speak(p, u"hi");
    // Checked after the last one has spoken, so a bubble that moved an earlier one would be
    // caught.
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Bubble(p).left, Main().left + places[p][0]) << p;
        EXPECT_EQ(Bubble(p).top, Main().top + places[p][1]) << p;
    }
}

// Opacity rises by 8 a tick to 26 * 8 = 208, as another step would pass 210. It holds for 250 more
// ticks, 2000 / 8, then falls by 4 from 210: 206, 202 and so on down to 2 at tick 328. The next
// step would go below zero, so tick 329 ends the fade, stops the timer, clears the text and parks
// the window off screen.
TEST_F(SpeechBubblesTest, TheFadeRisesHoldsFallsAndEndsAtTick329) {
    Speak(0, u"hello");
    const std::vector<int> seen = Opacities(0, 329);
    EXPECT_EQ(seen[0], 8);
    EXPECT_EQ(seen[25], 208);
    EXPECT_EQ(seen[275], 208);
    EXPECT_EQ(seen[276], 206);
    EXPECT_EQ(seen[277], 202);
    EXPECT_EQ(seen[327], 2);
    EXPECT_FALSE(table.client->chat.tmrFadeIn[0]->Enabled());
    EXPECT_EQ(Bubble(0).Find("labPhrase")->caption, u"");
    EXPECT_EQ(Bubble(0).left, -2 * Bubble(0).width);
    EXPECT_LT(329 * kBubbleFadeTickMs, 3100);
    EXPECT_GT(329 * kBubbleFadeTickMs, 2900);
}

TEST_F(SpeechBubblesTest, ASecondPhraseRestartsTheFadeInTheSameWindow) {
    Speak(2, u"one");
    // After 100 ticks the fade is in its hold at 208, so an 8 on the next tick proves a restart.
    Opacities(2, 100);
    Speak(2, u"two");
    EXPECT_EQ(Opacities(2, 1)[0], 8);
    EXPECT_EQ(Bubble(2).Find("labPhrase")->caption, u"two");
}

TEST_F(SpeechBubblesTest, ASeatOutsideTheTableStartsTheFadeWhereTheWindowIs) {
    ShowBubble(table.client->view, table.client->chat, 3);
    const int left = Bubble(3).left;
    // Window 3 with seat 7: there is no place for that seat, so the move is skipped but the fade
    // still runs.
    showMe(table.client->view, table.client->chat, 3, 7, u"x", 210, 8, 4, 2000);
    EXPECT_EQ(Bubble(3).left, left);
    EXPECT_EQ(Opacities(3, 1)[0], 8);
}

TEST_F(SpeechBubblesTest, TheMainWindowGoingDownHidesBubblesAndComingUpStopsThem) {
    Speak(1, u"x");
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, true);
    EXPECT_FALSE(Bubble(1).visible);
    // Shown again by hand, so that the second call has something to hide.
    Bubble(1).Show();
    MainWindowStateChanged(*table.client, table.client->view, table.client->table, table.client->chat, false);
    EXPECT_FALSE(Bubble(1).visible);
    EXPECT_EQ(Bubble(1).opacity, 0);
    EXPECT_FALSE(table.client->chat.tmrFadeIn[1]->Enabled());
}

TEST_F(SpeechBubblesTest, TheSmallTableScalesThePlaces) {
    RoundTable small(800, 600);
    ShowBubble(small.client->view, small.client->chat, 0);
    showMe(small.client->view, small.client->chat, 0, 0, u"x", 210, 8, 4, 2000);
    const Form& bubble = *small.client->view.speakBoxes[0];
    // The scale is 800 / 1024 = 0.78125, and fractions are dropped: 1500 becomes 1171 and 8550
    // becomes 6679.
    EXPECT_EQ(bubble.left, small.Main().left + static_cast<int>(1500 * 0.78125));
    EXPECT_EQ(bubble.top, small.Main().top + static_cast<int>(8550 * 0.78125));
}

}  // namespace
}  // namespace tandrel
