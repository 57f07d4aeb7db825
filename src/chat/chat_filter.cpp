#include "chat/chat_filter.h"

#include <array>
#include <string_view>
#include <utility>

namespace tandrel {

namespace {

// Four names first: players who asked not to be named at the table. The longer insult comes before the word it
// contains, so it goes whole.
constexpr std::array<std::u16string_view, 15> kFilteredWords{
    u"柯玉澜",   u"Orlen Vasquo", u"韦斯朗", u"Tamsin Drok", u"法轮功", u"他妈的", u"她妈的", u"它妈的",
    u"婊子养的", u"婊子",         u"淫",     u"色情",        u"黄色",   u"shit",   u"fuck"};

void RemoveAll(std::u16string& text, std::u16string_view word) {
    std::u16string kept;
    kept.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, from)) {
        kept.append(text, from, at - from);
        from = at + word.size();
    }
    kept.append(text, from);
    text = std::move(kept);
}

}  // namespace

std::u16string FilterText(std::u16string text) {
    for (std::u16string_view word : kFilteredWords) RemoveAll(text, word);
    return text;
}

}  // namespace tandrel
