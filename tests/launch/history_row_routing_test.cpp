// Presses, clicks and double clicks on the rows of the history board's lists, as the shell reports them: the
// press selects the entry under the mouse, and the click or double click acts on the selected row.
#include <gtest/gtest.h>

#include <string>

#include "launch/frame_dispatch.h"
#include "records/boards.h"
#include "records/settled_table_fixture.h"

namespace tandrel {
namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

class HistoryRowRoutingTest : public SettledTableFixture {
protected:
    Item& List(int list) { return list == kRoundNumberList ? Rounds() : Grade(list); }

    void FillBoard(int rounds) {
        for (int r = 1; r <= rounds; ++r) {
            Board().AddEntry(Rounds(), NumberOf(r));
            for (int p = 0; p < kPositions; ++p) Board().AddEntry(Grade(p), NumberOf(10 * r + p));
        }
    }

    void Send(int list, MouseAction action, int button, int entry = -1) {
        ItemEvent event{&Board(), &List(list), action, button, 5, 5};
        event.entry = entry;
        client->OnItemEvent(event);
    }
    // A press on `entry` (-1: below the last row) and its release on the same list.
    void ClickRow(int list, int entry, int button = kLeft) {
        Send(list, MouseAction::Down, button, entry);
        Send(list, MouseAction::Up, button);
        Send(list, MouseAction::Click, button);
    }
    // The second press of a double click, as the shell reports it after the first click.
    void DoubleClickRow(int list, int entry) {
        ClickRow(list, entry);
        Send(list, MouseAction::DoubleClick, kLeft, entry);
        Send(list, MouseAction::Up, kLeft);
    }

    void ExpectRowAcrossBoard(int row, int top, const std::string& context) {
        for (int list = kRoundNumberList; list < kPositions; ++list) {
            EXPECT_EQ(List(list).selected, row) << context << ", list " << list;
            EXPECT_EQ(List(list).topIndex, top) << context << ", list " << list;
        }
    }
};

TEST_F(HistoryRowRoutingTest, AClickedRowOfAnyListIsSelectedAcrossTheBoardAtThatListsScroll) {
    FillBoard(12);
    const struct {
        int list;
        int row;
    } clicks[] = {{kRoundNumberList, 7}, {0, 11}, {1, 0}, {2, 4}, {3, 9}, {kRoundNumberList, 2}};
    for (const auto& click : clicks) {
        // Each list scrolled its own way, so the board shows whose scroll the others took.
        for (int list = kRoundNumberList; list < kPositions; ++list) List(list).topIndex = list + 2;
        ClickRow(click.list, click.row);
        ExpectRowAcrossBoard(click.row, click.list + 2, "list " + std::to_string(click.list));
    }
}

TEST_F(HistoryRowRoutingTest, APressWithoutARowOrWithTheRightButtonKeepsTheSelectedRow) {
    FillBoard(3);
    ClickRow(1, 2);
    ExpectRowAcrossBoard(2, 0, "first click");

    ClickRow(kRoundNumberList, 0, kRight);
    ExpectRowAcrossBoard(2, 0, "right button");
    // Below the last row: the click still synchronises the board on the row selected before.
    Board().SetSelected(Grade(3), 1);
    ClickRow(3, -1);
    ExpectRowAcrossBoard(1, 0, "below the last row");
    // An entry the list does not hold (the list changed since the shell looked) selects nothing.
    ClickRow(0, 3);
    ExpectRowAcrossBoard(1, 0, "entry past the end");
}

TEST_F(HistoryRowRoutingTest, ADoubleClickedRowShowsThatRoundsResultWindow) {
    SeatPlayers({u"甲", u"乙", u"丙", u"丁"});
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 1, 30, 0}, {4, 0, 30, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    DispatchFrame(*client, ResultFrame(1, {{{kOwnSeatBit, 0, 80, 0}, {4, 1, 80, 0}, {8, 2, 0, 0}, {1, 2, 0, 0}}}));
    ASSERT_EQ(Rounds().entries.size(), 2u);

    const struct {
        int list;
        int row;
        std::u16string ownResult;
    } cases[] = {{2, 0, u"+30"}, {kRoundNumberList, 1, u"-80"}, {0, 0, u"+30"}};
    for (const auto& c : cases) {
        Result().Hide();
        DoubleClickRow(c.list, c.row);
        EXPECT_TRUE(Result().visible) << c.list;
        EXPECT_EQ(Sf(4).caption, c.ownResult) << c.list;
        ExpectRowAcrossBoard(c.row, 0, "double click on list " + std::to_string(c.list));
    }
}

TEST_F(HistoryRowRoutingTest, APressSelectsTheEntryOfAnyListBoxButNotOfOtherItems) {
    for (const Form& shown : client->model.Forms()) {
        Form& form = *client->model.FindForm(shown.Name());
        for (const Item& held : shown.Items()) {
            if (held.kind != ItemKind::List) continue;
            Item& list = *form.Find(held.name, held.index);
            form.ClearEntries(list);
            for (const char16_t* line : {u"一", u"二", u"三"}) form.AddEntry(list, line);
            ItemEvent press{&form, &list, MouseAction::Down, kLeft, 5, 5};
            press.entry = 1;
            client->OnItemEvent(press);
            EXPECT_EQ(list.selected, 1) << form.Name() << "." << list.name << "(" << list.index << ")";
        }
    }

    Form& phrases = client->view.ui.huifu.form;
    Item& label = client->view.ui.huifu.Label1;
    ItemEvent press{&phrases, &label, MouseAction::Down, kLeft, 5, 5};
    press.entry = 1;
    client->OnItemEvent(press);
    EXPECT_EQ(label.selected, -1);
}

}  // namespace
}  // namespace tandrel
