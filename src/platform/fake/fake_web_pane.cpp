/*
 * Stands in for a browser pane by writing what it is told into a record shared with the factory.
 * The pane can be destroyed while its record stays readable, because the factory keeps each record
 * it made. Page events run the other way: CompleteDocument and FailNavigation on the record go
 * through Raise to the handler the client set on the pane.
 */
#include "platform/fake/fake_web_pane.h"

#include <algorithm>

namespace tandrel {

namespace {

class FakeWebPane final : public WebPane {
  public:
    explicit FakeWebPane(std::shared_ptr<FakeWebPaneRecord> record) : record_(std::move(record)) {}
    ~FakeWebPane() override {
        // The handlers stay in the record, so this flag is what stops Raise from calling into a
        // client whose pane is gone.
        record_->destroyed = true;
        record_->visible = false;
    }
    FakeWebPane(const FakeWebPane&) = delete;
    FakeWebPane& operator=(const FakeWebPane&) = delete;

    void Navigate(std::string_view url) override { record_->navigations.emplace_back(url); }
    void Show() override {
        ++record_->showCalls;
        record_->visible = true;
    }
    void Hide() override {
        ++record_->hideCalls;
        record_->visible = false;
    }
    void Place(const PixelRect& rect) override { record_->place = rect; }
    void SetOnDocumentComplete(std::function<void(const std::string& url)> handler) override {
        record_->onDocumentComplete = std::move(handler);
    }
    void SetOnNavigationError(std::function<void(const std::string& url)> handler) override {
        record_->onNavigationError = std::move(handler);
    }

  private:
    std::shared_ptr<FakeWebPaneRecord> record_;
};

// A copy of the handler is called, because it may destroy the pane or set another handler.
bool Raise(const FakeWebPaneRecord& record, std::function<void(const std::string&)> handler, const std::string& url) {
    // Tells a destroyed pane from one without a handler: the latter still returns true, though
    // nothing is called.
    if (record.destroyed) {
        return false;
    }
    if (handler) {
        handler(url);
    }
    return true;
}

}  // namespace

bool FakeWebPaneRecord::CompleteDocument(const std::string& url) { return Raise(*this, onDocumentComplete, url); }

bool FakeWebPaneRecord::FailNavigation(const std::string& url) { return Raise(*this, onNavigationError, url); }

std::unique_ptr<WebPane> FakeWebPaneFactory::CreateWebPane(const std::string& formName) {
    auto record = std::make_shared<FakeWebPaneRecord>();
    record->formName = formName;
    // The factory's share is taken before the pane receives the other by move.
    panes_.push_back(record);
    return std::make_unique<FakeWebPane>(std::move(record));
}

FakeWebPaneRecord* FakeWebPaneFactory::LastPane(const std::string& formName) const {
    // Searches from the newest end, so a form whose pane was made again yields the later record,
    // even if that pane is already destroyed.
    auto found =
        std::find_if(panes_.rbegin(), panes_.rend(), [&](const auto& pane) { return pane->formName == formName; });
    // The factory owns the record and never drops one, so the pointer holds as long as the factory
    // lives.
    return found == panes_.rend() ? nullptr : found->get();
}

int FakeWebPaneFactory::PanesMadeFor(const std::string& formName) const {
    return static_cast<int>(
        std::count_if(panes_.begin(), panes_.end(), [&](const auto& pane) { return pane->formName == formName; }));
}

}  // namespace tandrel
