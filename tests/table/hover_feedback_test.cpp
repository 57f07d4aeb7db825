// The buttons' hover pictures and the way back to the normal ones, as the player's mouse draws them.
#include "table/hover_feedback.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/boards.h"
#include "round_fixture.h"
#include "view/picture_ids.h"

namespace tandrel {
namespace {

// Gives the tests a laid table and short names for its buttons. Hovering over a command button
// changes two things together, its picture in the view and its flag in client->buttons, and the
// mouse-move functions of the surfaces around the buttons undo both.
class HoverTest : public ::testing::Test {
protected:
    Client& C() { return *table.client; }
    const PictureIds& Ids() { return table.client->view.pictureIds; }
    Item& Button(int i) { return table.Ctl("AnNiu", i); }
    Item& Bet() { return table.Ctl("sendcoin"); }

    RoundTable table;
};

TEST_F(HoverTest, EachCommandButtonShowsItsHoverPictureUntilTheTableOrTheBottomBar) {
    struct Case {
        int button;
        // Index of the normal picture in ButtonPicId; the hover picture is the slot after it. Up
        // to button 2 the index is twice the button number. From button 3 on it is two more, since
        // slots 6 and 7 are button 2's second pair: 2 * 3 + 2 = 8 and 2 * 8 + 2 = 18.
        int normal;
    };
    // Button 2 shows the start pair before the first round; the others their own pairs, 3..8 after it.
    const Case cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 8}, {5, 12}, {8, 18}};
    const std::function<void(Client&)> waysBack[] = {
        [](Client& c) { TableSurfaceMouseMove(c.view, c.table, c.buttons); },
        [](Client& c) { BottomBarMouseMove(c.view, c.table, c.buttons); },
    };
    for (const auto& way_back : waysBack) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            ActionButtonHover(table.client->view, table.client->table, table.client->buttons, c.button);
            EXPECT_EQ(Button(c.button).pictureId, Ids().ButtonPicId[c.normal + 1]);
            EXPECT_TRUE(table.client->buttons.ButtonHover[c.button]);
            // Either surface must clear the flag along with the picture; the second round over the
            // same buttons starts from that restored state.
            way_back(C());
            EXPECT_EQ(Button(c.button).pictureId, Ids().ButtonPicId[c.normal]);
            EXPECT_FALSE(table.client->buttons.ButtonHover[c.button]);
        }
    }
}

TEST_F(HoverTest, ButtonTwoShowsTheContinuePairOnceAHandWasDealt) {
    // With no first hand pending, button 2 uses the pair 6 and 7 in place of 4 and 5, and the way
    // back has to follow the same choice.
    table.Table().FirstHandPending = false;
    ActionButtonHover(table.client->view, table.client->table, table.client->buttons, 2);
    EXPECT_EQ(Button(2).pictureId, Ids().ButtonPicId[7]);
    TableSurfaceMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(Button(2).pictureId, Ids().ButtonPicId[6]);
}

TEST_F(HoverTest, MovingFromButtonToButtonLeavesBothLitUntilTheTable) {
    ActionButtonHover(table.client->view, table.client->table, table.client->buttons, 3);
    // Entering button 4 does not restore button 3; that is left to the surface around them, which
    // puts back both in one move.
    ActionButtonHover(table.client->view, table.client->table, table.client->buttons, 4);
    EXPECT_EQ(Button(3).pictureId, Ids().ButtonPicId[9]);
    EXPECT_EQ(Button(4).pictureId, Ids().ButtonPicId[11]);
    // Taken after the first hover, so an equal value later shows that a repeated move writes
    // nothing to the model.
    const std::uint64_t revision = table.client->model.Revision();
    ActionButtonHover(table.client->view, table.client->table, table.client->buttons, 4);
    EXPECT_EQ(table.client->model.Revision(), revision) << "a second move over the same button changes nothing";
    TableSurfaceMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(Button(3).pictureId, Ids().ButtonPicId[8]);
    EXPECT_EQ(Button(4).pictureId, Ids().ButtonPicId[10]);
}

