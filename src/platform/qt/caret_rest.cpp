/*
 * Restarts a single-shot countdown on each key press, input-method event, mouse press or focus
 * gain seen by an application-wide event filter. When it runs out, the program's cursor flash time
 * becomes 0 until the next such event.
 */
#include "platform/qt/caret_rest.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

namespace tandrel {

namespace {

// What a platform without its own setting blinks at.
constexpr int kDefaultBlinkMs = 1000;

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            return true;
        default:
            return false;
    }
}

}  // namespace

CaretRest::CaretRest(int restAfterMs) : blinkMs_(QGuiApplication::styleHints()->cursorFlashTime()) {
    if (blinkMs_ <= 0) blinkMs_ = kDefaultBlinkMs;
    rest_.setSingleShot(true);
    rest_.setInterval(restAfterMs);
    connect(&rest_, &QTimer::timeout, this, [this] { Rest(); });
    qApp->installEventFilter(this);
    Wake();
}

CaretRest::~CaretRest() {
    qApp->removeEventFilter(this);
    QApplication::setCursorFlashTime(blinkMs_);
}

void CaretRest::Wake() {
    // The program-wide setting is written only when leaving rest; other input just restarts the
    // countdown.
    if (resting_) QApplication::setCursorFlashTime(blinkMs_);
    resting_ = false;
    rest_.start();
}

void CaretRest::Rest() {
    rest_.stop();
    resting_ = true;
    QApplication::setCursorFlashTime(0);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    if (IsInput(event->type())) Wake();
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

}  // namespace tandrel
