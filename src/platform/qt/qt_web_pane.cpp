#include "platform/qt/qt_web_pane.h"

#include "platform/qt/qt_desktop.h"

namespace tandrel {

QtWebPane::QtWebPane(QWidget* form) : widget_(form != nullptr ? new QWidget(form) : nullptr) {
    if (widget_ != nullptr) {
        widget_->hide();
    }
}

QtWebPane::~QtWebPane() { delete widget_.data(); }

void QtWebPane::Navigate(std::string_view url) {
    if (IsWebAddress(std::string(url))) {
        address_ = url;
    }
}

void QtWebPane::Show() {
    if (widget_ != nullptr) {
        widget_->show();
    }
}

void QtWebPane::Hide() {
    if (widget_ != nullptr) {
        widget_->hide();
    }
}

void QtWebPane::Place(const PixelRect& rect) {
    if (widget_ != nullptr) {
        widget_->setGeometry(rect.left, rect.top, rect.width, rect.height);
    }
}

void QtWebPane::SetOnDocumentComplete(std::function<void(const std::string& url)>) {}

void QtWebPane::SetOnNavigationError(std::function<void(const std::string& url)>) {}

QtWebPaneFactory::QtWebPaneFactory(FormLookup forms) : forms_(std::move(forms)) {}

std::unique_ptr<WebPane> QtWebPaneFactory::CreateWebPane(const std::string& formName) {
    return std::make_unique<QtWebPane>(forms_ ? forms_(formName) : nullptr);
}

}  // namespace tandrel
