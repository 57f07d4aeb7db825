// The notice the server sends when it shuts down, unless the command line names another.
#pragma once

#include <string_view>

namespace tandrel::tableserver {

inline constexpr std::u16string_view kDefaultNotice = u"服务器即将维护，请稍后再来！";

}  // namespace tandrel::tableserver
