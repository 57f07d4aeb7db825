// The keys that play the table, each standing for one of its controls, and the tool tips that name them. They are
// keys that type nothing, so they work while the chat box has the keyboard; F1 and Esc are the table's own, and F8
// is left for the round history.
#pragma once

#include <string_view>

namespace tandrel {

struct MainFormControls;
class Form;

struct PlayKey {
    int code;                  // Windows virtual-key code
    std::u16string_view name;  // as a tool tip shows it
};

inline constexpr PlayKey kCallBankerKey{113, u"F2"};
inline constexpr PlayKey kDeclineBankerKey{114, u"F3"};
inline constexpr PlayKey kHintKey{115, u"F4"};
inline constexpr PlayKey kShowHandKey{116, u"F5"};
inline constexpr PlayKey kBetKey{117, u"F6"};
inline constexpr PlayKey kContinueKey{118, u"F7"};
// The bet knob: one step towards the largest or the smallest bet, or straight to either end.
inline constexpr PlayKey kBetStepUpKey{38, u"↑"};
inline constexpr PlayKey kBetStepDownKey{40, u"↓"};
inline constexpr PlayKey kLargestBetKey{33, u"PageUp"};
inline constexpr PlayKey kSmallestBetKey{34, u"PageDown"};

// Gives the choice buttons, the bet button, the bet slider and the continue button their tool tips, each naming its
// key. Runs once the control arrays' elements are loaded, since loading an element copies the first one.
void NamePlayKeys(Form& form, const MainFormControls& ui);

}  // namespace tandrel
