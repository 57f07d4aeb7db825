// The word filter: each listed word removed, in list order, exactly as written.
#include "chat/chat_filter.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(ChatFilterTest, RemovesEveryListedWordInListOrder) {
    struct Case {
        std::u16string in;
        std::u16string out;
    };
    const Case cases[] = {
        {u"", u""},
        {u"shitfuck", u""},
        {u"SHIT Fuck Shit", u"SHIT Fuck Shit"},
        // "shit" goes before "fuck", so the pieces that "fuck" leaves behind stay.
        {u"sfuckhit", u"shit"},
        {u"你这婊子养的", u"你这"},
        {u"婊子", u""},
        {u"黄色的黄色衣服", u"的衣服"},
        {u"淫淫雨", u"雨"},
        {u"他妈的她妈的它妈的你好", u"你好"},
        {u"色情法轮功", u""},
        {u"柯玉澜说道： 好", u"说道： 好"},
        {u"Tamsin Drok and Orlen Vasquo met 韦斯朗", u" and  met "},
        // "色情" comes before "黄色": the first is taken and the second no longer stands.
        {u"看黄色情书", u"看黄书"},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterText(c.in), c.out);
}

}  // namespace
}  // namespace tandrel
