/*
 * Checks which items a form draws and in what order, and which one a point hits. DrawOrder lists
 * visible items from back to front, and HitTest returns the topmost item under the point that is
 * both visible and enabled. The fixture's overlaps let one point lie in one, two or all three
 * items, so a change of order shows in the hits as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "view/item_model.h"

namespace tandrel {
namespace {

// Three overlapping 10x10 items at (0,0), (5,0) and (5,5), added in that order.
class StackingTest : public ::testing::Test {
  protected:
    StackingTest() {
        form.Move(a, 0, 0, 10, 10);
        form.Move(b, 5, 0, 10, 10);
        form.Move(c, 5, 5, 10, 10);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const Item* item : form.DrawOrder()) names.push_back(item->name);
        return names;
    }

    // An empty string stands for a miss; no item here has an empty name.
    std::string HitName(double x, double y) const {
        const Item* item = form.HitTest(x, y);
        return item == nullptr ? "" : item->name;
    }

    ItemModel model;
    Form& form = model.AddForm("table");
    Item& a = form.Add("a", ItemKind::Picture);
    Item& b = form.Add("b", ItemKind::Picture);
    Item& c = form.Add("c", ItemKind::Text);
};

TEST_F(StackingTest, LaterItemsAreOnTop) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
    // The point (7, 7) lies in all three items, (7, 2) in a and b, and (2, 2) in a alone.
    EXPECT_EQ(HitName(7, 7), "c");
    EXPECT_EQ(HitName(7, 2), "b");
    EXPECT_EQ(HitName(2, 2), "a");
    EXPECT_EQ(HitName(20, 20), "");
}

TEST_F(StackingTest, EdgesAreHalfOpen) {
    EXPECT_EQ(HitName(0, 0), "a");
    EXPECT_EQ(HitName(4.99, 9.99), "a");
    // At y = 10 the point is just below a, and at x = 4.99 just left of c.
    EXPECT_EQ(HitName(4.99, 10), "");
    EXPECT_EQ(HitName(14.99, 14.99), "c");
    EXPECT_EQ(HitName(15, 14.99), "");
}

TEST_F(StackingTest, HitTestSkipsHiddenAndDisabledItems) {
    form.SetVisible(c, false);
    EXPECT_EQ(HitName(7, 7), "b");
    form.SetEnabled(b, false);
    // With c hidden and b disabled, the hit falls through to a.
    EXPECT_EQ(HitName(7, 7), "a");
    EXPECT_EQ(HitName(12, 2), "");
    form.SetVisible(c, true);
    EXPECT_EQ(HitName(7, 7), "c");
}

TEST_F(StackingTest, HiddenItemsAreNotInTheDrawOrder) {
    form.SetVisible(b, false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(StackingTest, BringToFrontAndSendToBackChangeOrderAndHits) {
    form.BringToFront(a);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(HitName(7, 7), "a");
    form.SendToBack(a);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(HitName(7, 7), "c");
    form.SendToBack(c);
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(HitName(7, 7), "b");
    // Sending b and then a to the back turns c, a, b into b, c, a and then a, b, c.
    form.SendToBack(b);
    form.SendToBack(a);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(StackingTest, EqualZKeepsAdditionOrderForDrawingAndHits) {
    // The z values are written directly, past the form's methods, so Touch has to report the
    // change.
    a.z = b.z = c.z = 7;
    form.Touch();
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(HitName(7, 7), "c");
    EXPECT_EQ(HitName(7, 2), "b");
}

}  // namespace
}  // namespace tandrel
