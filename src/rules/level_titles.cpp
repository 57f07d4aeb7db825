#include "rules/level_titles.h"

namespace tandrel {

namespace {

constexpr char16_t kDigits[] = u"〇一二三四五六七八九";
constexpr char16_t kTen = u'十';

// 1..99 the way levels are counted: 十 alone for ten, no 一 before it, no 〇 after it (十二, 二十, 二十一).
std::u16string ChineseNumeral(int n) {
    std::u16string numeral;
    const int tens = n / 10;
    const int units = n % 10;
    if (tens > 1) numeral += kDigits[tens];
    if (tens > 0) numeral += kTen;
    if (units > 0) numeral += kDigits[units];
    return numeral;
}

}  // namespace

std::u16string LevelTitle(int level) {
    if (level < 1 || level > kHighestLevel) return {};
    // Appended piece by piece: GCC 12 at -O3 takes u"第" + text for an overlapping copy (-Wrestrict).
    std::u16string title = u"第";
    title += ChineseNumeral(level);
    title += u'级';
    return title;
}

}  // namespace tandrel
