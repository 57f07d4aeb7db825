// The buttons' hover pictures and the way back to the normal ones, as the player's mouse draws them.
#include "table/hover_feedback.h"

#include <gtest/gtest.h>

#include "records/boards.h"
#include "round_fixture.h"
#include "view/picture_ids.h"

namespace tandrel {
namespace {

class HoverTest : public ::testing::Test {
protected:
    TableContext& C() { return table.client->context; }
    const PictureIds& Ids() { return table.client->view.pictureIds; }
    Item& Button(int i) { return table.Ctl("AnNiu", i); }
    Item& Bet() { return table.Ctl("sendcoin"); }

    RoundTable table;
};

TEST_F(HoverTest, EachCommandButtonShowsItsHoverPictureUntilTheTableOrTheBottomBar) {
    struct Case {
        int button;
        int normal;
    };
    // Button 2 shows the start pair before the first round; the others their own pairs, 3..8 after it.
    const Case cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 8}, {5, 12}, {8, 18}};
    for (void (*way_back)(TableContext&) : {&TableSurfaceMouseMove, &BottomBarMouseMove}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            ActionButtonHover(C(), c.button);
            EXPECT_EQ(Button(c.button).pictureId, Ids().ButtonPicId[c.normal + 1]);
            EXPECT_TRUE(table.client->buttons.ButtonHover[c.button]);
            way_back(C());
            EXPECT_EQ(Button(c.button).pictureId, Ids().ButtonPicId[c.normal]);
            EXPECT_FALSE(table.client->buttons.ButtonHover[c.button]);
        }
    }
}

TEST_F(HoverTest, ButtonTwoShowsTheContinuePairOnceAHandWasDealt) {
    table.Table().FirstHandPending = false;
    ActionButtonHover(C(), 2);
    EXPECT_EQ(Button(2).pictureId, Ids().ButtonPicId[7]);
    TableSurfaceMouseMove(C());
    EXPECT_EQ(Button(2).pictureId, Ids().ButtonPicId[6]);
}

TEST_F(HoverTest, MovingFromButtonToButtonLeavesBothLitUntilTheTable) {
    ActionButtonHover(C(), 3);
    ActionButtonHover(C(), 4);
    EXPECT_EQ(Button(3).pictureId, Ids().ButtonPicId[9]);
    EXPECT_EQ(Button(4).pictureId, Ids().ButtonPicId[11]);
    const std::uint64_t revision = table.client->model.Revision();
    ActionButtonHover(C(), 4);
    EXPECT_EQ(table.client->model.Revision(), revision) << "a second move over the same button changes nothing";
    TableSurfaceMouseMove(C());
    EXPECT_EQ(Button(3).pictureId, Ids().ButtonPicId[8]);
    EXPECT_EQ(Button(4).pictureId, Ids().ButtonPicId[10]);
}

TEST_F(HoverTest, TheBetButtonHoversAndStaysPressedUntilTheMouseMovesOnAndOnlyWhileEnabled) {
    table.Main().SetEnabled(Bet(), true);
    BetButtonHover(C());
    EXPECT_EQ(Bet().pictureId, kBetButtonHoverPicture);
    BetButtonPress(C());
    EXPECT_EQ(Bet().pictureId, kBetButtonPressedPicture);
    BottomBarMouseMove(C());
    EXPECT_EQ(Bet().pictureId, kBetButtonPressedPicture) << "the bottom bar leaves the bet button alone";
    TableSurfaceMouseMove(C());
    EXPECT_EQ(Bet().pictureId, kBetButtonPicture);

    table.Main().SetEnabled(Bet(), false);
    BetButtonHover(C());
    BetButtonPress(C());
    EXPECT_EQ(Bet().pictureId, kBetButtonPicture);
}

TEST_F(HoverTest, PhraseButtonsHoverAndOnlyTheTableRestoresThem) {
    PhraseButtonHover(C(), 0);
    PhraseButtonHover(C(), 1);
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonHoverPictures[0]);
    EXPECT_EQ(table.Ctl("imgword2").pictureId, kPhraseButtonHoverPictures[1]);
    BottomBarMouseMove(C());
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonHoverPictures[0]);
    TableSurfaceMouseMove(C());
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonPictures[0]);
    EXPECT_EQ(table.Ctl("imgword2").pictureId, kPhraseButtonPictures[1]);
}

TEST_F(HoverTest, ThePlayerCardClosesOverTheTableAndItsBarsSoAnotherCanOpen) {
    TableState& t = table.Table();
    t.Players[1].NickName = u"左边";
    t.Players[3].NickName = u"右边";
    Form& card = table.client->view.ui.Information.form;
    for (void (*away)(TableContext&) : {&TableSurfaceMouseMove, &BottomBarMouseMove, &TopBarMouseMove}) {
        ShowPlayerInfo(C(), 1);
        ASSERT_TRUE(card.visible);
        away(C());
        EXPECT_FALSE(card.visible);
        ShowPlayerInfo(C(), 3);
        EXPECT_TRUE(card.visible);
        EXPECT_EQ(table.client->view.ui.Information.Inf[0].caption, u"右边");
        away(C());
    }
}

TEST_F(HoverTest, APressOnTheTableClosesTheWindowsOverIt) {
    auto& ui = table.client->view.ui;
    Form* windows[] = {&ui.huifu.form, &ui.Talk.form, &ui.Hero.form, &ui.suanfen.form};
    for (Form* window : windows) window->Show();
    TableSurfaceMouseDown(C());
    for (Form* window : windows) EXPECT_FALSE(window->visible) << window->Name();
}

}  // namespace
}  // namespace tandrel
