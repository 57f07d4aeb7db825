/*
 * Checks the two ways the item model tells others of changes: a revision number that grows with
 * each change, and a notice that is called once and then held back until ChangesSeen is called.
 * Forms and items are changed through the form's methods, and every form reports to the one model
 * that made it. A reader can thus be woken once for a burst of changes and still tell from the
 * revision that something changed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "view/item_model.h"

namespace tandrel {
namespace {

struct Change {
    const char* what;
    std::function<void(Form&, Item&)> apply;
};

TEST(RevisionTest, EveryChangeGrowsTheRevisionAndIsNoticed) {
    // The changes run in this order on one form and one item, and some need an earlier one: an
    // entry is added before entry 0 is selected and removed, and text is set before the caret
    // moves to 1. Setting the same picture again counts as a change too.
    const Change changes[] = {
        {"picture", [](Form& f, Item& i) { f.SetPicture(i, 5); }},
        {"same picture again", [](Form& f, Item& i) { f.SetPicture(i, 5); }},
        {"stretch on", [](Form& f, Item& i) { f.SetStretch(i, true); }},
        {"stretch off", [](Form& f, Item& i) { f.SetStretch(i, false); }},
        {"move", [](Form& f, Item& i) { f.Move(i, 1, 2); }},
        {"move and size", [](Form& f, Item& i) { f.Move(i, 1, 2, 3, 4); }},
        {"hide", [](Form& f, Item& i) { f.SetVisible(i, false); }},
        {"disable", [](Form& f, Item& i) { f.SetEnabled(i, false); }},
        {"caption", [](Form& f, Item& i) { f.SetCaption(i, u"庄家"); }},
        {"to front", [](Form& f, Item& i) { f.BringToFront(i); }},
        {"to back", [](Form& f, Item& i) { f.SendToBack(i); }},
        {"touch", [](Form& f, Item&) { f.Touch(); }},
        {"add item", [](Form& f, Item&) { f.Add("other", ItemKind::Text); }},
        {"add entry", [](Form& f, Item& i) { f.AddEntry(i, u"x"); }},
        {"select", [](Form& f, Item& i) { f.SetSelected(i, 0); }},
        {"remove entry", [](Form& f, Item& i) { f.RemoveEntry(i, 0); }},
        {"clear entries", [](Form& f, Item& i) { f.ClearEntries(i); }},
        {"text", [](Form& f, Item& i) { f.SetText(i, u"abc"); }},
        {"caret", [](Form& f, Item& i) { f.SetCaret(i, 1); }},
        {"show form", [](Form& f, Item&) { f.Show(); }},
        {"hide form", [](Form& f, Item&) { f.Hide(); }},
        {"place form", [](Form& f, Item&) { f.Place(15, 30, 1500, 3000); }},
        {"attention", [](Form& f, Item&) { f.RequestAttention(); }},
    };
    ItemModel model;
    model.Pictures().Add(5, {10, 10});
    Form& form = model.AddForm("table");
    Item& item = form.Add("item", ItemKind::Picture);
    int notices = 0;
    // The notice is set after the form and the item are added, so those additions are not counted.
    model.SetChangeNotice([&] { ++notices; });
    for (const Change& change : changes) {
        // This makes the next change give a notice again. Without it only the first change in the
        // table would raise the count.
        model.ChangesSeen();
        const int noticesBefore = notices;
        std::uint64_t before = model.Revision();
        change.apply(form, item);
        EXPECT_GT(model.Revision(), before) << change.what;
        // The count must grow by exactly one, even where a call alters several things, as
        // SetPicture does with the id and the size.
        EXPECT_EQ(notices, noticesBefore + 1) << change.what;
    }
}

TEST(RevisionTest, AddingAFormGrowsTheRevisionAndEachFormReportsToTheModel) {
    ItemModel model;
    std::uint64_t before = model.Revision();
    Form& first = model.AddForm("first");
    EXPECT_GT(model.Revision(), before);
    // The reference to the first form is used again below, so adding another form must not move
    // it.
    Form& second = model.AddForm("second");
    before = model.Revision();
    second.Show();
    EXPECT_GT(model.Revision(), before);
    before = model.Revision();
    first.Hide();
    EXPECT_GT(model.Revision(), before);
    EXPECT_EQ(model.FindForm("second"), &second);
    EXPECT_EQ(model.FindForm("none"), nullptr);
}

TEST(ChangeNoticeTest, ABurstOfChangesGivesOneNoticeUntilTheChangesAreSeen) {
    ItemModel model;
    Form& table = model.AddForm("table");
    Item& card = table.Add("card", ItemKind::Picture);
    int notices = 0;
    model.SetChangeNotice([&] { ++notices; });
    EXPECT_EQ(notices, 0) << "changes made before the notice was set are the setter's to read";

    // Twenty moves and the touch make 21 changes, but only the first gives a notice.
    for (int step = 0; step < 20; ++step) table.Move(card, step, step);
    table.Touch();
    EXPECT_EQ(notices, 1);
    model.ChangesSeen();
    model.ChangesSeen();
    EXPECT_EQ(notices, 1) << "seeing the changes is no change";

    Form& result = model.AddForm("result");
    EXPECT_EQ(notices, 2) << "adding a form";
    // The notice for adding this form has not been answered by ChangesSeen, so showing it and
    // hiding the table stay silent.
    result.Show();
    table.Hide();
    EXPECT_EQ(notices, 2);
    model.ChangesSeen();
    result.Hide();
    EXPECT_EQ(notices, 3) << "a form added later reports to the same notice";
}

TEST(ChangeNoticeTest, ANewNoticeReplacesTheOldAndAnEmptyOneEndsTheNotices) {
    ItemModel model;
    Form& table = model.AddForm("table");
    int first = 0;
    int second = 0;
    model.SetChangeNotice([&] { ++first; });
    table.Show();
    // The new notice is owed the next change although the first one's changes were never seen.
    model.SetChangeNotice([&] { ++second; });
    table.Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    model.SetChangeNotice({});
    // Marking the changes as seen rules out that the next one is silent merely because a notice is
    // still outstanding.
    model.ChangesSeen();
    const std::uint64_t before = model.Revision();
    table.Show();
    EXPECT_GT(model.Revision(), before);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace tandrel
