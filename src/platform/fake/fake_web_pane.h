// Web panes that load nothing. The factory keeps a record of every pane it made, which outlives the pane, so a
// test can read what the client did with it and finish or fail its page loads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/web_pane.h"

namespace tandrel {

struct FakeWebPaneRecord {
    std::string formName;
    std::vector<std::string> navigations;
    bool visible = false;
    int showCalls = 0;
    int hideCalls = 0;
    std::optional<PixelRect> place;
    bool destroyed = false;
    std::function<void(const std::string&)> onDocumentComplete;
    std::function<void(const std::string&)> onNavigationError;

    // Raise the pane's events as the browser would; false, doing nothing, once the pane is destroyed.
    bool CompleteDocument(const std::string& url);
    bool FailNavigation(const std::string& url);
};

class FakeWebPaneFactory final : public WebPaneFactory {
  public:
    std::unique_ptr<WebPane> CreateWebPane(const std::string& formName) override;

    // Every pane made, oldest first, destroyed ones included.
    const std::vector<std::shared_ptr<FakeWebPaneRecord>>& Panes() const { return panes_; }
    // The newest pane made for the form, or null.
    FakeWebPaneRecord* LastPane(const std::string& formName) const;
    int PanesMadeFor(const std::string& formName) const;

  private:
    std::vector<std::shared_ptr<FakeWebPaneRecord>> panes_;
};

}  // namespace tandrel
