#include "platform/qt/qt_web_pane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>

#include "platform/qt/form_window.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/page_view.h"
#include "platform/qt/page_view_module.h"

namespace tandrel {

namespace {

bool IsWebScheme(const QUrl& url) {
    return url.isValid() && (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"));
}

// Eats the key presses and releases sent to the objects `picks` accepts and hands each to `handTo` instead.
class KeyRedirect : public QObject {
public:
    KeyRedirect(std::function<bool(const QObject*)> picks, std::function<void(QKeyEvent*)> handTo, QObject* parent)
        : QObject(parent), picks_(std::move(picks)), handTo_(std::move(handTo)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (!picks_(watched)) return false;
        handTo_(static_cast<QKeyEvent*>(event));
        return true;
    }

private:
    std::function<bool(const QObject*)> picks_;
    std::function<void(QKeyEvent*)> handTo_;
};

}  // namespace

QtWebPane::QtWebPane(FormWindow* window, PageViewModule& module) : window_(window) {
    if (window == nullptr) return;
    view_ = module.MakeView(window);
    if (view_ == nullptr) return;
    widget_ = view_->Widget();
    widget_->hide();
    view_->SetOnLoadFinished([this](bool loaded, const QUrl& url) { LoadFinished(loaded, url); });
    // The page is there to be looked at: a click on it must not take the keyboard from the table, whose keys the
    // player expects to keep working. Handed back once Qt has finished moving the focus; a key that comes before
    // that (the click and the key read from the display in one go) goes to the table all the same.
    qApp->installEventFilter(
        new KeyRedirect([this](const QObject* to) { return HoldsKeyboard(qobject_cast<const QWidget*>(to)); },
                        [this](QKeyEvent* key) { SendKeyToTable(key); }, &reports_));
    QObject::connect(qApp, &QApplication::focusChanged, &reports_, [this](QWidget*, QWidget* now) {
        if (!HoldsKeyboard(now)) return;
        QTimer::singleShot(0, &reports_, [this] {
            if (window_ != nullptr && HoldsKeyboard(QApplication::focusWidget())) window_->TakeKeyboard();
        });
    });
}

bool QtWebPane::HoldsKeyboard(const QWidget* focus) const {
    return widget_ != nullptr && focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
}

void QtWebPane::SendKeyToTable(QKeyEvent* key) {
    if (window_ == nullptr) return;
    window_->TakeKeyboard();
    QWidget* focus = QApplication::focusWidget();
    QCoreApplication::sendEvent(focus != nullptr && !HoldsKeyboard(focus) ? focus : window_.data(), key);
}

QtWebPane::~QtWebPane() { delete widget_.data(); }

void QtWebPane::Navigate(std::string_view url) {
    const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    if (!IsWebScheme(address)) return;
    if (widget_ != nullptr) {
        view_->Load(address);
        return;
    }
    QTimer::singleShot(0, &reports_, [this, address] { LoadFinished(false, address); });
}

void QtWebPane::Show() {
    if (widget_ == nullptr) return;
    ApplyPlace();
    widget_->show();
    widget_->raise();
}

void QtWebPane::Hide() {
    if (widget_ != nullptr) widget_->hide();
}

void QtWebPane::Place(const PixelRect& rect) {
    place_ = rect;
    ApplyPlace();
}

void QtWebPane::ApplyPlace() {
    if (widget_ == nullptr || window_ == nullptr || !place_) return;
    const QPoint surface = SurfaceRectOf(window_->ModelForm(), QRect(QPoint(0, 0), window_->size())).topLeft();
    widget_->setGeometry(surface.x() + place_->left, surface.y() + place_->top, place_->width, place_->height);
}

void QtWebPane::SetOnDocumentComplete(std::function<void(const std::string& url)> handler) {
    onDocumentComplete_ = std::move(handler);
}

void QtWebPane::SetOnNavigationError(std::function<void(const std::string& url)> handler) {
    onNavigationError_ = std::move(handler);
}

void QtWebPane::LoadFinished(bool loaded, const QUrl& url) {
    // A copy: the handler may replace itself.
    const std::function<void(const std::string&)> handler = loaded ? onDocumentComplete_ : onNavigationError_;
    if (handler) handler(url.toString().toStdString());
}

QtWebPaneFactory::QtWebPaneFactory(FormLookup forms, PageViewModule& module)
    : forms_(std::move(forms)), module_(module) {}

std::unique_ptr<WebPane> QtWebPaneFactory::CreateWebPane(const std::string& formName) {
    return std::make_unique<QtWebPane>(forms_ ? forms_(formName) : nullptr, module_);
}

}  // namespace tandrel
