// The notice text comes from the command line in UTF-8 and goes out in GBK.
#pragma once

#include <string>
#include <string_view>

namespace tandrel::tableserver {

inline constexpr std::u16string_view kDefaultNotice = u"服务器即将维护，请稍后再来！";

// Decodes UTF-8; a malformed sequence becomes U+FFFD and a character beyond U+FFFF, which GBK cannot hold, too.
std::u16string TextOfUtf8(std::string_view utf8);

}  // namespace tandrel::tableserver
