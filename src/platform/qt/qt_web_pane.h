// The web pane port on Qt, for now without a browser engine: a pane keeps the address it was sent to and is an
// empty child widget of its form, placed, shown and hidden as asked. Since no page ever loads, neither
// document-complete nor navigation-error is ever reported.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/ports/web_pane.h"

namespace tandrel {

class QtWebPane : public WebPane {
public:
    // Without a form (null) the pane keeps its address but draws nothing.
    explicit QtWebPane(QWidget* form);
    ~QtWebPane() override;
    QtWebPane(const QtWebPane&) = delete;
    QtWebPane& operator=(const QtWebPane&) = delete;

    // Only http and https addresses are taken; others are ignored.
    void Navigate(std::string_view url) override;
    void Show() override;
    void Hide() override;
    void Place(const PixelRect& rect) override;
    void SetOnDocumentComplete(std::function<void(const std::string& url)> handler) override;
    void SetOnNavigationError(std::function<void(const std::string& url)> handler) override;

    const std::string& Address() const { return address_; }
    QWidget* Widget() const { return widget_; }

private:
    std::string address_;
    // The form owns the widget too and may delete it first.
    QPointer<QWidget> widget_;
};

class QtWebPaneFactory : public WebPaneFactory {
public:
    // Finds the widget of a form by its name; null when there is none.
    using FormLookup = std::function<QWidget*(const std::string& formName)>;

    explicit QtWebPaneFactory(FormLookup forms);
    std::unique_ptr<WebPane> CreateWebPane(const std::string& formName) override;

private:
    FormLookup forms_;
};

}  // namespace tandrel
