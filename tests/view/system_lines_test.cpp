/*
 * Checks that showing a system line replaces the line already in that list and that clearing
 * empties it. Lists 0 and 1 are used in turn to show that neither call affects the other list.
 */
#include "view/system_lines.h"

#include <gtest/gtest.h>

#include "table/table_fixture.h"

namespace tandrel {
namespace {

class SystemLinesTest : public TableFixture {};

TEST_F(SystemLinesTest, EachListShowsOnlyItsLatestLine) {
    ShowSystemLine(client->view, 0, u"first");
    ShowSystemLine(client->view, 1, u"other list");
    ShowSystemLine(client->view, 0, u"second");
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"second"});
    EXPECT_EQ(SystemLine(1), std::vector<std::u16string>{u"other list"});
    ClearSystemLine(client->view, 1);
    EXPECT_TRUE(SystemLine(1).empty());
    EXPECT_EQ(SystemLine(0), std::vector<std::u16string>{u"second"});
}

}  // namespace
}  // namespace tandrel
