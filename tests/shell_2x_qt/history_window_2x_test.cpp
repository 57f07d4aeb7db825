// The history window on a screen of 200 %: its list, totals and charts are drawn at twice the pixels, for a person to
// look at.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>

#include "shell_qt/history_window_fixture.h"

namespace tandrel {
namespace {

TEST(HistoryWindowAtTwiceTheDensity, EveryPageIsDrawnAtTwiceThePixels) {
    HistoryWindow window("/nonexistent/history.sqlite", BuiltCharts(), nullptr);
    window.resize(900, 600);
    window.ShowRounds(MadeUpRounds(600));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatio(), 2) << "the screen is not at 200 %";
    EXPECT_EQ(window.grab().size(), QSize(900, 600) * 2);
    RenderEveryPage(window, QStringLiteral("ratio2"));
}

}  // namespace
}  // namespace tandrel
