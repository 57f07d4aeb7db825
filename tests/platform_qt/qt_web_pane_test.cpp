// Web panes with the real browser engine, loaded from the program's folder, on pages served by the test on
// 127.0.0.1.
#include "platform/qt/qt_web_pane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QStandardPaths>
#include <memory>
#include <string>
#include <vector>

#include "page_server.h"
#include "platform/qt/form_window.h"
#include "platform/qt/page_view_module.h"
#include "platform/qt/shell.h"
#include "render_path.h"

namespace tandrel {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoadTime = 60s;
const QColor kPageColour(0xC0, 0x30, 0x80);
// A window of 300 x 200 whose surface lies inside a frame, at (8, 20), as the table's does on a large screen.
constexpr int kSurfaceLeft = 8;
constexpr int kSurfaceTop = 20;

QString ProgramFolder() { return qEnvironmentVariable("TANDREL_DIST", QStringLiteral("build/dist")) + "/qorv"; }

// Keeps the keys the table's window was given, as "form key down|up".
class KeySink : public ItemEventSink {
public:
    void OnItemEvent(const ItemEvent&) override {}
    void OnKey(const KeyEvent& key) override {
        keys.push_back(key.form->Name() + " " + std::to_string(key.key) + (key.down ? " down" : " up"));
    }
    void OnTextChanged(const TextChangeEvent&) override {}

    std::vector<std::string> keys;
};

// What a pane reported, in order: "complete URL" or "error URL".
struct Reports {
    void Watch(WebPane& pane) {
        pane.SetOnDocumentComplete([this](const std::string& url) { lines.push_back("complete " + url); });
        pane.SetOnNavigationError([this](const std::string& url) { lines.push_back("error " + url); });
    }
    std::vector<std::string> lines;
};

std::vector<QWidget*> VisibleTopLevelWidgets() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) shown.push_back(widget);
    }
    return shown;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A form's window and a page server, without the engine.
class PaneWindowTest : public ::testing::Test {
protected:
    PaneWindowTest() {
        form.Place(0, 0, 300 * kTwipsPerPixel, 200 * kTwipsPerPixel);
        form.PlaceSurface(kSurfaceLeft, kSurfaceTop, 284, 170);
        form.Show();
        shell.Sync();
        server.Add(QStringLiteral("/solid.html"),
                   {"text/html", "<html><body style='margin:0;background:#c03080'></body></html>", {}});
    }

    FormWindow& Window() { return *shell.WindowOf("frmBoard"); }
    std::string Url(const char* path) const { return server.Url(QString::fromLatin1(path)).toStdString(); }

    // Loads the solid page in `pane` and waits until the pane said how it went.
    bool LoadSolidPage(WebPane& pane) {
        const std::size_t before = reports.lines.size();
        pane.Navigate(Url("/solid.html"));
        return RunEventsUntil([&] { return reports.lines.size() > before; }, kLoadTime);
    }

    ItemModel model;
    Form& form = model.AddForm("frmBoard");
    KeySink sink;
    Shell shell{model, sink};
    PageServer server;
    Reports reports;
};

// The same with the browser engine's module from the program's folder.
class QtWebPaneTest : public PaneWindowTest {
protected:
    void SetUp() override {
        // Chromium inside the engine is not built for the sanitizer, whose allocator then sees it free some of its
        // objects with a size of its own (new-delete-type-mismatch as a page goes) and keep others to the end.
        if (kAddressSanitizer) GTEST_SKIP() << "the browser engine does not run under AddressSanitizer";
    }

    // A pane of the table's window at (100, 50), 80 x 79, shown, its reports watched.
    std::unique_ptr<WebPane> ShownPane() {
        std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
        reports.Watch(*pane);
        pane->Place({100, 50, 80, 79});
        pane->Show();
        return pane;
    }

    PageViewModule module{PageViewModulePath(ProgramFolder())};
    QtWebPaneFactory factory{[this](const std::string& name) { return shell.WindowOf(name); }, module};
};

