#include "platform/qt/qt_web_pane.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

namespace tandrel {
namespace {

class QtWebPaneTest : public ::testing::Test {
protected:
    QtWebPaneTest() : factory([this](const std::string& name) { return name == "frmBoard" ? &form : nullptr; }) {
        form.resize(640, 480);
        form.show();
    }

    QtWebPane& Pane(WebPane& pane) { return dynamic_cast<QtWebPane&>(pane); }

    QWidget form;
    QtWebPaneFactory factory;
};

TEST_F(QtWebPaneTest, IsAHiddenChildOfItsFormUntilShown) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    QWidget* widget = Pane(*pane).Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &form);
    EXPECT_FALSE(widget->isVisible());

    pane->Place({10, 20, 300, 200});
    pane->Show();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 300, 200));
    pane->Hide();
    EXPECT_FALSE(widget->isVisible());

    pane.reset();
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
}

TEST_F(QtWebPaneTest, NavigatesOnlyToWebAddresses) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    pane->Navigate("https://example.com/board");
    pane->Navigate("file:///etc/passwd");
    pane->Navigate("javascript:alert(1)");
    EXPECT_EQ(Pane(*pane).Address(), "https://example.com/board");
    pane->Navigate("http://example.com/rank");
    EXPECT_EQ(Pane(*pane).Address(), "http://example.com/rank");
}

TEST_F(QtWebPaneTest, UnknownFormGivesAPaneWithoutWidget) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmNowhere");
    EXPECT_EQ(Pane(*pane).Widget(), nullptr);
    pane->Place({0, 0, 10, 10});
    pane->Show();
    pane->Navigate("http://example.com/");
    EXPECT_EQ(Pane(*pane).Address(), "http://example.com/");
}

TEST_F(QtWebPaneTest, PaneOutlivingItsFormIsHarmless) {
    auto owner = std::make_unique<QWidget>();
    QtWebPane pane(owner.get());
    owner.reset();
    EXPECT_EQ(pane.Widget(), nullptr);
    pane.Show();
    pane.Place({0, 0, 5, 5});
}

}  // namespace
}  // namespace tandrel
