#include "view/web_panes.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/ports/web_pane.h"
#include "state/table_state.h"
#include "text/web_address.h"
#include "view/table_layout.h"
#include "view/table_view.h"
#include "wire/session_messages.h"

namespace tandrel {

namespace {

// The longest page address: the login answer's field with the plain web scheme put in front.
constexpr std::size_t kLongestPageAddress = login_answer::kWebPageLength + kPlainWebScheme.size();

// The page address as the narrow text the port takes. WebPageUrl holds printable ASCII only (MakePageAddress), so
// every unit is one byte; the fixed buffer keeps the frame handlers free of allocations.
class PageAddress {
public:
    explicit PageAddress(const std::u16string& address) {
        for (; size_ < address.size() && size_ < bytes_.size(); ++size_)
            bytes_[size_] = static_cast<char>(address[size_]);
    }
    std::string_view View() const { return {bytes_.data(), size_}; }

private:
    std::array<char, kLongestPageAddress> bytes_{};
    std::size_t size_ = 0;
};

WebPane& FirstPane(TableView& view, WebPaneFactory& webPanes) {
    if (!view.WebBrowser1) {
        view.WebBrowser1 = webPanes.CreateWebPane(view.MainForm.Name());
        view.WebBrowser1->Place(FirstBrowserPanePlace(view));
        view.WebBrowser1->SetOnDocumentComplete([&](const std::string&) { FirstWebPaneLoaded(view); });
        view.WebBrowser1->SetOnNavigationError([&](const std::string&) { FirstWebPaneFailed(view); });
    }
    return *view.WebBrowser1;
}

}  // namespace

void ShowFirstWebPane(TableView& view, TableState& table, WebPaneFactory& webPanes) {
    WebPane& pane = FirstPane(view, webPanes);
    pane.Navigate(PageAddress(table.WebPageUrl).View());
    if (!view.WebBrowser1Failed) pane.Show();
}

void ShowSecondWebPane(TableView& view, TableState& table, WebPaneFactory& webPanes, const PixelRect& place) {
    if (table.WebPageUrl.empty()) {
        if (view.WebBrowser2) view.WebBrowser2->Hide();
        return;
    }
    if (!view.WebBrowser2) view.WebBrowser2 = webPanes.CreateWebPane(view.MainForm.Name());
    WebPane& pane = *view.WebBrowser2;
    pane.Place(place);
    pane.Navigate(PageAddress(table.WebPageUrl).View());
    pane.Show();
}

void FirstWebPaneLoaded(TableView& view) {
    if (view.WebBrowser1Failed || !view.WebBrowser1) return;
    view.WebBrowser1->Place(FirstBrowserPanePlace(view));
    view.WebBrowser1->Show();
}

void FirstWebPaneFailed(TableView& view) {
    view.WebBrowser1Failed = true;
    if (view.WebBrowser1) view.WebBrowser1->Hide();
}

}  // namespace tandrel