TEST_F(QtWebPaneTest, LiesOverTheSurfaceInsideTheFrameAndInFrontOnceShown) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    QWidget* widget = dynamic_cast<QtWebPane&>(*pane).Widget();
    ASSERT_NE(widget, nullptr) << "no engine module in " << ProgramFolder().toStdString();
    EXPECT_EQ(widget->parentWidget(), &Window());
    EXPECT_FALSE(widget->isVisible());

    pane->Place({10, 20, 80, 79});
    EXPECT_EQ(widget->geometry(), QRect(kSurfaceLeft + 10, kSurfaceTop + 20, 80, 79));
    pane->Show();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(Window().children().last(), widget) << "in front of the surface";
    pane->Hide();
    EXPECT_FALSE(widget->isVisible());

    const QPointer<QWidget> gone(widget);
    pane.reset();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(QtWebPaneTest, ShowsThePageAndSaysItsDocumentCame) {
    std::unique_ptr<WebPane> pane = ShownPane();
    ASSERT_TRUE(LoadSolidPage(*pane));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"complete " + Url("/solid.html")});

    // The engine draws the page a little after it came.
    const QPoint centre(kSurfaceLeft + 140, kSurfaceTop + 90);
    QImage shot;
    EXPECT_TRUE(RunEventsUntil(
        [&] {
            shot = Window().grab().toImage();
            return shot.pixelColor(centre) == kPageColour;
        },
        kLoadTime));
    ASSERT_TRUE(shot.save(RenderPath("web-pane.png")));
    EXPECT_EQ(shot.pixelColor(kSurfaceLeft + 100, kSurfaceTop + 50), kPageColour) << "the pane's first pixel";
    EXPECT_EQ(shot.pixelColor(kSurfaceLeft + 179, kSurfaceTop + 128), kPageColour) << "its last pixel";
    EXPECT_NE(shot.pixelColor(kSurfaceLeft + 99, kSurfaceTop + 49), kPageColour) << "outside it";
    EXPECT_NE(shot.pixelColor(kSurfaceLeft + 180, kSurfaceTop + 129), kPageColour) << "outside it";
}

// A page larger than the pane shows as much of itself as fits, without scroll bars: at 80 x 79 they would take a
// third of the pane. A green square fixed to the bottom right of the page's view marks the frame that is drawn once
// the page is laid out, which is the one that would bring the scroll bars; the page's colour alone comes before.
TEST_F(QtWebPaneTest, APageLargerThanThePaneShowsNoScrollBars) {
    server.Add(QStringLiteral("/large.html"),
               {"text/html",
                "<html><body style='margin:0;background:#c03080'><div style='width:600px;height:900px'></div>"
                "<div style='position:fixed;right:0;bottom:0;width:10px;height:10px;background:#00ff00'></div>"
                "</body></html>",
                {}});
    const QColor green(0x00, 0xFF, 0x00);
    std::unique_ptr<WebPane> pane = ShownPane();
    pane->Navigate(Url("/large.html"));
    ASSERT_TRUE(RunEventsUntil([&] { return !reports.lines.empty(); }, kLoadTime));
    ASSERT_EQ(reports.lines, std::vector<std::string>{"complete " + Url("/large.html")});

    const QRect paneOnWindow(kSurfaceLeft + 100, kSurfaceTop + 50, 80, 79);
    QImage shot;
    const auto laidOut = [&] {
        shot = Window().grab().toImage();
        for (int y = paneOnWindow.top(); y <= paneOnWindow.bottom(); ++y) {
            for (int x = paneOnWindow.left(); x <= paneOnWindow.right(); ++x) {
                if (shot.pixelColor(x, y) == green) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(RunEventsUntil(laidOut, kLoadTime));
    ASSERT_TRUE(shot.save(RenderPath("web-pane-large-page.png")));
    EXPECT_EQ(shot.pixelColor(paneOnWindow.bottomRight()), green) << "the page's view reaches the pane's corner";
    int neither = 0;
    for (int y = paneOnWindow.top(); y <= paneOnWindow.bottom(); ++y) {
        for (int x = paneOnWindow.left(); x <= paneOnWindow.right(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            neither += colour != kPageColour && colour != green ? 1 : 0;
        }
    }
    EXPECT_EQ(neither, 0) << "pixels of the pane that are not the page's";
}

// A click gives the engine the keyboard, which the pane hands back to the table a moment later; a key read from the
// display together with the click reaches the page first, and must still go to the table.
TEST_F(QtWebPaneTest, AKeyThatReachesThePageGoesToTheTable) {
    std::unique_ptr<WebPane> pane = ShownPane();
    ASSERT_TRUE(LoadSolidPage(*pane));
    QWidget* widget = dynamic_cast<QtWebPane&>(*pane).Widget();
    QWidget* page = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &escape);
    }
    EXPECT_EQ(sink.keys, (std::vector<std::string>{"frmBoard 27 down", "frmBoard 27 up"}));
}

TEST_F(QtWebPaneTest, APageThatCannotBeReachedIsANavigationError) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    reports.Watch(*pane);
    const std::string gone = ClosedPortUrl().toStdString();
    pane->Navigate(gone);
    ASSERT_TRUE(RunEventsUntil([&] { return !reports.lines.empty(); }, kLoadTime));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"error " + gone});
}

