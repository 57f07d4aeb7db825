// The page view of the browser engine's module, and the module's one entry point.
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/qt/page_view.h"
#include "platform/qt/web_engine/engine_start.h"
#include "platform/qt/web_engine/guarded_page.h"

namespace tandrel {

namespace {

class EnginePageView final : public QWebEngineView, public PageView {
public:
    explicit EnginePageView(QWidget* parent) : QWebEngineView(parent) {
        setPage(new GuardedPage(&EngineProfile(), this));
        // The pane is 80 x 79: a page larger than that shows what fits, as a picture would, instead of giving a
        // third of the pane to scroll bars.
        page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
        // A right-click on the page opens nothing.
        setContextMenuPolicy(Qt::NoContextMenu);
        // A page that never came has no address of its own: the report names the one asked for.
        connect(page(), &QWebEnginePage::loadFinished, this, [this](bool loaded) {
            if (onLoadFinished_) onLoadFinished_(loaded, loaded ? url() : page()->requestedUrl());
        });
    }

    QWidget* Widget() override { return this; }

    void Load(const QUrl& url) override {
        if (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) load(url);
    }

    void SetOnLoadFinished(std::function<void(bool loaded, const QUrl& url)> handler) override {
        onLoadFinished_ = std::move(handler);
    }

private:
    std::function<void(bool, const QUrl&)> onLoadFinished_;
};

}  // namespace

}  // namespace tandrel

extern "C" Q_DECL_EXPORT tandrel::PageView* TandrelMakePageView(QWidget* parent) {
    return new tandrel::EnginePageView(parent);
}
