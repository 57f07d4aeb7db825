/*
 * Writes the tool tips of the controls that have a play key: a control's own text followed by its
 * key's name. The names come from the PlayKey constants, so a renamed key changes its tip as well.
 */
#include "view/play_keys.h"

#include <string>

#include "view/form.h"
#include "view/table_controls.h"

namespace tandrel {

namespace {

// Puts the name in full-width brackets: 提示 with kHintKey becomes 提示（F4）.
std::u16string WithKey(std::u16string_view text, const PlayKey& key) {
    return std::u16string(text) + u"（" + std::u16string(key.name) + u"）";
}

}  // namespace

void NamePlayKeys(Form& form, const MainFormControls& ui) {
    ui.Operation[kCallBankerButton].tooltip = WithKey(u"叫庄", kCallBankerKey);
    ui.Operation[kDeclineBankerButton].tooltip = WithKey(u"不叫", kDeclineBankerKey);
    ui.Operation[kHintButton].tooltip = WithKey(u"提示", kHintKey);
    ui.Operation[kShowHandButton].tooltip = WithKey(u"请选择三张牌组合成牛", kShowHandKey);
    ui.sendcoin.tooltip = WithKey(u"下注", kBetKey);
    ui.AnNiu[kContinueButton].tooltip = WithKey(u"开始、继续", kContinueKey);
    const std::u16string slider = std::u16string(kBetStepUpKey.name) + u" " + std::u16string(kBetStepDownKey.name) +
                                  u" 加减一格，" + std::u16string(kLargestBetKey.name) + u" 最大，" +
                                  std::u16string(kSmallestBetKey.name) + u" 最小";
    ui.zhutiao_img.tooltip = slider;
    ui.move_img.tooltip = slider;
    // The tips are plain field writes, so the form is told of them once, after the last.
    form.Touch();
}

}  // namespace tandrel