TEST_F(HoverTest, TheBetButtonHoversAndStaysPressedUntilTheMouseMovesOnAndOnlyWhileEnabled) {
    table.Main().SetEnabled(Bet(), true);
    BetButtonHover(table.client->view, table.client->buttons);
    EXPECT_EQ(Bet().pictureId, kBetButtonHoverPicture);
    BetButtonPress(table.client->view, table.client->buttons);
    EXPECT_EQ(Bet().pictureId, kBetButtonPressedPicture);
    BottomBarMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(Bet().pictureId, kBetButtonPressedPicture) << "the bottom bar leaves the bet button alone";
    TableSurfaceMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(Bet().pictureId, kBetButtonPicture);

    // The button shows its normal picture at this point, so the same picture at the end means that
    // neither hover nor press had an effect while disabled.
    table.Main().SetEnabled(Bet(), false);
    BetButtonHover(table.client->view, table.client->buttons);
    BetButtonPress(table.client->view, table.client->buttons);
    EXPECT_EQ(Bet().pictureId, kBetButtonPicture);
}

TEST_F(HoverTest, PhraseButtonsHoverAndOnlyTheTableRestoresThem) {
    // Index 0 belongs to imgword1 and index 1 to imgword2, one below the number in the name.
    PhraseButtonHover(table.client->view, table.client->buttons, 0);
    PhraseButtonHover(table.client->view, table.client->buttons, 1);
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonHoverPictures[0]);
    EXPECT_EQ(table.Ctl("imgword2").pictureId, kPhraseButtonHoverPictures[1]);
    BottomBarMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonHoverPictures[0]);
    TableSurfaceMouseMove(table.client->view, table.client->table, table.client->buttons);
    EXPECT_EQ(table.Ctl("imgword1").pictureId, kPhraseButtonPictures[0]);
    EXPECT_EQ(table.Ctl("imgword2").pictureId, kPhraseButtonPictures[1]);
}

TEST_F(HoverTest, ThePlayerCardClosesOverTheTableAndItsBarsSoAnotherCanOpen) {
    TableState& t = table.Table();
    t.Players[1].NickName = u"左边";
    t.Players[3].NickName = u"右边";
    Form& card = table.client->view.ui.Information.form;
    // The lambdas give the three functions one signature, as the top bar's takes the view alone.
    const std::function<void(Client&)> waysAway[] = {
        [](Client& c) { TableSurfaceMouseMove(c.view, c.table, c.buttons); },
        [](Client& c) { BottomBarMouseMove(c.view, c.table, c.buttons); },
        [](Client& c) { TopBarMouseMove(c.view); },
    };
    for (const auto& away : waysAway) {
        ShowPlayerInfo(table.client->view, table.client->table, 1);
        ASSERT_TRUE(card.visible);
        away(C());
        EXPECT_FALSE(card.visible);
        ShowPlayerInfo(table.client->view, table.client->table, 3);
        EXPECT_TRUE(card.visible);
        // The name must be that of player 3, which shows that the card is filled anew and not left
        // from player 1.
        EXPECT_EQ(table.client->view.ui.Information.Inf[0].caption, u"右边");
        // Closes the card again so that the next pass starts with it hidden.
        away(C());
    }
}

TEST_F(HoverTest, APressOnTheTableClosesTheWindowsOverIt) {
    auto& ui = table.client->view.ui;
    // Pointers, so that the loops show and check the real windows and not copies.
    Form* windows[] = {&ui.huifu.form, &ui.Talk.form, &ui.Hero.form, &ui.suanfen.form};
    for (Form* window : windows) window->Show();
    TableSurfaceMouseDown(table.client->view);
    for (Form* window : windows) EXPECT_FALSE(window->visible) << window->Name();
}

}  // namespace
}  // namespace tandrel
