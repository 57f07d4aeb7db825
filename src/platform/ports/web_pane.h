// An embedded web page shown on a window. Panes are created only when a page is to be shown: a browser engine
// is heavy. A pane loads only http and https pages, opens no windows, menus, downloads or prompts of its own, and
// reads no local files: the page comes from the server and is not trusted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tandrel {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class WebPane {
public:
    virtual ~WebPane() = default;
    virtual void Navigate(std::string_view url) = 0;
    // Shows the pane in front of everything else on its form.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Place on the named form, in pixels of that form's surface.
    virtual void Place(const PixelRect& rect) = 0;
    virtual void SetOnDocumentComplete(std::function<void(const std::string& url)> handler) = 0;
    virtual void SetOnNavigationError(std::function<void(const std::string& url)> handler) = 0;
};

class WebPaneFactory {
public:
    virtual ~WebPaneFactory() = default;
    virtual std::unique_ptr<WebPane> CreateWebPane(const std::string& formName) = 0;
};

}  // namespace tandrel
