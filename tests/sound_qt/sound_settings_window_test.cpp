// The sound settings dialog on screen: a tool window of the table that the settings button opens near the
// table's lower right corner, drawn from its pictures, and worked with the mouse.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "render_path.h"
#include "sound/sound_settings.h"
#include "table/round_fixture.h"
#include "view/design_pictures.h"

namespace tandrel {
namespace {

// Drives the sound settings dialog through synthetic mouse events and checks both its window and
// the switches behind it. A click goes to the surface of a form's window, the handlers change the
// model, and a sync then carries the model to the windows. Tests read results from the windows,
// from rendered images and from the client's sound switches. The dialog has to be opened with the
// settings button before its items are clicked.
class SoundSettingsWindowTest : public ::testing::Test {
protected:
    SoundSettingsWindowTest() {
        r.Main().minimized = false;
        r.Main().Touch();
        shell.Sync();
    }

    FormWindow& Window(const char* form) { return *shell.WindowOf(form); }
    Form& Dialog() { return *r.client->view.model.FindForm("VosSet"); }

    // A press and a release where the item lies, as the mouse makes them.
    void ClickOn(const char* form, const Item& item) {
        // The point is the item's centre in the surface's own coordinates, so an item at left 20
        // with width 65 is hit at x = 52.5.
        FormSurface& surface = Window(form).Surface();
        const QPointF at(item.left + item.width / 2, item.top + item.height / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons still down after the event, so the left button is held on the
            // press and gone on the release.
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, at, surface.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&surface, &event);
        }
        // Events are delivered before sendEvent returns, so the model has already changed here and
        // callers can check the windows straight away.
        shell.Sync();
    }
    void OpenWithTheSettingsButton() { ClickOn("MainForm", r.Ctl("AnNiu", 3)); }

    // Must stay above the shell, which is built from its client and is destroyed before it.
    RoundTable r;
    Shell shell{r.client->view.model, *r.client};
};

TEST_F(SoundSettingsWindowTest, TheSettingsButtonOpensAToolWindowOfTheTableDrawnFromItsPictures) {
    OpenWithTheSettingsButton();
    FormWindow& dialog = Window("VosSet");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), &Window("MainForm"));
    // Qt's window types share bits, so the whole type is masked out and compared; testing the Tool
    // flag alone would also accept a splash screen.
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.size(), QSize(220, 330));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("音效设置"));

    const QString path = RenderPath("sound-settings.png");
    ASSERT_TRUE(shell.RenderFormToPng("VosSet", path));
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(220, 330));
    // Every label and button shows its picture: no item is left as the bare background.
    const QImage* background = shell.Pictures().Find(design::kSoundSettings);
    ASSERT_NE(background, nullptr);
    for (const Item& item : Dialog().Items()) {
        const QPoint middle(static_cast<int>(item.left + item.width / 2), static_cast<int>(item.top + item.height / 2));
        int differing = 0;
        // Compares 21 pixels across the item's middle with the same spot of the background; at
        // least 6 must differ, which tolerates pictures that partly match it.
        for (int dx = -10; dx <= 10; ++dx) {
            if (image.pixelColor(middle + QPoint(dx, 0)) != background->pixelColor(middle + QPoint(dx, 0))) ++differing;
        }
        EXPECT_GT(differing, 5) << item.name << "(" << item.index << ")";
    }
    OpenWithTheSettingsButton();
    EXPECT_FALSE(dialog.isVisible()) << "the button closes it again";
}

TEST_F(SoundSettingsWindowTest, TogglesAndOkAndCancelWorkWithTheMouse) {
    OpenWithTheSettingsButton();
    const QImage before = shell.RenderForm("VosSet");
    ClickOn("VosSet", Control(Dialog(), "Command2", kSystemSoundRow));
    ClickOn("VosSet", Control(Dialog(), "Command2", kMusicRow));
    EXPECT_FALSE(r.client->sounds.switches.SystemSoundOn);
    EXPECT_FALSE(r.client->sounds.switches.MusicOn);
    const QImage toggled = shell.RenderForm("VosSet");
    ASSERT_TRUE(toggled.save(RenderPath("sound-settings-toggled.png")));
    const Item& row = Control(Dialog(), "Command2", kSystemSoundRow);
    const QRect button(static_cast<int>(row.left), static_cast<int>(row.top), 65, 30);
    EXPECT_NE(before.copy(button), toggled.copy(button)) << "the button now offers to switch back on";

    // The clicks above changed the switches at once, before any confirmation, so cancelling has to
    // put both back on.
    ClickOn("VosSet", Control(Dialog(), "Command1", kCancelButton));
    EXPECT_FALSE(Window("VosSet").isVisible());
    EXPECT_TRUE(r.client->sounds.switches.SystemSoundOn);
    EXPECT_TRUE(r.client->sounds.switches.MusicOn);

    // A single toggle must end as off, which relies on this switch starting on; OK keeps the
    // change.
    OpenWithTheSettingsButton();
    ClickOn("VosSet", Control(Dialog(), "Command2", kFunctionSoundRow));
    ClickOn("VosSet", Control(Dialog(), "Command1", kOkButton));
    EXPECT_FALSE(Window("VosSet").isVisible());
    EXPECT_FALSE(r.client->sounds.switches.FunctionSoundOn);
}

}  // namespace
}  // namespace tandrel
