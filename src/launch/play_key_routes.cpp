#include "launch/play_key_routes.h"

#include <stdexcept>
#include <utility>

#include "launch/client.h"
#include "view/play_keys.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// The knob moves in whole pixels, as a mouse moves it; a key moves it by the least a mouse can.
constexpr double kKnobStepPixels = 1;

// What the shell asks of an item before the mouse reaches it: shown and enabled, on a window that is up.
bool MouseCanReach(const Form& form, const Item& control) {
    return form.visible && !form.minimized && control.visible && control.enabled;
}

void Route(Client& client, const Form& form, const Item& control, MouseAction action, double x) {
    client.routes.mouse.Route(client, ItemEvent{&form, &control, action, 1, x, control.top + control.height / 2});
}

// A click in the button's middle, where the mouse reaches it only when no other button lies on top of it there
// (the choice buttons share their places in pairs).
KeyTable::Handler Clicks(const Form& form, const Item& control) {
    return [&form, &control](Client& client) {
        const double x = control.left + control.width / 2;
        if (!MouseCanReach(form, control) || form.HitTest(x, control.top + control.height / 2) != &control) return;
        Route(client, form, control, MouseAction::Click, x);
    };
}

// A press on the slider bar at a place, in pixels of the form, that follows from the bar and the knob as they lie:
// the bar's handler puts the knob's middle there. The knob lies on the bar and is shown with it, so the bar is not
// asked to be on top.
using BarPlace = double (*)(const Item& bar, const Item& knob);

KeyTable::Handler PressesBar(const Form& form, const Item& bar, const Item& knob, BarPlace place) {
    return [&form, &bar, &knob, place](Client& client) {
        if (MouseCanReach(form, bar)) Route(client, form, bar, MouseAction::Down, place(bar, knob));
    };
}

double KnobMiddle(const Item& knob) { return knob.left + knob.width / 2; }

}  // namespace

void KeyTable::Bind(int key, Handler handler) {
    if (!handlers_.emplace(key, std::move(handler)).second) throw std::logic_error("a key bound twice");
}

void KeyTable::Press(Client& client, int key) const {
    const auto found = handlers_.find(key);
    if (found != handlers_.end()) found->second(client);
}

void BindPlayKeys(KeyTable& keys, TableView& view) {
    const Form& form = view.MainForm;
    const MainFormControls& ui = view.ui.main;
    keys.Bind(kCallBankerKey.code, Clicks(form, ui.Operation[kCallBankerButton]));
    keys.Bind(kDeclineBankerKey.code, Clicks(form, ui.Operation[kDeclineBankerButton]));
    keys.Bind(kHintKey.code, Clicks(form, ui.Operation[kHintButton]));
    keys.Bind(kShowHandKey.code, Clicks(form, ui.Operation[kShowHandButton]));
    keys.Bind(kBetKey.code, Clicks(form, ui.sendcoin));
    keys.Bind(kContinueKey.code, Clicks(form, ui.AnNiu[kContinueButton]));
    const Item& bar = ui.zhutiao_img;
    const Item& knob = ui.move_img;
    keys.Bind(kBetStepUpKey.code,
              PressesBar(form, bar, knob, [](const Item&, const Item& k) { return KnobMiddle(k) + kKnobStepPixels; }));
    keys.Bind(kBetStepDownKey.code,
              PressesBar(form, bar, knob, [](const Item&, const Item& k) { return KnobMiddle(k) - kKnobStepPixels; }));
    keys.Bind(kLargestBetKey.code,
              PressesBar(form, bar, knob, [](const Item& b, const Item& k) { return b.left + b.width - k.width / 2; }));
    keys.Bind(kSmallestBetKey.code,
              PressesBar(form, bar, knob, [](const Item& b, const Item& k) { return b.left + k.width / 2; }));
}

}  // namespace tandrel
