/*
 * Tests list and text box items directly on an ItemModel, with no client or platform. Changes go
 * through the Form, which keeps an item's dependent fields valid: removing entries corrects
 * selected and topIndex, and setting text or caret holds the caret between 0 and the text's
 * length.
 */
#include <gtest/gtest.h>

#include "view/item_model.h"

namespace tandrel {
namespace {

class ListBoxTest : public ::testing::Test {
  protected:
    ListBoxTest() {
        for (const char16_t* entry : {u"甲", u"乙", u"丙", u"丁"}) form.AddEntry(list, entry);
    }

    ItemModel model;
    Form& form = model.AddForm("chat");
    Item& list = form.Add("List1", ItemKind::List);
};

TEST_F(ListBoxTest, EntriesAreAppendedInOrder) {
    EXPECT_EQ(list.entries, (std::vector<std::u16string>{u"甲", u"乙", u"丙", u"丁"}));
    EXPECT_EQ(list.selected, -1);
}

TEST_F(ListBoxTest, SelectionFollowsItsEntryWhenEntriesAreRemoved) {
    // Removing entry 3, behind the selection, changes nothing; removing 0 moves it to 1; removing
    // 1 takes the selected entry itself and leaves -1.
    form.SetSelected(list, 2);
    form.RemoveEntry(list, 3);
    EXPECT_EQ(list.selected, 2);
    form.RemoveEntry(list, 0);
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.entries[1], u"丙");
    form.RemoveEntry(list, 1);
    EXPECT_EQ(list.selected, -1);
}

TEST_F(ListBoxTest, TopIndexStaysWithinTheEntries) {
    list.topIndex = 3;
    form.RemoveEntry(list, 0);
    EXPECT_EQ(list.topIndex, 2);
    form.ClearEntries(list);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.topIndex, 0);
    EXPECT_EQ(list.selected, -1);
}

TEST(TextBoxTest, CaretStaysWithinTheText) {
    ItemModel model;
    Form& form = model.AddForm("chat");
    Item& box = form.Add("Text1", ItemKind::TextBox);
    form.SetText(box, u"你好世界");
    form.SetCaret(box, 4);
    EXPECT_EQ(box.caret, 4);
    form.SetCaret(box, 9);
    EXPECT_EQ(box.caret, 4);
    form.SetCaret(box, -2);
    EXPECT_EQ(box.caret, 0);
    form.SetCaret(box, 3);
    // The text shrinks to one character, so the caret at 3 is pulled back to 1.
    form.SetText(box, u"好");
    EXPECT_EQ(box.caption, u"好");
    EXPECT_EQ(box.caret, 1);
}

}  // namespace
}  // namespace tandrel