// Addresses of other schemes are not loaded at all: the first report is the web page's that follows them.
TEST_F(QtWebPaneTest, LoadsOnlyHttpAndHttpsAddresses) {
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    reports.Watch(*pane);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "about:blank", "data:text/html,x",
                                "ftp://127.0.0.1/", "www.example.com"}) {
        pane->Navigate(address);
    }
    ASSERT_TRUE(LoadSolidPage(*pane));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"complete " + Url("/solid.html")});
    EXPECT_EQ(server.Requests(), QStringList{QStringLiteral("/solid.html")});

    // The scheme in any case is still the web's.
    pane->Navigate("HTTP" + Url("/solid.html").substr(4));
    ASSERT_TRUE(RunEventsUntil([&] { return reports.lines.size() == 2; }, kLoadTime));
    EXPECT_EQ(reports.lines.back(), "complete " + Url("/solid.html"));
}

// The page tries what a page from a stranger must not do and tells the test, through its requests, what came of
// each try. Nothing may open: no window, dialog, menu or download, and no local file may be read.
TEST_F(QtWebPaneTest, APageOpensNothingAndReadsNoLocalFile) {
    server.Add(QStringLiteral("/file.bin"),
               {"application/octet-stream", "not for the player's disk", "Content-Disposition: attachment\r\n"});
    server.Add(QStringLiteral("/tries.html"), {"text/html",
                                               R"(<html><body><script>
function tell(what) { return fetch('/report/' + what).catch(function () {}); }
var opened = window.open('/popup.html');
tell(opened === null ? 'window-refused' : 'window-opened');
alert('hello');
tell(confirm('sure?') ? 'confirm-yes' : 'confirm-no');
tell(prompt('name?', 'x') === null ? 'prompt-null' : 'prompt-answered');
fetch('file:///etc/passwd').then(function () { tell('file-read'); }, function () { tell('file-refused'); });
Notification.requestPermission().then(function (answer) { tell('notification-' + answer); });
navigator.geolocation.getCurrentPosition(function () { tell('place-given'); },
                                         function (error) { tell('place-refused-' + error.code); });
var link = document.createElement('a');
link.href = '/file.bin';
link.download = 'file.bin';
document.body.appendChild(link);
link.click();
setTimeout(function () { tell('done'); }, 1500);
</script></body></html>)",
                                               {}});
    const std::vector<QWidget*> before = VisibleTopLevelWidgets();
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    reports.Watch(*pane);
    pane->Place({0, 0, 200, 150});
    pane->Show();
    pane->Navigate(Url("/tries.html"));
    ASSERT_TRUE(RunEventsUntil([&] { return server.Requests().contains(QStringLiteral("/report/done")); }, kLoadTime))
        << server.Requests().join(' ').toStdString();

    const QStringList& asked = server.Requests();
    for (const char* answer : {"/report/window-refused", "/report/confirm-no", "/report/prompt-null",
                               "/report/file-refused", "/report/notification-denied", "/report/place-refused-1"}) {
        EXPECT_TRUE(asked.contains(QString::fromLatin1(answer))) << answer << " in " << asked.join(' ').toStdString();
    }
    EXPECT_FALSE(asked.contains(QStringLiteral("/popup.html")));
    EXPECT_EQ(VisibleTopLevelWidgets(), before);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    EXPECT_FALSE(QFile::exists(QDir(downloads).filePath(QStringLiteral("file.bin"))));
}

TEST_F(PaneWindowTest, WithoutTheEngineEveryLoadFailsAfterNavigateReturns) {
    PageViewModule missing(QStringLiteral("/nonexistent/tandrel-webengine.so"));
    QtWebPane pane(&Window(), missing);
    EXPECT_EQ(pane.Widget(), nullptr);
    reports.Watch(pane);
    pane.Place({0, 0, 10, 10});
    pane.Show();
    pane.Navigate(Url("/solid.html"));
    EXPECT_TRUE(reports.lines.empty());
    ASSERT_TRUE(RunEventsUntil([&] { return !reports.lines.empty(); }, 5s));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"error " + Url("/solid.html")});
    pane.Hide();
}

TEST_F(QtWebPaneTest, APaneWithoutItsWindowIsHarmless) {
    std::unique_ptr<WebPane> nowhere = factory.CreateWebPane("frmNowhere");
    EXPECT_EQ(dynamic_cast<QtWebPane&>(*nowhere).Widget(), nullptr);
    nowhere->Place({0, 0, 5, 5});
    nowhere->Show();

    auto owner = std::make_unique<QWidget>();
    std::unique_ptr<WebPane> pane = factory.CreateWebPane("frmBoard");
    QWidget* widget = dynamic_cast<QtWebPane&>(*pane).Widget();
    ASSERT_NE(widget, nullptr);
    widget->setParent(owner.get());
    owner.reset();
    EXPECT_EQ(dynamic_cast<QtWebPane&>(*pane).Widget(), nullptr);
    pane->Place({0, 0, 5, 5});
    pane->Show();
    pane->Hide();
}

}  // namespace
}  // namespace tandrel
