// The shell draws when the model tells it of a change: a change is synced in the next turn of the event loop and
// painted in the one after, without anyone calling Sync; a burst of changes is drawn once, and an unchanged model
// is not drawn again. What the window shows is read back from the screen, so a paint that did not happen cannot
// pass for one.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <functional>

#include "platform/qt/form_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/shell.h"
#include "recording_sink.h"

namespace tandrel {
namespace {

constexpr int kRedPicture = 21;
constexpr int kBluePicture = 22;

QImage Solid(const QColor& color, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A sink that also plays the core: it changes the model when an item is clicked.
class ActingSink : public RecordingSink {
  public:
    void OnItemEvent(const ItemEvent& event) override {
        RecordingSink::OnItemEvent(event);
        if (event.action == MouseAction::Click && onClick) onClick(event);
    }
    std::function<void(const ItemEvent&)> onClick;
};

// A shown 100x80 window with a 40x30 red card at (10,10), drawn once and quiet.
class ChangeSyncTest : public ::testing::Test {
  protected:
    ChangeSyncTest() {
        model.Pictures().Add(kRedPicture, {40, 30});
        model.Pictures().Add(kBluePicture, {40, 30});
        shell.Pictures().AddPicture(kRedPicture, Solid(Qt::red, 40, 30));
        shell.Pictures().AddPicture(kBluePicture, Solid(Qt::blue, 40, 30));
        table.Place(0, 0, 100 * kTwipsPerPixel, 80 * kTwipsPerPixel);
        table.backColor = 0x000000;
        table.Move(card, 10, 10);
        table.SetPicture(card, kRedPicture);
        table.Show();
        EXPECT_TRUE(WaitFor([&] { return counter.paints > 0; }));
        Settle();
    }

    FormWindow& Window() { return *shell.WindowOf("table"); }

    // What the window shows on its screen: the pixels last painted, not a fresh render.
    QImage OnScreen() { return Window().screen()->grabWindow(Window().winId()).toImage(); }

    // Runs the event loop until the condition holds or a second has gone by.
    template <typename Condition>
    bool WaitFor(Condition condition) {
        QDeadlineTimer deadline(1000);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    // Handles everything queued, with no waiting.
    static void Settle() {
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    }

    void Click(QPointF at) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, at, Window().Surface().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&Window().Surface(), &event);
        }
    }

    ItemModel model;
    Form& table = model.AddForm("table");
    Item& card = table.Add("card", ItemKind::Picture);
    ActingSink sink;
    Shell shell{model, sink};
    PaintCounter counter{shell.WindowOf("table")->Surface()};
};

TEST_F(ChangeSyncTest, AClickThatChangesTheModelIsDrawnByTheNextTurnsOfTheEventLoop) {
    sink.onClick = [&](const ItemEvent&) { table.SetPicture(card, kBluePicture); };
    ASSERT_EQ(OnScreen().pixelColor(20, 20), QColor(Qt::red));
    Click({20, 20});
    ASSERT_EQ(sink.Lines().back(), "card:Click");
    EXPECT_EQ(OnScreen().pixelColor(20, 20), QColor(Qt::red)) << "synced inside the core's handler";
    // The first turn syncs; the paint the sync asks for is a request of its own, handled in the next.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen().pixelColor(20, 20), QColor(Qt::blue));
}

TEST_F(ChangeSyncTest, ABurstOfChangesIsDrawnOnce) {
    const int before = counter.paints;
    for (int step = 1; step <= 20; ++step) table.Move(card, 10 + step, 10 + step);
    table.Place(0, 0, 120 * kTwipsPerPixel, 90 * kTwipsPerPixel);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().size(), QSize(120, 90)) << "synced in the first turn";
    Settle();
    EXPECT_EQ(counter.paints, before + 1);
    const QImage screen = OnScreen();
    EXPECT_EQ(screen.pixelColor(29, 29), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(69, 59), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(70, 60), QColor(Qt::black));
}

TEST_F(ChangeSyncTest, AnUnchangedModelIsNotDrawnAgain) {
    const int before = counter.paints;
    Settle();
    EXPECT_EQ(counter.paints, before);
    // A field set directly, as the core does before it touches the form, is drawn at the touch and not before.
    card.pictureId = kBluePicture;
    Settle();
    EXPECT_EQ(counter.paints, before);
    table.Touch();
    Settle();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_EQ(OnScreen().pixelColor(20, 20), QColor(Qt::blue));
}

TEST_F(ChangeSyncTest, ChangesAfterASyncCallOfItsOwnAreStillDrawn) {
    table.SetPicture(card, kBluePicture);
    shell.Sync();
    Settle();
    table.Move(card, 50, 40);
    Settle();
    const QImage screen = OnScreen();
    EXPECT_EQ(screen.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(60, 50), QColor(Qt::blue));
}

}  // namespace
}  // namespace tandrel
