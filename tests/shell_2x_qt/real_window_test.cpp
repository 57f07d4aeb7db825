// The real table window on a screen of 200 %: it is grabbed sharp from the double-size pictures, and a click in the
// window's own pixels lands where the table's pixels say.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "shell_qt/double_size_fixture.h"

namespace tandrel {
namespace {

TEST_F(DoubleSizeTableTest, TheRealWindowAtTwiceTheDensityIsSharpAndClickedInTablePixels) {
    FormWindow& window = *shell.WindowOf("MainForm");
    ASSERT_EQ(window.devicePixelRatio(), kRatio) << "the screen is not at 200 %";
    const QImage render = shell.RenderForm("MainForm");
    ASSERT_TRUE(render.save(RenderPath("table-window-ratio2.png")));
    ASSERT_EQ(render.size(), QSize(1040, 796) * kRatio);
    ExpectASharpCard(render);

    // A click in the window's own pixels, where the table lies inside the frame, raises the card under it.
    const Item& card = TopCard();
    const double restingTop = card.top;
    const Form& main = table.Main();
    const QPointF at(main.surfaceLeft + card.left + card.width / 2, main.surfaceTop + card.top + card.height / 2);
    FormSurface& surface = window.Surface();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, surface.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface, &event);
    }
    EXPECT_LT(card.top, restingTop);
}

}  // namespace
}  // namespace tandrel
