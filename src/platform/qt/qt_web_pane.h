// The web pane port on Qt: a page view of the browser engine, a child of its form's window placed over the form's
// surface. The core places panes in pixels of the surface, which lies inside the window's frame when the window
// is larger than the table, so the pane moves by the surface's offset. Without the engine's module a pane shows
// nothing and reports every load as failed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/ports/web_pane.h"

class QKeyEvent;

namespace tandrel {

class FormWindow;
class PageView;
class PageViewModule;

class QtWebPane : public WebPane {
public:
    // Without a window (null) or without the module the pane has no view.
    QtWebPane(FormWindow* window, PageViewModule& module);
    ~QtWebPane() override;
    QtWebPane(const QtWebPane&) = delete;
    QtWebPane& operator=(const QtWebPane&) = delete;

    // Only http and https addresses are loaded; others leave the pane as it is.
    void Navigate(std::string_view url) override;
    void Show() override;
    void Hide() override;
    void Place(const PixelRect& rect) override;
    void SetOnDocumentComplete(std::function<void(const std::string& url)> handler) override;
    void SetOnNavigationError(std::function<void(const std::string& url)> handler) override;

    // The view's widget; null without a view or once its window deleted it.
    QWidget* Widget() const { return widget_; }

private:
    void LoadFinished(bool loaded, const QUrl& url);
    void ApplyPlace();
    // Whether this widget with the keyboard is the view or lies inside it.
    bool HoldsKeyboard(const QWidget* focus) const;
    void SendKeyToTable(QKeyEvent* key);

    QPointer<FormWindow> window_;
    // The window owns the view too and may delete it first; view_ is good only while widget_ is.
    PageView* view_ = nullptr;
    QPointer<QWidget> widget_;
    std::optional<PixelRect> place_;
    std::function<void(const std::string&)> onDocumentComplete_;
    std::function<void(const std::string&)> onNavigationError_;
    // Carries the failures reported without a view, so that they arrive after Navigate returns, as the engine's
    // would, and never after the pane is gone.
    QObject reports_;
};

class QtWebPaneFactory : public WebPaneFactory {
public:
    // Finds the window of a form by its name; null when there is none.
    using FormLookup = std::function<FormWindow*(const std::string& formName)>;

    QtWebPaneFactory(FormLookup forms, PageViewModule& module);
    std::unique_ptr<WebPane> CreateWebPane(const std::string& formName) override;

private:
    FormLookup forms_;
    PageViewModule& module_;
};

}  // namespace tandrel
