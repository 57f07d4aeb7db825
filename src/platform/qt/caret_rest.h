// The caret of a text box blinks while the player is at it and rests, shown steadily, once nothing has been typed or
// clicked for a while, as desktops have it; so a seated table with the chat box focused wakes for nothing between
// the pump's ticks. Qt's blink time belongs to the whole program and only the focused box blinks, so one rest,
// watching the program's input, serves every box.
#pragma once

#include <QObject>
#include <QTimer>

namespace tandrel {

inline constexpr int kCaretRestMs = 10000;

class CaretRest : public QObject {
public:
    // Watches the program's input from now on; the caret blinks at first.
    explicit CaretRest(int restAfterMs = kCaretRestMs);
    // The blink is the platform's again.
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    // The caret blinks again, and rests once this long has passed without input.
    void Wake();
    // The caret stops blinking, shown.
    void Rest();
    bool Resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int blinkMs_;
    bool resting_ = false;
    QTimer rest_;
};

}  // namespace tandrel
