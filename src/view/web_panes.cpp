#include "view/web_panes.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "text/web_address.h"
#include "view/table_context.h"
#include "view/table_layout.h"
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

WebPane& FirstPane(TableContext& c) {
    if (!c.view.WebBrowser1) {
        c.view.WebBrowser1 = c.ports.webPanes.CreateWebPane(c.view.MainForm.Name());
        c.view.WebBrowser1->Place(FirstBrowserPanePlace(c));
        c.view.WebBrowser1->SetOnDocumentComplete([&c](const std::string&) { FirstWebPaneLoaded(c); });
        c.view.WebBrowser1->SetOnNavigationError([&c](const std::string&) { FirstWebPaneFailed(c); });
    }
    return *c.view.WebBrowser1;
}

}  // namespace

void ShowFirstWebPane(TableContext& c) {
    WebPane& pane = FirstPane(c);
    pane.Navigate(PageAddress(c.table.WebPageUrl).View());
    if (!c.view.WebBrowser1Failed) pane.Show();
}

void ShowSecondWebPane(TableContext& c, const PixelRect& place) {
    if (c.table.WebPageUrl.empty()) {
        if (c.view.WebBrowser2) c.view.WebBrowser2->Hide();
        return;
    }
    if (!c.view.WebBrowser2) c.view.WebBrowser2 = c.ports.webPanes.CreateWebPane(c.view.MainForm.Name());
    WebPane& pane = *c.view.WebBrowser2;
    pane.Place(place);
    pane.Navigate(PageAddress(c.table.WebPageUrl).View());
    pane.Show();
}

void FirstWebPaneLoaded(TableContext& c) {
    if (c.view.WebBrowser1Failed || !c.view.WebBrowser1) return;
    c.view.WebBrowser1->Place(FirstBrowserPanePlace(c));
    c.view.WebBrowser1->Show();
}

void FirstWebPaneFailed(TableContext& c) {
    c.view.WebBrowser1Failed = true;
    if (c.view.WebBrowser1) c.view.WebBrowser1->Hide();
}

}  // namespace tandrel
